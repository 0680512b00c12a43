// The checks a tee passes before the table keeps it, one set of rules for
// every way a tee comes in (the tee form, an import, the file): the fields a
// tee needs, the range of each number, and the checks that tie fields
// together. A reader says what it found in each field; the checks give the
// faults in the order of the fields, each naming the field it is about, and
// each reader words them its own way.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "records/tee_record.h"

// The fields of a tee, in the order of the table's columns.
namespace tee_fields {
// clang-format off
enum field : size_t {
    course, tee, gender, par, course_rating, slope, yardage,
    front_par, front_rating, front_slope, back_par, back_rating, back_slope,
    first_hole_par,                                          // the par of holes 1 .. 18
    first_stroke_index = first_hole_par + tee_hole_count,    // the stroke index of holes 1 .. 18
    field_count = first_stroke_index + tee_hole_count,
};
// clang-format on
}   // namespace tee_fields

// What a reader found in one field: nothing, a value (a number field's
// number, the gender's letter upper-cased; the course and the tee's name
// keep theirs in the tee), or what cannot be read as the field's kind.
struct tee_field_reading {
    enum kind_of { blank, value, unreadable } kind = blank;
    int number = 0;
};
using tee_reading = std::array<tee_field_reading, tee_fields::field_count>;

// The range of a number field; a rating's in tenths.
struct tee_number_range {
    int low = 0, high = 0;
    bool tenths = false;
};
// (Of a table made once, so that a read asks it of every number at no cost;
// a field that is no number has the empty range.)
const tee_number_range& tee_field_range(size_t field);
// The range as messages write it: "54 - 80", a rating's "50.0 - 90.0".
std::string tee_range_text(size_t field);

enum class tee_fault_kind {
    unreadable,           // the course or the tee's name: the reader says why
    missing,              // a field every tee has is blank
    not_m_or_f,           // the gender
    out_of_range,         // a number outside its range, or no number at all
    nine_partly_given,    // `missing`: the fields of the nine not given
    holes_partly_given,   // `missing`: the holes' fields not given
    nines_add_up,         // the nines' pars add up to `sum`, not the par
    hole_pars_add_up,     // the pars of `first` .. `last` add up to `sum`, not `field`
    stroke_index_twice,   // `field` holds the stroke index that `first` holds already
};

struct tee_fault {
    tee_fault_kind kind = tee_fault_kind::missing;
    size_t field = 0;              // the field it names (where a form puts the cursor)
    std::vector<size_t> missing;   // partly given: the fields not given, in order
    size_t first = 0, last = 0;    // add up: the holes added; twice: the earlier hole's field
    int sum = 0;                   // add up
};

// Every fault of a tee as read, in the order of its fields, each check that
// ties fields together after the last of them, and only where the fields it
// ties passed their own checks; empty when the reading is a tee.
std::vector<tee_fault> check_tee(const tee_reading& reading);

// The numbers of a reading into the tee: par, rating and slope of the 18
// holes, the yardage (0 when not given), each nine and the holes' pars and
// stroke indexes where every one of their fields passed.
void put_tee_numbers(const tee_reading& reading, tee_record& tee);
