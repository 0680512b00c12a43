// The readings of one field of a round from comma-separated text: a date in
// one of the forms read, a number, a rating, the tournament flag and the
// course name. Each gives the value for the round record and the message of
// a field that cannot be one, empty when it can; the checks of the values are
// the round editor's (round_checks.h). Only for the readers in src/records.
#pragma once

#include <string>
#include <string_view>

#include "records/round_checks.h"
#include "records/round_record.h"

struct field_reading {
    long value = 0;        // 0 for an empty field: not entered
    std::string message;   // why the field is refused, empty when it is not
};

// YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY, DD.MM.YY or DD.MM.YYYY (with dots the
// day comes first; a month or day may have one digit; a two-digit year
// 85..99 is 19xx, 00..84 20xx), from 01/01/85 to today; the value is the
// packed date.
field_reading read_date_field(std::string_view field, uint16_t today);

// Whole digits, or for the rating a decimal point (or in a text separated
// by semicolons a decimal comma), checked by the editor's ranges; the rating
// in tenths.
field_reading read_number_field(std::string_view field, number_kind kind, char separator);

// T, Y, yes, 1 or true for a tournament round ('T'); empty, N, no, 0 or
// false for one that is not (' '); in any case.
field_reading read_tournament_field(std::string_view field);

// A course name: the UTF-8 text, with the ' of the export's guard taken off
// (see guarded_name), as code page bytes without its trailing blanks, upper-cased as the editor's
// keys are, blank-padded to 23 bytes; `cut` tells that it held more and lost the rest.
struct course_reading {
    char course[course_name_length];
    bool cut = false;
    std::string message;
};
course_reading read_course_field(std::string_view field);
// A course field's bytes as UTF-8 text, each byte as the character the
// screens show, without the trailing blanks.
std::string course_name_utf8(const char (&course)[course_name_length]);
// The warning of a course name that read_course_field cut.
std::string course_cut_warning(const char (&course)[course_name_length]);

// A field's text for a message: printable ASCII, with '?' for any other
// byte, cut after 24 characters, in double quotes.
std::string quoted_field(std::string_view field);
