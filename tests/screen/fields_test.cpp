// Text, date and number fields in the cells, painting and reading back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/round_record.h"
#include "test_support.h"

namespace {

using fields_test = program_test;

// The blank argument decides how a zero looks: in tenths4 a ' ' leaves the field empty, '.' keeps
// only the point and '0' writes " 0.0". In tenths5 a zero is written even with ' '.
TEST_F(fields_test, number_and_date_fields_write_their_formats)
{
    using F = number_format;
    struct number_case {
        int16_t value;
        number_format format;
        char blank;
        const char* cells;
    };
    // A value too wide loses its front in the whole formats, 12345 becoming "345", but its end in
    // the tenths, where 1000 is 100.0 and becomes "100.".
    const number_case cases[] = {
        {0, F::whole3, ' ', "   "},        {0, F::whole3, '0', "  0"},
        {12345, F::whole3, '0', "345"},    {-5, F::whole3, ' ', " -5"},
        {712, F::tenths4, ' ', "71.2"},    {0, F::tenths4, '.', "  . "},
        {0, F::tenths4, '0', " 0.0"},      {0, F::tenths4, ' ', "    "},
        {1000, F::tenths4, ' ', "100."},   {1234, F::hundredths5, '0', "12.34"},
        {0, F::hundredths5, '0', " 0.00"}, {-25, F::tenths5, '0', " -2.5"},
        {0, F::tenths5, ' ', "  0.0"},     {7, F::whole2, ' ', " 7"},
        {1985, F::whole5, '0', " 1985"},   {0, F::whole4, '0', "   0"},
        {-23, F::tenths4, ' ', "-2.3"},
    };
    for (const number_case& c : cases) {
        // The row of X shows the width of the field: cells behind it must still hold an X
        // afterwards.
        put_text(1, 5, "XXXXXXXX", 0, 0);
        put_number(1, 5, c.value, c.format, c.blank, 0);
        const std::string expected = std::string(c.cells) + std::string(8 - strlen(c.cells), 'X');
        EXPECT_EQ(row_text(5, 1, 8), expected)
            << c.value << " format " << static_cast<int>(c.format);
    }
    put_date(1, 6, 0, 0);
    EXPECT_EQ(row_text(6, 1, 8), "  /  /  ");
    put_date(1, 6, 3189, 0);
    EXPECT_EQ(row_text(6, 1, 8), "03/21/91");
    put_date(1, 6, pack_date(2005, 7, 4), 0);
    EXPECT_EQ(row_text(6, 1, 8), "07/04/05");
}

TEST_F(fields_test, attributes_are_painted_only_on_the_cells_written)
{
    // The whole3 field at column 10 covers 10 to 12 and the tenths4 field at 20 covers 20 to 23,
    // so columns 13 and 24 must keep the 0x1f painted here.
    paint(1, 7, 80, 0x1f);
    put_number(10, 7, 5, number_format::whole3, ' ', 0x1c);
    put_number(20, 7, 712, number_format::tenths4, ' ', 0x1c);
    put_date(30, 7, 3189, 0);
    EXPECT_EQ(attr_at(9, 7), 0x1f);
    EXPECT_EQ(attr_at(10, 7), 0x1c);
    EXPECT_EQ(attr_at(12, 7), 0x1c);
    EXPECT_EQ(attr_at(13, 7), 0x1f);
    EXPECT_EQ(attr_at(23, 7), 0x1c);
    EXPECT_EQ(attr_at(24, 7), 0x1f);
    EXPECT_EQ(attr_at(30, 7), 0x1f);   // attribute 0 leaves the colours
    // A width of 0 paints nothing, so the cell keeps 0x07.
    paint(1, 8, 0, 0x4f);
    EXPECT_EQ(attr_at(1, 8), 0x07);
}

TEST_F(fields_test, text_stops_at_its_limit_and_runs_on_to_the_next_row)
{
    const char* thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    // A limit of 23 ends the text at W, while the limit 0 further down means the whole text.
    put_text(1, 9, thirty, 23, 0);
    EXPECT_EQ(row_text(9, 1, 24), "ABCDEFGHIJKLMNOPQRSTUVW ");
    put_text(1, 10, thirty, 0, 0x1e);
    EXPECT_EQ(row_text(10, 1, 31), std::string(thirty) + " ");
    EXPECT_EQ(attr_at(30, 10), 0x1e);
    EXPECT_EQ(attr_at(31, 10), 0x07);
    // Columns 75 to 80 take six characters, and the other four go on at column 1 of row 4.
    put_text(75, 3, "0123456789", 0, 0);
    EXPECT_EQ(row_text(3, 75, 80), "012345");
    EXPECT_EQ(row_text(4, 1, 5), "6789 ");
}

TEST_F(fields_test, read_field_copies_the_columns_of_the_edit_row_only)
{
    put_text(28, 4, "JOHN SMITH", 0, 0);
    // The mark stands one column behind the field and must not be read.
    put_text(51, 4, "!", 0, 0);
    char out[30];
    // The field is 50 - 28 + 1 = 23 characters. The filling shows that read_field writes no more
    // than these, not even a closing zero.
    std::memset(out, '#', sizeof out);
    // read_field takes its row from here, so this must be set before the call.
    editing.edit_row = 4;
    read_field({28, 50}, out);
    EXPECT_EQ(std::string(out, 23), "JOHN SMITH             ");
    EXPECT_EQ(out[23], '#');
}

}   // namespace

// Every 16-bit value in every number format reads as the C formats print it
// (the field's text is worked in integers).
TEST(number_text, every_value_as_printf_prints_it)
{
    auto printed = [](const char* format, double value) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return std::string(text);
    };
    // The counter is an int because an int16_t could never pass 32767 to end the loop.
    for (int v = -32768; v <= 32767; ++v) {
        const auto value = static_cast<int16_t>(v);
        char whole[16];
        std::snprintf(whole, sizeof whole, "%5d", v);
        const std::string w = whole;
        // Whole numbers keep their last characters and the formats with a point their first:
        // -32768 gives "768" here and "-3276" in tenths5.
        ASSERT_EQ(number_text(value, number_format::whole3, '0'), w.substr(w.size() - 3)) << v;
        ASSERT_EQ(number_text(value, number_format::tenths5, '0'),
                  printed("%5.1f", v / 10.0).substr(0, 5))
            << v;
        ASSERT_EQ(number_text(value, number_format::hundredths5, '0'),
                  printed("%5.2f", v / 100.0).substr(0, 5))
            << v;
        // Zero is left out because tenths4 with ' ' writes blanks for it, where printf gives "
        // 0.0".
        if (v != 0) {
            ASSERT_EQ(number_text(value, number_format::tenths4, ' '),
                      printed("%4.1f", v / 10.0).substr(0, 4))
                << v;
        }
    }
}
