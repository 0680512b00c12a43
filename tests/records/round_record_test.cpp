// Packed dates and their MM/DD/YY text: the fields, the order, the wrap of
// a year beyond the field, and the forms the screens and the report write.
#include <gtest/gtest.h>

#include "records/round_record.h"

namespace {

TEST(packed_date, fields_order_and_text)
{
    const uint16_t date = pack_date(1991, 3, 21);
    EXPECT_EQ(date, 3189);   // 6 << 9 | 3 << 5 | 21
    EXPECT_EQ(date_year_field(date), 6);
    EXPECT_EQ(date_month(date), 3);
    EXPECT_EQ(date_day(date), 21);
    EXPECT_EQ(date_year(date), 1991);
    EXPECT_LT(pack_date(2026, 12, 31), pack_date(2027, 1, 1));
    EXPECT_EQ(pack_date(first_year, 1, 1), 33);
    // A year field beyond 7 bits wraps as the 16-bit date does.
    EXPECT_EQ(year_field_of(2241), 0);
    EXPECT_EQ(pack_date_fields(-1, 12, 31), static_cast<uint16_t>(0xfe00 | 12 << 5 | 31));

    EXPECT_EQ(mmddyy_text(date), "03/21/91");
    EXPECT_EQ(mmddyy_text(2, 29, 2028), "02/29/28");
    EXPECT_EQ(date_text(pack_date(2005, 7, 4)), "07/04/05");
    EXPECT_EQ(date_text(0), "  /  /  ");     // a field with no date
    EXPECT_EQ(mmddyy_text(0), "00/00/85");   // the report writes the fields as they are
}

}   // namespace
