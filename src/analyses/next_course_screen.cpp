// The effect of next course screen (ALT-F1): per course the course
// handicap and the four scores of the next round that move the index or
// the non-slope handicap, under a heading that names the values they reach.
#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "analyses/list_screen.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace analyses {

namespace {

// 0 stands for no such score and cannot be mistaken for a real one, because the search covers only
// 50 to 198. The word and the number format are both five characters wide, so the column stays
// aligned.
std::string score_or_cant(uint8_t score)
{
    return score == 0 ? "Can't" : number_text(score, number_format::whole5, ' ');
}

list_row next_course_row_text(const golfer_rounds& golfer, const next_course_row& entry)
{
    const round_record& round = golfer[entry.round];
    list_row row;
    row.put_name(1, round.course);
    row.put_number(25, round.yardage, number_format::whole4, ' ');
    row.put_number(31, rating_used(round, golfer.sex), number_format::tenths4, ' ');
    row.put(35, round.rating == 0 ? "y" : " ");
    row.put_number(37, round.slope, number_format::whole3, ' ');
    row.put_number(44, entry.course_handicap, number_format::whole2, ' ');
    // The two lowering scores are printed as plain numbers; only the raising ones go through
    // score_or_cant.
    row.put_number(53, entry.lower_index, number_format::whole3, ' ');
    row.put(60, score_or_cant(entry.raise_index));
    row.put_number(71, entry.lower_handicap, number_format::whole3, ' ');
    row.put(76, score_or_cant(entry.raise_handicap));
    return row;
}

}   // namespace

// Needs at least 5 rounds on file, as next_course_rows does, since both the thresholds and the
// heading are measured from the present index.
int16_t effect_of_next_course()
{
    const golfer_rounds golfer = program.rounds_on_file();
    const next_course_effect effect = next_course_rows(golfer);
    list_screen list;
    list.title = "EFFECT OF NEXT COURSE PLAYED";
    list.title_col = 25;
    list.heading_rows = 3;
    list.band_first = 1;
    list.band_last = 80;
    list.band_phase = 1;
    // Takes an int because adding or subtracting 1 widens the int16_t values, and narrows it again
    // for number_text.
    const auto target = [](int value, number_format format) {
        return number_text(static_cast<int16_t>(value), format, '0');
    };
    // The order counts: draw_frame puts the texts in turn, so the four targets must follow the row
    // 5 heading whose xx.x and xx places they overwrite. For an index of 142 these read 14.1 and
    // 14.3, the nearest values below and above it. Moving a column of that heading means moving
    // its target too.
    list.texts = {
        {42, 3, "COURSE   LOWER    RAISE    LOWER  RAISE"},
        {42, 4, "HAN-     INDEX    INDEX    H'CAP  H'CAP"},
        {1, 5, "NEXT COURSE PLAYED      YARD  RATE  SLP  DICAP    TO xx.x  TO xx.x  TO xx  TO xx"},
        {54, 5, target(effect.index - 1, number_format::tenths4)},
        {63, 5, target(effect.index + 1, number_format::tenths4)},
        {72, 5, target(effect.ns_handicap - 1, number_format::whole2)},
        {79, 5, target(effect.ns_handicap + 1, number_format::whole2)},
        {1, 25, scroll_key_line},
    };
    list.count = static_cast<int>(effect.rows.size());
    // Holds the golfer and the effect by reference; both are locals that outlive the run of the
    // screen.
    list.row = [&](int position) {
        return next_course_row_text(golfer, effect.rows[static_cast<size_t>(position)]);
    };
    return run_list_screen(list);
}

}   // namespace analyses
