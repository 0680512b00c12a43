// Comma-separated text: fields quoted exactly where they must be and read
// back as written, the lines rows start on, byte order marks, line ends and
// blank lines, the semicolon files, each kind of damaged text reported on
// its line, and the readings of header names and ratings.
#include <gtest/gtest.h>

#include "records/csv.h"

namespace {

using fields = std::vector<std::string>;

// One row as the reader should return it. The line is that of the row's first character, counted
// from 1, which differs from the row's index once blank lines or quoted line ends come before it.
struct expected_row {
    size_t line;
    fields values;
};

// The function returns void because the ASSERT macros need that. A failed ASSERT leaves only this
// function, and the calling test goes on with its next case.
void expect_rows(const csv_text& read, const std::vector<expected_row>& rows, const char* text)
{
    // The loop indexes both lists, so different counts have to stop here.
    ASSERT_EQ(read.rows.size(), rows.size()) << text;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].line, rows[i].line) << text << " row " << i;
        EXPECT_EQ(read.rows[i].fields, rows[i].values) << text << " row " << i;
    }
}

// A row with a single empty or blank field gets quotes, because its line would otherwise look
// blank and be skipped on reading; with two empty fields the separator is enough. A byte order
// mark at the start of the first field is quoted too, or it would be taken for the mark of the
// file. Whether a comma needs quotes depends on the separator: "71,2" stays bare in a semicolon
// file.
TEST(csv, fields_are_quoted_where_they_must_be_and_read_back_as_written)
{
    struct write_case {
        fields row;
        char separator;
        const char* text;
    };
    // clang-format off
    const write_case cases[] = {
        {{"2024-05-01", "PINE VALLEY", "", "71.2"}, ',', "2024-05-01,PINE VALLEY,,71.2\n"},
        {{"PEBBLE, BEACH", "THE \"OLD\" COURSE"},   ',', "\"PEBBLE, BEACH\",\"THE \"\"OLD\"\" COURSE\"\n"},
        {{"TWO\nLINES", "A\rB", "C\r\nD"},          ',', "\"TWO\nLINES\",\"A\rB\",\"C\r\nD\"\n"},
        {{"71,2", "A;B"},                           ';', "71,2;\"A;B\"\n"},
        {{" LEADING", "TRAILING ", "5'10\""},       ',', " LEADING,TRAILING ,\"5'10\"\"\"\n"},
        {{""},                                      ',', "\"\"\n"},
        {{"  "},                                    ',', "\"  \"\n"},
        {{"", ""},                                  ',', ",\n"},
        {{"\xEF\xBB\xBFX", "Y"},                    ',', "\"\xEF\xBB\xBFX\",Y\n"},
    };
    // clang-format on
    for (const write_case& c : cases) {
        std::string text;
        // The row is added to the end of the string, which is empty here, so text holds just this
        // row and its line end.
        append_csv_row(text, c.row, c.separator);
        EXPECT_EQ(text, c.text);
        // The same separator has to be used for reading: "71,2" was written bare for semicolons
        // and would fall apart at a comma.
        const csv_text read = read_csv(text, c.separator);
        EXPECT_EQ(read.error, "") << c.text;
        // Also the guard for rows[0], which would not exist if the written line were skipped as
        // blank.
        ASSERT_EQ(read.rows.size(), 1u) << c.text;
        EXPECT_EQ(read.rows[0].fields, c.row) << c.text;
    }
}

