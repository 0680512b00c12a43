// The checks a round's values pass before the round is kept, the same for a
// row of the round editor and a row read from a CSV file: the ranges of the
// numbers, the dates from 01/01/85 to today, the checks across the fields,
// and the date order of two rounds in a row. Each is a plain function of
// values that gives the message to show, empty when the value passes.
#pragma once

#include <cstdint>
#include <string>

#include "records/round_record.h"

enum class number_kind { yardage, raw_score, adjusted_score, rating, slope };

// The message of a number that fails ("Slope not 55 - 155"), the same for a
// wrong character and for a value out of range.
const char* number_message(number_kind kind);

// Empty when the value is accepted, else number_message. Only the yardage
// takes 0, which means "not entered"; a rating is in tenths.
std::string check_number(number_kind kind, long value);

// "Illegal Date, must be 01/01/85 to MM/DD/YY", with today's date.
std::string illegal_date_message(uint16_t today);

// Empty when year, month and day (a calendar year) make a date from
// 1 January 1985 to today, else illegal_date_message.
std::string check_date(long year, long month, long day, uint16_t today);

// The field a check across the fields names, for the editor's cursor.
enum class round_field { date, yardage, adjusted_score };

struct round_check {
    std::string message;   // empty when the round passes
    round_field field = round_field::date;
};

// The checks across the fields of a round whose every field passed, in their
// order, the first failure only: a date when anything else is entered, and
// for a dated round an adjusted score, not above the raw score, and a
// yardage or a rating.
round_check check_round_fields(const round_record& round);

// Every check a row of the round editor passes, in the order the editor
// makes them, for a round made elsewhere whole: its date (none, or one from
// 01/01/85 to today), its yardage, raw score, adjusted score, rating and
// slope (each 0 or in its range), then the checks across the fields: the
// message of the first failure, empty when the round passes.
std::string check_round(const round_record& round, uint16_t today);

// A round with no date and every other field empty: a new row as it was added.
bool is_blank_round(const round_record& round);

// Whether a round dated `later` may follow one dated `earlier`: not when it
// is dated before it; a round without a date is never out of order.
constexpr bool in_date_order(uint16_t earlier, uint16_t later)
{
    return later == 0 || earlier <= later;
}
