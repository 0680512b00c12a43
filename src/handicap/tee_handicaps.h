// What a golfer plays off on a tee under the World Handicap System: the
// course handicap, the playing handicap of a format, the handicaps of a nine,
// the strokes on each hole, the most a hole counts for the index (net double
// bogey) and the target score; and the worked lines that show them beside the
// classic course handicap. Indexes and ratings are integers in tenths (an
// index below zero is a plus index); every value is exact, and every half
// goes up, toward the higher value, on both sides of zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/tee_record.h"

// A course handicap before rounding, exact: numerator / 1130 strokes, the
// numerator index x slope + 113 x (rating - 10 x par). 27.7 on 71.1, 129,
// par 72 is 34716 / 1130 = 30.72.
int64_t whs_course_handicap_exact(int32_t index, const tee_rating& rating);
// Rounded to whole strokes, half up: 31.
int32_t whs_course_handicap(int32_t index, const tee_rating& rating);
// In hundredths, half up, as the worked lines show it: 3072.
int32_t whs_course_handicap_hundredths(int32_t index, const tee_rating& rating);

// The allowances of a playing handicap, in percent of the course handicap.
constexpr int lowest_allowance = 1;
constexpr int highest_allowance = 100;

// A format of play and its allowance, the usual one unless told; a format of
// no name is any other allowance ("allowance 80 %").
struct play_format {
    const char* name = "individual stroke play";   // nullptr: none
    int allowance = 95;                            // lowest_allowance .. highest_allowance
};
// Individual stroke play 95 %, Stableford 95 %, par/bogey 95 %, individual
// match play 100 %, four-ball stroke play 85 % and four-ball match play 90 %,
// in that order; the first is the usual one.
const std::array<play_format, 6>& play_formats();
// The first format of the list with this allowance, else the allowance with
// no name: 95 is individual stroke play, 80 is "allowance 80 %".
play_format play_format_of(int allowance);
// A format as the lines name it: "individual stroke play 95 %", "allowance 80 %".
std::string play_format_text(const play_format& format);

// The playing handicap: the unrounded course handicap times the allowance,
// then rounded (30.72 x 95 % = 29.19 -> 29; never 31 x 95 %). Exact as
// course numerator x allowance / 113000, in hundredths, and rounded.
int32_t playing_handicap_hundredths(int32_t index, const tee_rating& rating, int allowance);
int32_t playing_handicap(int32_t index, const tee_rating& rating, int allowance);

// The index a nine is played off: half the index, to a tenth, half up (8.7
// gives 4.4, -2.3 gives -1.1). A nine's handicaps are those of this index on
// the nine's rating, slope and par.
int32_t whs_nine_index(int32_t index);

// The strokes a handicap gets on the hole of this stroke index (1 .. 18):
// handicap / 18 on every hole and one more where the stroke index is at most
// the rest (20: 2 on stroke index 1 and 2, 1 elsewhere). A plus handicap gives
// strokes back from stroke index 18 down, written -1 (-4: 15 .. 18).
int hole_strokes(int32_t handicap, int stroke_index);
hole_numbers hole_strokes(int32_t handicap, const hole_numbers& stroke_indexes);

// The most a hole counts for the index, from the rounded course handicap:
// par + 2 + the strokes it gets there (par + 1 where one is given back), and
// par + 5 where the course handicap is above 54 and the hole gets 4 or more.
// With no WHS index (no course handicap) every hole counts at most par + 5,
// whatever its stroke index.
int net_double_bogey(std::optional<int32_t> course_handicap, int par, int stroke_index);

// The WHS target score: par + the rounded course handicap.
int whs_target_score(int32_t index, const tee_rating& rating);

// The indexes a tee's handicaps come from: the present WHS index (after the
// last round on file; none before 3 scores) and the classic index of the
// present window without the tournament reduction (none before 5 rounds).
struct present_indexes {
    std::optional<int32_t> whs, classic;
};
present_indexes present_indexes_of(const golfer_rounds& golfer);

// The worked lines of a tee, for one format: "Course handicap = ...",
// "Playing handicap, ...", for each nine the tee has "Front nine: ..." (or
// "Back nine") and its playing handicap, "WHS target score = ..." and last
// "Classic course handicap ...". Without a WHS index one line, "No WHS index
// yet ...", stands in place of every WHS line. Values are signed numbers, a
// negative result followed by its plus writing: "-3.53 -> -4 (+4)".
std::vector<std::string> tee_worked_lines(const present_indexes& indexes, const tee_record& tee,
                                          const play_format& format);
// The hole table of a tee, rows that begin "Hole", "Par", "Stroke index",
// "Strokes" (those of the playing handicap) and "Net double bogey", each with
// 18 numbers after it separated by blanks; the labels take 16 columns and the
// numbers 3 each. A row is left out when the tee lacks what it needs (Par:
// the pars; Stroke index: the stroke indexes; Strokes: those and a WHS index;
// Net double bogey: the pars, and the stroke indexes where there is an
// index); a tee with neither pars nor stroke indexes has no table.
std::vector<std::string> tee_hole_rows(std::optional<int32_t> whs_index, const tee_record& tee,
                                       const play_format& format);
// Both, the worked lines first.
std::vector<std::string> tee_handicap_lines(const present_indexes& indexes, const tee_record& tee,
                                            const play_format& format);