TEST(csv, rows_come_with_the_line_they_start_on)
{
    struct read_case {
        const char* text;
        char separator;
        std::vector<expected_row> rows;
    };
    // clang-format off
    const read_case cases[] = {
        // a quoted field across lines; the next row starts two lines on
        {"a,\"x\ny\"\nb,c\n",                    ',', {{1, {"a", "x\ny"}}, {3, {"b", "c"}}}},
        {"a,\"x\r\n\ry\",z\r\nw",              ',', {{1, {"a", "x\r\n\ry", "z"}}, {4, {"w"}}}},
        // a byte order mark and CRLF line ends
        {"\xEF\xBB\xBF" "date,course\r\n1,2\r\n", ',', {{1, {"date", "course"}}, {2, {"1", "2"}}}},
        // blank lines, also of blanks and with CRLF, skipped but counted
        {"\n\na,b\n \t\n\r\nc\n\n",              ',', {{3, {"a", "b"}}, {6, {"c"}}}},
        // lone CR line ends
        {"a\rb\r\rc",                            ',', {{1, {"a"}}, {2, {"b"}}, {4, {"c"}}}},
        // blanks kept in unquoted fields, left out around quoted ones
        {" a , b ,  \"c, d\"  ,e",               ',', {{1, {" a ", " b ", "c, d", "e"}}}},
        // a quote inside an unquoted field is part of it
        {"5'10\",x\"y",                          ',', {{1, {"5'10\"", "x\"y"}}}},
        // empty fields, a separator at the end, no line end at the end
        {",a,,\nb,",                             ',', {{1, {"", "a", "", ""}}, {2, {"b", ""}}}},
        {"a;\"b;c\";71,2\n",                     ';', {{1, {"a", "b;c", "71,2"}}}},
        {"",                                     ',', {}},
    };
    // clang-format on
    for (const read_case& c : cases) {
        const csv_text read = read_csv(c.text, c.separator);
        EXPECT_EQ(read.error, "") << c.text;
        // The line stays 0 as long as there is no error, so a caller never sees a line without its
        // message.
        EXPECT_EQ(read.error_line, 0u) << c.text;
        expect_rows(read, c.rows, c.text);
    }
}

