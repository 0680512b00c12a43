// The four course lists (ALT-F3 .. ALT-F6) and the course difficulties
// (ALT-F7): 21 rows a page of course names with a value each, in bands of
// three rows over the columns that hold them.
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "analyses/list_screen.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace analyses {

namespace {

// What one course list shows: its title and heading, where its band
// starts (it ends at column 54), and how an entry's row reads.
struct course_list {
    const char* title;
    int title_col;
    const char* heading;
    int heading_col;
    int band_first;
    // A plain function pointer, which can capture nothing, so the golfer and the entry are handed
    // to it on every call.
    list_row (*row)(const golfer_rounds& golfer, const course_entry& entry);
};

// The callers pass the shape and the entries as temporaries. They last until the whole call
// expression ends, which is after the screen has been left, so the row function below may hold
// them by reference. Keeping that function beyond this call would leave it with dangling
// references.
int16_t run_course_list(const course_list& shape, const golfer_rounds& golfer,
                        const std::vector<course_entry>& entries, int band_last = 54)
{
    list_screen list;
    list.title = shape.title;
    list.title_col = shape.title_col;
    list.band_first = shape.band_first;
    list.band_last = band_last;
    // With the one heading row of the default the list starts on row 4, and (4 + 2) / 3 = 2 is
    // even: rows 4 to 6 are grey, rows 7 to 9 cyan, and each band begins whole.
    list.band_phase = 2;
    list.texts = {{shape.heading_col, 3, shape.heading}, {1, 25, scroll_key_line}};
    // Counts groups and not rounds, so a course played many times still takes one row for each
    // distinct value.
    list.count = static_cast<int>(entries.size());
    list.row = [&](int position) {
        return shape.row(golfer, entries[static_cast<size_t>(position)]);
    };
    return run_list_screen(list);
}

// The round serves only to supply the name; the value is the number of rounds played there. Four
// characters from column 51 end at 54, the last column of the band.
list_row frequency_row(const golfer_rounds& golfer, const course_entry& entry)
{
    list_row row;
    row.put_name(27, golfer[entry.round].course);
    row.put_number(51, entry.value, number_format::whole4, ' ');
    return row;
}

list_row length_row(const golfer_rounds& golfer, const course_entry& entry)
{
    list_row row;
    row.put_name(26, golfer[entry.round].course);
    row.put_number(51, entry.value, number_format::whole4, ' ');
    return row;
}

// Rounds with a rating of their own and rounds on the yardage rating fall into one group when name
// and value agree. The y then follows the latest round of the group, since that is the one the
// entry holds.
list_row rating_row(const golfer_rounds& golfer, const course_entry& entry)
{
    const round_record& round = golfer[entry.round];
    list_row row;
    row.put_name(26, round.course);
    row.put_number(50, entry.value, number_format::tenths4, '0');
    row.put(54, round.rating == 0 ? "y" : " ");
    return row;
}

list_row slope_row(const golfer_rounds& golfer, const course_entry& entry)
{
    list_row row;
    row.put_name(27, golfer[entry.round].course);
    row.put_number(52, entry.value, number_format::whole3, ' ');
    return row;
}

// The entry carries only the target score, so the course handicap is worked back out of it. The
// target was built as the rating used plus ten times the handicap: with a rating of 712 and a
// handicap of 14 it is 852, and (852 - 712) / 10 gives 14 again with no remainder. This holds only
// while the rating here is found the same way as in course_difficulty_rows.
list_row difficulty_row(const golfer_rounds& golfer, const course_entry& entry)
{
    const round_record& round = golfer[entry.round];
    const int16_t rating = rating_used(round, golfer.sex);
    list_row row;
    row.put_name(9, round.course);
    row.put_number(34, round.slope, number_format::whole3, ' ');
    row.put_number(44, static_cast<int16_t>((entry.value - rating) / 10), number_format::whole2,
                   ' ');
    row.put_number(55, rating, number_format::tenths4, ' ');
    row.put(59, round.rating == 0 ? "y" : " ");
    row.put_number(64, entry.value, number_format::tenths5, '0');
    return row;
}

}   // namespace

int16_t course_frequency()
{
    const golfer_rounds golfer = program.rounds_on_file();
    return run_course_list(
        {"COURSE PLAYING FREQUENCY", 27, "COURSE NAME     TIMES PLAYED", 27, 27, frequency_row},
        golfer, course_frequency_rows(golfer));
}

int16_t course_lengths()
{
    const golfer_rounds golfer = program.rounds_on_file();
    return run_course_list(
        {"COURSE LENGTHS", 33, "COURSE NAME            LENGTH", 26, 26, length_row}, golfer,
        course_length_rows(golfer));
}

int16_t course_ratings()
{
    const golfer_rounds golfer = program.rounds_on_file();
    return run_course_list(
        {"COURSE RATINGS", 32, "COURSE NAME            RATING", 26, 26, rating_row}, golfer,
        course_rating_rows(golfer));
}

int16_t course_slopes()
{
    const golfer_rounds golfer = program.rounds_on_file();
    return run_course_list({"COURSE SLOPES", 33, "COURSE NAME            SLOPE", 27, 27, slope_row},
                           golfer, course_slope_rows(golfer));
}

// Call this with at least 5 rounds on file: the targets rest on the present index, and nothing on
// the way here tests that there is one.
int16_t course_difficulties()
{
    const golfer_rounds golfer = program.rounds_on_file();
    // The heading is 64 characters long and starts at column 9, so it ends at 72. That is why the
    // band end is passed here in place of the usual 54.
    return run_course_list({"COURSE DIFFICULTIES", 30,
                            "COURSE NAME            SLOPE COURSE HANDICAP RATING TARGET SCORE", 9,
                            9, difficulty_row},
                           golfer, course_difficulty_rows(golfer), 72);
}

}   // namespace analyses
