// Day numbers of packed dates and back (see date_arithmetic.h). Leap years
// are the year fields y with y mod 4 = 3 (1988, 1992, ...), no century rule.
#include "records/date_arithmetic.h"

#include "records/round_record.h"

namespace {

// Days before each month in a common year, and the year's length.
const int32_t days_before_month[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

int32_t year_length(int year_field)
{
    return is_leap_year_field(year_field) ? 366 : 365;
}

}   // namespace

int32_t day_number(uint16_t date)
{
    const int year = date_year_field(date), month = date_month(date);
    // 365 a year, and one more for each leap year before this one.
    int32_t days = date_day(date) + 365 * year + year / 4;
    if (month >= 1 && month <= 12)
        days += days_before_month[month - 1];
    if (month > 2 && is_leap_year_field(year))
        ++days;
    return days;
}

int32_t days_between(uint16_t a, uint16_t b)
{
    return day_number(a) - day_number(b);
}

uint16_t add_days(uint16_t date, int32_t k)
{
    int32_t t = day_number(date) + k;
    if (t < 1)
        t = 1;
    int year = 0;
    while (t > year_length(year)) {
        t -= year_length(year);
        ++year;
    }
    const int32_t leap_day = is_leap_year_field(year) ? 1 : 0;
    int month = 1;
    while (month < 12 && t > days_before_month[month] + (month >= 2 ? leap_day : 0))
        ++month;
    const int32_t day = t - days_before_month[month - 1] - (month > 2 ? leap_day : 0);
    return pack_date_fields(year, month, static_cast<int>(day));
}
