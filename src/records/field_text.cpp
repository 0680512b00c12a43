// Typed fields read as numbers and dates (see field_text.h).
#include "records/field_text.h"

#include "records/round_checks.h"

// An empty text counts as blank too, since the search finds nothing in it.
bool field_all_blank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// This checks which characters occur, not their order: "6 5" passes, and field_leading_number then
// reads it as 6.
bool field_blanks_and_digits(std::string_view text)
{
    return text.find_first_not_of(" 0123456789") == std::string_view::npos;
}

long field_leading_number(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    long value = 0;
    // Each digit moves the value up one decimal place: " 12" gives 1, then 1 * 10 + 2 = 12.
    // Without a digit here the value stays 0.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

// A year with no digit is refused rather than read as 00.
date_reading read_date_text(std::string_view month, std::string_view day, std::string_view year,
                            uint16_t today)
{
    date_reading reading;
    if (field_all_blank(month) && field_all_blank(day) && field_all_blank(year))
        return reading;
    // A blank month or day passes and goes on to check_date as 0; the year must have a digit,
    // because its 0 would be taken as 2000.
    if (!field_blanks_and_digits(month) || !field_blanks_and_digits(day) ||
        !field_blanks_and_digits(year) || field_all_blank(year)) {
        reading.message = illegal_date_message(today);
        return reading;
    }
    const long m = field_leading_number(month);
    const long d = field_leading_number(day);
    const long y = year_of_two_digits(field_leading_number(year));
    reading.message = check_date(y, m, d, today);
    if (reading.message.empty())
        reading.date = pack_date(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    return reading;
}
