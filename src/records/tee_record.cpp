// The key of a tee (course, tee, gender) and its order, and the equality of
// two tees field by field.
#include "records/tee_record.h"

#include <cstring>

tee_record blank_tee()
{
    tee_record tee;
    std::memset(tee.course, ' ', course_name_length);
    return tee;
}

int compare_tee_keys(const tee_record& a, const tee_record& b)
{
    if (const int course = std::memcmp(a.course, b.course, course_name_length); course != 0)
        return course;
    if (const int tee = a.tee.compare(b.tee); tee != 0)
        return tee;
    return static_cast<unsigned char>(a.gender) - static_cast<unsigned char>(b.gender);
}

bool same_tee_key(const tee_record& a, const tee_record& b)
{
    return compare_tee_keys(a, b) == 0;
}

bool operator==(const tee_record& a, const tee_record& b)
{
    return same_tee_key(a, b) && a.eighteen == b.eighteen && a.yardage == b.yardage &&
           a.front_nine == b.front_nine && a.back_nine == b.back_nine &&
           a.hole_pars == b.hole_pars && a.stroke_indexes == b.stroke_indexes;
}

bool operator!=(const tee_record& a, const tee_record& b)
{
    return !(a == b);
}
