// Day numbers of packed dates and back, over every day the program accepts.
#include <gtest/gtest.h>

#include "records/date_arithmetic.h"
#include "records/round_record.h"

namespace {

TEST(date_arithmetic, every_day_from_1985_to_2084_goes_round_trip)
{
    // Day numbers start at 1, for 1 January 1985.
    int32_t expected = 1;
    for (int year = 1985; year <= 2084; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The month length is asked with the years since 1985, not the calendar year.
            for (int day = 1; day <= days_in_month(month, year - 1985); ++day, ++expected) {
                const uint16_t date = pack_date(year, month, day);
                ASSERT_EQ(day_number(date), expected) << year << "-" << month << "-" << day;
                // The way back: day 1 is 0 days after the first date, hence the - 1.
                ASSERT_EQ(add_days(pack_date(1985, 1, 1), expected - 1), date);
            }
        }
    }
    // The 100 years hold 25 leap days, so the count ends at 36526.
    EXPECT_GT(expected, 32767);   // past the reach of 16 bits
}

TEST(date_arithmetic, leap_days_and_year_ends)
{
    EXPECT_EQ(add_days(pack_date(2000, 2, 28), 1), pack_date(2000, 2, 29));
    EXPECT_EQ(add_days(pack_date(2000, 2, 29), 1), pack_date(2000, 3, 1));
    EXPECT_EQ(add_days(pack_date(2001, 2, 28), 1), pack_date(2001, 3, 1));
    EXPECT_EQ(add_days(pack_date(2004, 3, 1), -1), pack_date(2004, 2, 29));
    EXPECT_EQ(add_days(pack_date(1991, 1, 1), -1), pack_date(1990, 12, 31));
    EXPECT_EQ(add_days(pack_date(1992, 1, 5), -10), pack_date(1991, 12, 26));
    // The start is day 32767, the largest signed 16-bit number, so the sum must be made in a wider
    // type.
    EXPECT_EQ(add_days(pack_date(2074, 9, 17), 604), pack_date(2076, 5, 13));
    // The later date comes first; 2084 is a leap year, hence 365.
    EXPECT_EQ(days_between(pack_date(2084, 12, 31), pack_date(2084, 1, 1)), 365);
    EXPECT_EQ(add_days(pack_date(1985, 1, 3), -10),
              pack_date(1985, 1, 1));   // held at the first day
}

}   // namespace
