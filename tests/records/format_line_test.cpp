// The format line of TARVIK's data files: written as "TARVIK TEES 1", and
// read with a byte order mark before it and any line end after it, a newer
// version told from a file of another kind, for any format's name.
#include <gtest/gtest.h>

#include <string>

#include "records/format_line.h"

namespace {

TEST(format_line, is_written_with_its_name_version_and_lf)
{
    EXPECT_EQ(format_line("TEES", 1), "TARVIK TEES 1\n");
    EXPECT_EQ(format_line("HOLES", 12), "TARVIK HOLES 12\n");
}

TEST(format_line, read_as_this_format_newer_or_foreign)
{
    using kind = format_line_reading::kind_t;
    struct line_case {
        const char* text;
        kind expected;
        const char* digits;   // the version's, when it is one
        size_t rest;          // where the next line starts
    };
    // clang-format off
    const line_case cases[] = {
        {"TARVIK TEES 1\ncourse", format_line_reading::this_format, "1", 14},
        {"\xEF\xBB\xBFTARVIK TEES 1\ncourse", format_line_reading::this_format, "1", 17},
        {"TARVIK TEES 1\r\ncourse", format_line_reading::this_format, "1", 15},
        {"TARVIK TEES 1\rcourse", format_line_reading::this_format, "1", 14},
        {"TARVIK TEES 1", format_line_reading::this_format, "1", 13},
        {"TARVIK TEES 01\n", format_line_reading::this_format, "1", 15},
        {"TARVIK TEES 2\n", format_line_reading::newer, "2", 14},
        {"TARVIK TEES 10\r\n", format_line_reading::newer, "10", 16},
        {"TARVIK TEES 123456789012345678901234567890\n", format_line_reading::newer,
         "123456789012345678901234567890", 43},
        {"TARVIK TEES x\n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES 0\n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES \n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES 1 \n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES 1,,,\n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES -1\n", format_line_reading::foreign, "", 0},
        {" TARVIK TEES 1\n", format_line_reading::foreign, "", 0},
        {"tarvik tees 1\n", format_line_reading::foreign, "", 0},
        {"TARVIK TEES1\n", format_line_reading::foreign, "", 0},
        {"TARVIK HOLES 1\n", format_line_reading::foreign, "", 0},
        {"course,tee,gender\n", format_line_reading::foreign, "", 0},
        {"", format_line_reading::foreign, "", 0},
        {"\xEF\xBB\xBF", format_line_reading::foreign, "", 0},
    };
    // clang-format on
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.text);
        const format_line_reading read = read_format_line(c.text, "TEES", 1);
        EXPECT_EQ(read.kind, c.expected);
        EXPECT_EQ(read.version_digits, c.digits);
        EXPECT_EQ(read.version, c.expected == format_line_reading::this_format ? 1 : 0);
        EXPECT_EQ(read.rest, c.rest);
    }
}

TEST(format_line, any_format_and_the_versions_up_to_the_newest_known)
{
    EXPECT_EQ(read_format_line("TARVIK HOLES 1\n", "HOLES", 1).kind,
              format_line_reading::this_format);
    EXPECT_EQ(read_format_line("TARVIK TEES 1\n", "HOLES", 1).kind, format_line_reading::foreign);
    // A reader that knows versions 1 to 3 reads each by its number.
    const format_line_reading second = read_format_line("TARVIK HOLES 2\n", "HOLES", 3);
    EXPECT_EQ(second.kind, format_line_reading::this_format);
    EXPECT_EQ(second.version, 2);
    EXPECT_EQ(read_format_line("TARVIK HOLES 4\n", "HOLES", 3).kind, format_line_reading::newer);
    EXPECT_EQ(read_format_line("TARVIK HOLES 30\n", "HOLES", 3).kind, format_line_reading::newer);
}

}   // namespace
