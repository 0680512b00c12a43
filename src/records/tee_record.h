// A tee as the golfer's table of tees keeps it: the course and the tee's
// name, the gender it is rated for, par, course rating and slope of the 18
// holes and of each nine, and each hole's par and stroke index. A plain value.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/round_record.h"

constexpr int tee_name_length = 12;   // the most characters of a tee's name
constexpr int tee_hole_count = 18;

// One number for each hole, hole 1 first.
using hole_numbers = std::array<int, tee_hole_count>;

// Par, course rating (tenths) and slope rating of the 18 holes of a tee or
// of one of its nines.
struct tee_rating {
    int par = 0;
    int rating = 0;
    int slope = 0;
};
inline bool operator==(const tee_rating& a, const tee_rating& b)
{
    return a.par == b.par && a.rating == b.rating && a.slope == b.slope;
}

struct tee_record {
    char course[course_name_length];   // as a round's course field: blank-padded, no terminator
    std::string tee;                   // 1 .. 12 characters, upper case: "BLUE"
    char gender = 'M';                 // 'M' or 'F'
    tee_rating eighteen;               // the 18 holes
    int yardage = 0;                   // 0 = not given
    std::optional<tee_rating> front_nine, back_nine;         // holes 1-9 and 10-18
    std::optional<hole_numbers> hole_pars, stroke_indexes;   // each all 18 or none
};

// A tee with a blank course, no name, and the rest as not given.
tee_record blank_tee();

// The tees in the table's order: by course, then tee, then gender, each
// compared as the bytes of its stored name (< 0, 0, > 0). Two tees of the
// same course, tee and gender are the same tee, whatever else they hold.
int compare_tee_keys(const tee_record& a, const tee_record& b);
bool same_tee_key(const tee_record& a, const tee_record& b);

// Every field alike: a tee read again that changes nothing.
bool operator==(const tee_record& a, const tee_record& b);
bool operator!=(const tee_record& a, const tee_record& b);
