// The golfer's rounds as the analyses read them, their course names
// compared as the lists order them, and the present handicap.
#include <algorithm>
#include <cstring>

#include "analyses/present_handicap.h"
#include "records/program_state.h"

// The result points into the program's own round array and does not own the rounds, so it must not
// be used after that array has been moved or resized.
golfer_rounds rounds_on_file()
{
    return {program.round_array.data(), program.round_count, program.golfer_sex, program.this_year};
}

int compare_course_names(const char a[course_length], const char b[course_length])
{
    // The length limit matters for a name that fills all 23 characters and so has no NUL to stop
    // at.
    return std::strncmp(a, b, course_length);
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

handicap_results present_handicap(const golfer_rounds& golfer)
{
    handicap_window window;
    window.rounds = golfer.rounds;
    window.round_count = golfer.count;
    // The window is given by its last round and its size. With 27 rounds it ends at round 26,
    // counted from 0, and holds 20; with 8 it ends at 7 and holds all 8.
    window.window_end = golfer.count - 1;
    window.window_size = std::min(golfer.count, 20);
    window.sex = golfer.sex;
    window.this_year = golfer.this_year;
    return compute_handicap(window);
}
