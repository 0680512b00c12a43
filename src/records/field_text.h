// The text of a field as it was typed on screen, read as a number or a date:
// blanks and digits only, the number after any leading blanks, and a date
// typed as MM/DD/YY checked from 01/01/85 to today. Plain functions of the
// cells' characters, for every screen that takes typed numbers and dates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

bool field_all_blank(std::string_view text);
bool field_blanks_and_digits(std::string_view text);
// The number after any leading blanks, up to the first character that is not
// a digit ("65 0" reads as 65; all blanks read as 0).
long field_leading_number(std::string_view text);

// A date typed in its month, day and year parts (two cells each): 0 when
// every part is blank, else the packed date, or illegal_date_message when a
// part holds what is no digit, the year is blank, or the date does not
// exist or lies after today. A year 85..99 is 1985..1999 and 00..84 is
// 2000..2084.
struct date_reading {
    uint16_t date = 0;
    std::string message;   // empty when the date was taken
};
date_reading read_date_text(std::string_view month, std::string_view day, std::string_view year,
                            uint16_t today);