TEST(csv, a_damaged_text_stops_at_the_fault_with_its_line)
{
    struct fault_case {
        // A std::string with its length given, because some cases hold a NUL byte and a char
        // pointer would end the text there.
        std::string text;
        // Rows finished before the fault are still returned; the row that holds the fault is not
        // counted, even if its first fields were whole.
        size_t rows_before;
        size_t line;
        const char* error;
    };
    const char* never_closed = "the double quote that opens a field here is never closed";
    const char* nul = "a NUL byte, which CSV text never holds (a spreadsheet's own file, or "
                      "text saved as UTF-16?)";
    // clang-format off
    const fault_case cases[] = {
        {"a,b\n\nc,\"open\nmore\n",   1, 3, never_closed},
        {"\"",                        0, 1, never_closed},
        {"a\nb,\"x\"y,z\n",           1, 2, "a field in double quotes goes on after its closing quote with \"y\""
                                             " (a double quote inside a field is written twice)"},
        {"\"x\ny\" \t\x01\n",         0, 2, "a field in double quotes goes on after its closing quote with the byte 0x01"
                                             " (a double quote inside a field is written twice)"},
        {"\"x\"\"y\"\"\"z\"",         0, 1, "a field in double quotes goes on after its closing quote with \"z\""
                                             " (a double quote inside a field is written twice)"},
        {std::string("a\nb\0c\n", 6), 1, 2, nul},
        {std::string("\"x\r\n\0\"", 6), 0, 2, nul},
        {std::string("\0", 1),        0, 1, nul},
    };
    // clang-format on
    for (const fault_case& c : cases) {
        // The reading goes no further than the first fault, so there is one error for a text and
        // never a list.
        const csv_text read = read_csv(c.text, ',');
        EXPECT_EQ(read.rows.size(), c.rows_before) << c.text;
        EXPECT_EQ(read.error_line, c.line) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

// Only the header row decides, so semicolons in the data do not count under a comma header.
// Separators inside quotes are left out, and a quoted name may run over a line end: the search
// goes on to the semicolon behind it. A comma outside quotes wins over semicolons, and an empty
// text or a header with a broken quote falls back to the comma.
TEST(csv, semicolons_separate_where_the_header_has_them_and_no_comma)
{
    struct separator_case {
        const char* text;
        char separator;
    };
    // clang-format off
    const separator_case cases[] = {
        {"date,course,rating\n2024-05-01;X;71,2\n", ','},
        {"date;course;rating\n2024-05-01;X;71,2\n", ';'},
        {"\xEF\xBB\xBF\r\n \ndate;course\n",        ';'},
        {"date;course,rating\n",                    ','},
        {"\"date,played\";course\n",                ';'},
        {"date;\"course\nname, in full\";rating\n", ';'},
        {"date\nplayed;at\n",                       ','},
        {"\"date;played\"\n",                       ','},
        {"\"date;\"x;course\n",                     ','},
        {"",                                        ','},
    };
    // clang-format on
    for (const separator_case& c : cases)
        EXPECT_EQ(csv_separator_of(c.text), c.separator) << c.text;
}

// Header names are compared without case, blanks, tabs, hyphens and underscores, on both sides, so
// "Course Rating" also works as the name searched for. Other signs still count: "Rating." and
// "Course/Rating" do not match.
TEST(csv, header_names_and_ratings_are_read_as_a_person_writes_them)
{
    EXPECT_EQ(trim_blanks(" \t71.2 \t"), "71.2");
    // A field of blanks alone has to end up empty, which callers can then treat as not given.
    EXPECT_EQ(trim_blanks("  "), "");
    EXPECT_EQ(trim_blanks("PINE  VALLEY"), "PINE  VALLEY");
    struct header_case {
        const char* field;
        const char* name;
        bool names;
    };
    // clang-format off
    const header_case headers[] = {
        {"  Course_Name\t", "course_name", true},    {"AGS", "ags", true},
        {"Course Rating", "course_rating", true},     {"Adjusted Score", "adjusted_score", true},
        {"adjusted-gross-score", "adjusted_gross_score", true},
        {"SLOPE RATING", "slope_rating", true},       {"Date  Played", "date_played", true},
        {"course_rating", "Course Rating", true},     {"c_o-u r\ts e", "course", true},
        {"courses", "course", false},                 {"Rating.", "rating", false},
        {"Course/Rating", "course_rating", false},    {"", "date", false},
    };
    // clang-format on
    for (const header_case& c : headers)
        EXPECT_EQ(header_names(c.field, c.name), c.names) << c.field << " " << c.name;
    // The key is what is left for comparing: small letters with blanks, hyphens and underscores
    // gone, also from the middle.
    EXPECT_EQ(header_key(" Handicap-Index_ "), "handicapindex");

    // One decimal is kept and zeros after it are allowed, so 71.20 is 712 but 71.25 is refused,
    // not rounded. Six digits before the point are accepted and seven are not. The comma is a
    // decimal sign only in semicolon files, where the point works too. The limits of a rating are
    // not applied here, as 0 and 123456 show.
    struct rating_case {
        const char* text;
        char separator;
        // Empty when the text is no rating, which keeps that apart from a rating of 0.
        std::optional<int> tenths;
    };
    const std::optional<int> none;
    // clang-format off
    const rating_case cases[] = {
        {"71.2", ',', 712},  {"71,2", ';', 712},     {"71.2", ';', 712},    {"71", ',', 710},
        {"71.20", ',', 712}, {"71.0", ',', 710},     {"0", ',', 0},         {"123456", ',', 1234560},
        {"71,2", ',', none}, {"71.25", ',', none},   {"7a", ',', none},     {"", ',', none},
        {"71.", ',', none},  {".5", ',', none},      {"-71.2", ',', none},  {"+71", ',', none},
        {" 71", ',', none},  {"1234567", ',', none}, {"71.2.1", ',', none}, {"71..2", ',', none},
    };
    // clang-format on
    for (const rating_case& c : cases)
        EXPECT_EQ(rating_tenths(c.text, c.separator), c.tenths) << c.text << " " << c.separator;
}

// What counts is the first character alone: " =A" and "A=B" stay as they are. A leading ' is
// guarded like the signs that start a formula, so that taking one ' off again is never in doubt.
TEST(csv, a_name_that_a_spreadsheet_would_run_is_guarded_and_comes_back_as_it_was)
{
    struct guard_case {
        const char* name;
        const char* written;
    };
    // clang-format off
    const guard_case cases[] = {
        {"=1+1", "'=1+1"},   {"+A", "'+A"},       {"-1.5", "'-1.5"},    {"@SUM(1)", "'@SUM(1)"},
        {"\tA", "'\tA"},     {"\rA", "'\rA"},     {"'A", "''A"},        {"'", "''"},
        {"''=A", "'''=A"},   {"'=A", "''=A"},     {"=", "'="},
        {"=CMD|' /C CALC'!A0", "'=CMD|' /C CALC'!A0"},
        // names that no spreadsheet runs stay as they are
        {"PINE VALLEY", "PINE VALLEY"},           {"", ""},             {" =A", " =A"},
        {"A=B", "A=B"},      {"A'", "A'"},        {"\"=A\"", "\"=A\""},
    };
    // clang-format on
    for (const guard_case& c : cases) {
        EXPECT_EQ(guarded_name(c.name), c.written) << c.name;
        // Writing and reading back must give the same name for each case, also where nothing was
        // added: "PINE VALLEY" passes through both calls unchanged.
        EXPECT_EQ(unguarded_name(guarded_name(c.name)), c.name) << c.name;
    }
    // A ' before anything else is the name's own.
    for (const char* field : {"'A", "'", "' =A", "'1"})
        EXPECT_EQ(unguarded_name(field), field);
}

}   // namespace
