// What the course analyses work out from the rounds, before any of it is
// drawn: the rows of each list in their order. Each is a plain function of
// the golfer's rounds; the screens in this folder draw them.
#pragma once

#include <cstdint>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/round_record.h"

namespace analyses {

// Course names in the order the lists use: byte by byte over the 23
// characters, a NUL ending a name early.
int compare_course_names(const char a[course_name_length], const char b[course_name_length]);
bool same_course_name(const round_record& a, const round_record& b);
// A course and its tees: by name, then yardage, then rating (< 0, 0, > 0).
int compare_tees(const round_record& a, const round_record& b);

// Effect of the next course played. One row per distinct course name,
// yardage, rating and slope, shown from its first round on file. Each score
// is found with the handicap engine on the window the next round would make
// (the last 19 rounds and that round): the highest adjusted score from 50 to
// 198 that gives an index below the present one (0: none does), the lowest
// that gives one above it (0: none can), and the same for the non-slope
// handicap.
struct next_course_row {
    int round = 0;
    int16_t course_handicap = 0;
    uint8_t lower_index = 0, raise_index = 0;
    uint8_t lower_handicap = 0, raise_handicap = 0;
};
struct next_course_effect {
    int16_t index = 0;         // present index, tenths, before any tournament reduction
    int16_t ns_handicap = 0;   // present non-slope handicap
    std::vector<next_course_row> rows;
};
// Needs at least 5 rounds (a present index).
next_course_effect next_course_rows(const golfer_rounds& golfer);

// Best rounds: every round by differential, lowest first (equal ones by
// course name, then file order), and the position of the last round whose
// differential is not above the present index (-1: none, or no index).
struct best_rounds_list {
    std::vector<int16_t> differential;   // per round on file
    std::vector<int> order;              // rounds in list order
    int marker_position = -1;
};
best_rounds_list best_rounds_rows(const golfer_rounds& golfer);

// One row of a course list: the round it is shown from and its value.
struct course_entry {
    int round = 0;
    int16_t value = 0;
};
// Course playing frequency: one entry per course name, the value its
// number of rounds, the most played first, equal counts by name.
std::vector<course_entry> course_frequency_rows(const golfer_rounds& golfer);
// Course lengths, ratings and slopes: one entry per value and course name,
// highest value first, equal values by name, each shown from the latest
// round of its group. Ratings are the rating used (the yardage rating for
// a round without one).
std::vector<course_entry> course_length_rows(const golfer_rounds& golfer);
std::vector<course_entry> course_rating_rows(const golfer_rounds& golfer);
std::vector<course_entry> course_slope_rows(const golfer_rounds& golfer);

// Course difficulties: the target score (rating used plus the classic course
// handicap of the present index, tenths) per target and course name,
// hardest first. Needs at least 5 rounds (a present index).
std::vector<course_entry> course_difficulty_rows(const golfer_rounds& golfer);

// Obstacle ratings: one entry per course name, yardage and rating among the
// rounds that have both, shown from the round it was first played, the
// value its rating less its yardage rating (tenths).
enum class obstacle_order { by_date, by_rating };
struct obstacle_list {
    std::vector<course_entry> entries;
    int16_t largest = -32767, smallest = 32767;
};
obstacle_list obstacle_rows(const golfer_rounds& golfer, obstacle_order order);

}   // namespace analyses
