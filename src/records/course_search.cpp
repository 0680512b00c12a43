// The search of the rounds by the start of a course name (see course_search.h).
#include "records/course_search.h"

#include <algorithm>
#include <cstring>

int find_course_back(const round_record* rounds, int from, std::string_view start)
{
    const size_t length = std::min(start.size(), size_t{course_name_length});
    for (int i = from; i >= 0; --i)
        if (std::memcmp(rounds[i].course, start.data(), length) == 0)
            return i;
    return -1;
}
