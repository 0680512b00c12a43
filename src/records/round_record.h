// The round record and the golfer header as they stand in a golfer file,
// and the packed date every round carries. Records are kept in memory as
// plain structs and turned into their exact 33-byte (and 24-byte header)
// little-endian file image only when the file is read or written.
#pragma once

#include <cstdint>
#include <string>

constexpr int round_record_size = 33;
constexpr int golfer_header_size = 24;
constexpr int course_name_length = 23;
constexpr int golfer_name_length = 23;
constexpr int16_t max_rounds_capacity = 1985;   // what a 65,535-byte block holds

struct round_record {
    uint16_t date = 0;                 // packed date, 0 = none
    char course[course_name_length];   // blank-padded, no terminator
    int16_t yardage = 0;               // yards, 0 = not entered
    uint8_t raw_score = 0;             // 0 = not entered
    uint8_t adjusted_score = 0;
    int16_t rating = 0;      // tenths of a stroke, 0 = not entered
    uint8_t slope = 0;       // 0 = not entered
    char tournament = ' ';   // 'T' or blank
};

// A round with every field empty: no date, a blank course, no numbers.
round_record blank_round();

// The 33-byte file image of a round, and back.
void encode_round(const round_record& round, uint8_t out[round_record_size]);
round_record decode_round(const uint8_t in[round_record_size]);
// The same 33 bytes as a string, as the golfer file holds them.
std::string round_image(const round_record& round);
// "1 round", "20 rounds".
std::string rounds_text(long count);

// Packed dates: (year - 1985) << 9 | month << 5 | day. The year field is
// the offset from first_year (0 .. 127); compared as unsigned 16-bit numbers
// the dates are in calendar order. A year field beyond 7 bits wraps, as the
// 16-bit date does.
constexpr int first_year = 1985;

constexpr uint16_t pack_date_fields(int year_field, int month, int day)
{
    return static_cast<uint16_t>(((year_field & 0xff) << 9 | month << 5 | day) & 0xffff);
}
constexpr uint16_t pack_date(int year, int month, int day)
{
    return pack_date_fields(year - first_year, month, day);
}
// clang-format off
constexpr int date_year_field(uint16_t date) { return date >> 9; }   // years after 1985
constexpr int date_month(uint16_t date) { return (date >> 5) & 15; }
constexpr int date_day(uint16_t date) { return date & 31; }
// The calendar year of a packed date, and its two-digit form shown on
// screen and in the report (1991 -> 91, 2026 -> 26).
constexpr int date_year(uint16_t date) { return date_year_field(date) + first_year; }
constexpr int two_digit_year(int year) { return year % 100; }
// The calendar year a typed two-digit year means: 85..99 are 1985..1999,
// 00..84 are 2000..2084.
constexpr long year_of_two_digits(long year) { return year + (year >= 85 ? 1900 : 2000); }
// The year field of a calendar year: (year - 1985), kept to 8 bits.
constexpr int year_field_of(int year) { return (year - first_year) & 0xff; }
// clang-format on

// Leap years are the years divisible by 4 (exact for 1985 .. 2084).
bool is_leap_year_field(int year_field);
// Days in a month (1 .. 12) of the year with this year field.
int days_in_month(int month, int year_field);

// MM/DD/YY: a date as the screens, the report and the messages write it.
std::string mmddyy_text(int month, int day, int year);
// A packed date's fields as MM/DD/YY, whatever they hold.
std::string mmddyy_text(uint16_t date);
// A date field: MM/DD/YY, or "  /  /  " for no date.
std::string date_text(uint16_t date);

// A whole number of tenths (decimals 1) or hundredths (decimals 2) written
// with its decimals and a minus sign below zero, as "%.1f" or "%.2f" print
// it after the division (exact to the digits shown), right-aligned in at
// least `width` characters: 712 is "71.2", -5 is "-0.5". Worked in integers,
// as a page of a list writes some hundred numbers on every key.
std::string decimal_text(int value, int decimals, int width = 0);
