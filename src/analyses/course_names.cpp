// Course names compared as the lists order them: byte by byte over the 23
// characters, a NUL ending a name early; and a course with its tees.
#include <cstring>

#include "analyses/analysis_rows.h"

namespace analyses {

int compare_course_names(const char a[course_name_length], const char b[course_name_length])
{
    return std::strncmp(a, b, course_name_length);
}

bool same_course_name(const round_record& a, const round_record& b)
{
    return compare_course_names(a.course, b.course) == 0;
}

int compare_tees(const round_record& a, const round_record& b)
{
    if (const int names = compare_course_names(a.course, b.course); names != 0)
        return names;
    if (a.yardage != b.yardage)
        return a.yardage < b.yardage ? -1 : 1;
    return a.rating == b.rating ? 0 : a.rating < b.rating ? -1 : 1;
}

}   // namespace analyses
