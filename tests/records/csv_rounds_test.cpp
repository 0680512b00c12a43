// Rounds read from CSV text: the columns found by their header names and
// their other common names as spreadsheets write them, the columns not read
// named, each date form, semicolon files with decimal commas, a byte order
// mark and CRLF, the guarded course names of an export, and every check of
// the round editor reached from a row, each bad line named with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "records/csv.h"
#include "records/csv_round_fields.h"
#include "records/csv_rounds.h"

namespace {

// A fixed day stands in for the clock, so the upper date limit gives the same results whenever the
// tests run: 2026-12-22 is accepted and 2026-12-23 refused. The message in the date test spells
// the same day as 12/22/26, so the two have to change together.
const uint16_t today = pack_date(2026, 12, 22);

// A round as "MM/DD/YY|COURSE|yardage|raw|adjusted|rating|slope|flag", the
// course without its padding.
std::string round_text(const round_record& round)
{
    // The length is passed because a name can fill the whole field, leaving no room for a
    // terminator that a plain char pointer would need.
    std::string course(round.course, course_name_length);
    // For a field of nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the erase empties the string instead of failing.
    course.erase(course.find_last_not_of(' ') + 1);
    // Numbers appear as they are stored: the rating in tenths, so 71.5 shows as 715, and a value
    // that was not given as 0. The flag is a T or a blank, which is why expected lines without a
    // tournament end in "| ".
    return mmddyy_text(round.date) + "|" + course + "|" + std::to_string(round.yardage) + "|" +
           std::to_string(round.raw_score) + "|" + std::to_string(round.adjusted_score) + "|" +
           std::to_string(round.rating) + "|" + std::to_string(round.slope) + "|" +
           round.tournament;
}

// The rounds read, one round_text a line, or the first error with its line.
std::string read_back(const std::string& text)
{
    // The text goes through the same entry point as a real file, so separator, header, rows and
    // checks are all covered by the one string this returns.
    const csv_rounds read = read_csv_rounds(text, today);
    // An error hides the rounds that were read beside it. A test that expects rounds therefore
    // fails with the message itself in the output, and a test of a message needs only a single bad
    // row.
    if (!read.errors.empty())
        return std::to_string(read.errors[0].line) + ": " + read.errors[0].text;
    // A text that gives neither errors nor rounds leaves this empty.
    std::string rounds;
    for (const round_record& round : read.rounds)
        rounds += round_text(round) + "\n";
    return rounds;
}

// Each case is a whole file. In the first, "pine valley" comes back in capitals and 71.5 as 715.
// In the code page case the two bytes of the small o with dots become the single byte 0x94: it
// keeps its case while the ASCII letters around it are raised, and its neighbour 0xC2 0xBD becomes
// 0xAB. Columns missing from the header leave their values at 0, or the flag blank.
TEST(csv_rounds, columns_are_found_by_their_names_in_any_order_and_case)
{
    // The byte order mark in the table is a literal of its own, set before "date": a hex escape
    // takes in as many hex digits as follow, so "\xBFda" would swallow the first letters of the
    // name.
    struct header_case {
        const char* text;
        // The whole result of read_back, so a case with several rows has one line for each round,
        // in file order, each with its own line end.
        const char* rounds;
    };
    // clang-format off
    const header_case cases[] = {
        {"date,course,yardage,raw_score,adjusted_score,rating,slope,tournament\n"
         "2024-05-01,pine valley,6500,90,88,71.5,125,T\n",
         "05/01/24|PINE VALLEY|6500|90|88|715|125|T\n"},
        // other order, case and blanks; unknown and computed columns passed over
        {" Slope ,NOTES,Adjusted_Score,COURSE,date, differential,YardAge\n"
         "125,windy,88,Oak Hill,2024-05-01,14.2,6100\n",
         "05/01/24|OAK HILL|6100|0|88|0|125| \n"},
        // the other common names of the columns
        {"played_at,course_name,ags,gross,course_rating,slope_rating\n"
         "2024-05-01,X,88,90,71.5,125\n",
         "05/01/24|X|0|90|88|715|125| \n"},
        {"date_played,course,adjusted_gross_score,gross_score,rating\n2024-05-01,X,88,90,70\n",
         "05/01/24|X|0|90|88|700|0| \n"},
        // a spreadsheet's own header: words with blanks, hyphens, any case
        {"Date,Course,Course Rating,Slope,Score,Adjusted Score\n2024-05-01,X,71.5,125,90,88\n",
         "05/01/24|X|0|90|88|715|125| \n"},
        {"DATE PLAYED;Course-Name;Slope_Rating;Gross Score;AGS;yard age\n"
         "2024-05-01;X;125;90;88;6500\n",
         "05/01/24|X|6500|90|88|0|125| \n"},
        // a course name with a comma and a double quote, in double quotes
        {"date,course,adjusted_score,yardage\n2024-05-01,\"PEBBLE, THE \"\"OLD\"\"\",88,6500\n",
         "05/01/24|PEBBLE, THE \"OLD\"|6500|0|88|0|0| \n"},
        // the code page's own characters, and leading blanks kept
        {"date,course,adjusted_score,yardage\n2024-05-01,  K\xc3\xb6ln \xc2\xbd,88,6500\n",
         "05/01/24|  K\x94LN \xab|6500|0|88|0|0| \n"},
        // semicolons with decimal commas, a byte order mark and CRLF
        {"\xEF\xBB\xBF" "date;course;adjusted_score;rating\r\n2024-05-01;A, B;88;71,5\r\n",
         "05/01/24|A, B|0|0|88|715|0| \n"},
        // blank lines and rows of nothing but separators are skipped
        {"date,course,adjusted_score,rating\n\n,,,\n , ,,\n2024-05-01,X,88,71.5\n\n",
         "05/01/24|X|0|0|88|715|0| \n"},
        // the words of the tournament flag
        {"date,course,adjusted_score,rating,tournament\n"
         "2024-05-01,X,88,70,y\n2024-05-02,X,88,70,Yes\n2024-05-03,X,88,70,1\n"
         "2024-05-04,X,88,70,TRUE\n2024-05-05,X,88,70,n\n2024-05-06,X,88,70,No\n"
         "2024-05-07,X,88,70,0\n2024-05-08,X,88,70,false\n2024-05-09,X,88,70,\n",
         "05/01/24|X|0|0|88|700|0|T\n05/02/24|X|0|0|88|700|0|T\n05/03/24|X|0|0|88|700|0|T\n"
         "05/04/24|X|0|0|88|700|0|T\n05/05/24|X|0|0|88|700|0| \n05/06/24|X|0|0|88|700|0| \n"
         "05/07/24|X|0|0|88|700|0| \n05/08/24|X|0|0|88|700|0| \n05/09/24|X|0|0|88|700|0| \n"},
        // a row that ends early, as one typed without an export's computed columns
        {"date,course,adjusted_score,rating,slope,differential,whs_index\n2024-05-01,X,88,70\n"
         "2024-05-02,X,88,70,120,\n",
         "05/01/24|X|0|0|88|700|0| \n05/02/24|X|0|0|88|700|120| \n"},
        // a yardage of 0 is none, as the editor takes it
        {"date,course,adjusted_score,yardage,rating\n2024-05-01,X,88,0,70\n",
         "05/01/24|X|0|0|88|700|0| \n"},
    };
    // clang-format on
    for (const header_case& c : cases)
        EXPECT_EQ(read_back(c.text), c.rounds) << c.text;
}

// With two digits the year falls between 1985 and the present: 85 and 99 are 1985 and 1999, 00 and
// 26 are 2000 and 2026, and 84 is refused. The separator decides the order of day and month, so
// 05/01/24 is the first of May but 05.01.24 the fifth of January. A dotted date with the month
// first, such as 03.14.2026, has a month 14 and is refused, not turned round.
TEST(csv_rounds, dates_are_read_in_five_forms_from_01_01_85_to_today)
{
    struct date_case {
        const char* date;
        // Null expects the message for a date that has a known form but is out of range or not in
        // the calendar, as 02/29/1989. An empty string expects the message for a form that is not
        // read at all, as 2024/05/01.
        const char* read;   // MM/DD/YY, or the message
    };
    // The limits in this text are the first day accepted and the day held in today.
    const std::string illegal = "Illegal Date, must be 01/01/85 to 12/22/26";
    // The reader is expected to list its forms in exactly this order, since the whole message is
    // compared.
    const std::string forms = "not a date of the forms read: YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY, "
                              "DD.MM.YY or DD.MM.YYYY";
    // clang-format off
    const date_case cases[] = {
        {"2024-05-01", "05/01/24"}, {"2024-5-1", "05/01/24"},  {"05/01/24", "05/01/24"},
        {"5/1/2024", "05/01/24"},   {"12/31/99", "12/31/99"},  {"01/01/85", "01/01/85"},
        {"01/01/00", "01/01/00"},   {"02/29/1988", "02/29/88"}, {" 2026-12-22 ", "12/22/26"},
        {"2026-12-23", nullptr},    {"1984-12-31", nullptr},   {"12/31/84", nullptr},
        {"02/29/1989", nullptr},    {"2024-04-31", nullptr},   {"2024-13-01", nullptr},
        {"2113-01-01", nullptr},    {"2024-00-10", nullptr},
        {"2024/05/01", ""},         {"May 1, 2024", ""},       {"24-05-01", ""},
        {"05/01/202", ""},          {"05/01/20245", ""},       {"05-01-2024", ""},
        {"2024-05-01T10:00", ""},   {"20240501", ""},          {"1/2/3", ""},
        // with dots the day comes first, never the month
        {"14.03.2026", "03/14/26"}, {"14.03.26", "03/14/26"},  {"1.3.2026", "03/01/26"},
        {"01.03.85", "03/01/85"},   {"31.12.99", "12/31/99"},  {"29.02.1988", "02/29/88"},
        {"22.12.2026", "12/22/26"}, {"05.01.24", "01/05/24"},  {"31.12.84", nullptr},
        {"23.12.2026", nullptr},    {"29.02.1989", nullptr},   {"03.14.2026", nullptr},
        {"31.04.2024", nullptr},    {"00.01.2024", nullptr},   {"14.00.2024", nullptr},
        {"14.03.202", ""},          {"14.03", ""},             {"14.03.2026.", ""},
        {"2026.03.14", ""},         {"14.03/2026", ""},        {"14-03-2026", ""},
        {"114.03.2026", ""},        {"14..2026", ""},          {"14,03,2026", ""},
    };
    // clang-format on
    for (const date_case& c : cases) {
        // The date is put in double quotes because some cases hold commas: "May 1, 2024" without
        // them would make two fields and shift the course and score, and the case would then test
        // something else.
        const std::string text =
            std::string("date,course,adjusted_score,rating\n\"") + c.date + "\",X,88,70\n";
        const std::string expected =
            c.read == nullptr ? "2: date \"" + std::string(c.date) + "\": " + illegal
            : *c.read == '\0' ? "2: date \"" + std::string(c.date) + "\": " + forms
                              : std::string(c.read) + "|X|0|0|88|700|0| \n";
        EXPECT_EQ(read_back(text), expected) << c.date;
    }
}

// Bad rows do not stop the reading, so one text can hold all the cases: each bad row has to give
// one message with its line, and the good row above them still has to give its round.
TEST(csv_rounds, every_check_of_the_editor_is_made_on_every_row_with_its_line)
{
    const std::string text = "date,course,yardage,raw_score,adjusted_score,course_rating,slope,"
                             "tournament\n"
                             "2024-05-01,GOOD,6500,90,88,71.5,125,\n"   // line 2: fine
                             "2024-05-02,A,2999,90,88,71.5,125,\n"
                             "2024-05-03,A,7001,90,88,71.5,125,\n"
                             "2024-05-04,A,65 0,90,88,71.5,125,\n"
                             "2024-05-05,A,6500,49,48,71.5,125,\n"
                             "2024-05-06,A,6500,0,88,71.5,125,\n"
                             "2024-05-07,A,6500,,199,71.5,125,\n"
                             "2024-05-08,A,6500,,-88,71.5,125,\n"
                             "2024-05-09,A,6500,,88,49.9,125,\n"
                             "2024-05-10,A,6500,,88,90.1,125,\n"
                             "2024-05-11,A,6500,,88,71.25,125,\n"
                             "2024-05-12,A,6500,,88,71.5,54,\n"
                             "2024-05-13,A,6500,,88,71.5,156,\n"
                             "2024-05-14,A,6500,,88,71.5,125,maybe\n"
                             "2024-05-15,A,6500,90,91,71.5,125,\n"
                             "2024-05-16,A,6500,90,,71.5,125,\n"
                             "2024-05-17,A,,90,88,,125,\n"
                             ",A,6500,90,88,71.5,125,\n"
                             "2024-05-19,PAR \xe2\x82\xac,6500,90,88,71.5,125,\n"
                             "2024-05-20,CAF\xe9,6500,90,88,71.5,125,\n"
                             "2024-05-21,A,1,1,1,1,1,x\n"
                             "2024-05-22,A,6500,90,88,71.5,125,,14.8\n"
                             "2024-05-23,A,6500,90,88,71.5,125,-1\n"
                             "\"2024-05-24\"x,A,6500,90,88,71.5,125,\n";
    // clang-format off
    const csv_line_message expected[] = {
        {3, "yardage \"2999\": Yardage not 3000 - 7000"},
        {4, "yardage \"7001\": Yardage not 3000 - 7000"},
        {5, "yardage \"65 0\": Yardage not 3000 - 7000"},
        {6, "raw_score \"49\": Raw Score not 50 - 255; adjusted_score \"48\": Adjusted Score not 50 - 198"},
        {7, "raw_score \"0\": Raw Score not 50 - 255"},
        {8, "adjusted_score \"199\": Adjusted Score not 50 - 198"},
        {9, "adjusted_score \"-88\": Adjusted Score not 50 - 198"},
        {10, "course_rating \"49.9\": Rating not 50.0 - 90.0"},
        {11, "course_rating \"90.1\": Rating not 50.0 - 90.0"},
        {12, "course_rating \"71.25\": Rating not 50.0 - 90.0"},
        {13, "slope \"54\": Slope not 55 - 155"},
        {14, "slope \"156\": Slope not 55 - 155"},
        {15, "tournament \"maybe\": not T, Y, yes, 1 or true (a tournament round), nor N, no, 0, "
             "false or empty (not one)"},
        {16, "Adjusted score greater than Raw Score"},
        {17, "Adjusted score must be present"},
        {18, "Must have either Yardage or Rating or both"},
        {19, "Date must be present"},
        {20, "course holds \"\xe2\x82\xac\" (U+20AC), which TARVIK cannot store"},
        {21, "course is not UTF-8 text (byte 0xE9 at position 4)"},
        {22, "yardage \"1\": Yardage not 3000 - 7000; raw_score \"1\": Raw Score not 50 - 255; "
             "adjusted_score \"1\": Adjusted Score not 50 - 198; course_rating \"1\": Rating not "
             "50.0 - 90.0; slope \"1\": Slope not 55 - 155; tournament \"x\": not T, Y, yes, 1 or "
             "true (a tournament round), nor N, no, 0, false or empty (not one)"},
        {23, "holds 9 fields where the header names 8 (a field with a comma in it goes in double "
             "quotes)"},
        {24, "tournament \"-1\": not T, Y, yes, 1 or true (a tournament round), nor N, no, 0, "
             "false or empty (not one)"},
        {25, "a field in double quotes goes on after its closing quote with \"x\" (a double quote "
             "inside a field is written twice)"},
    };
    // clang-format on
    const csv_rounds read = read_csv_rounds(text, today);
    // The loop below indexes expected by the number of errors read, so a different count has to
    // end the test here before it runs past the table.
    ASSERT_EQ(read.errors.size(), std::size(expected));
    for (size_t i = 0; i < read.errors.size(); ++i) {
        EXPECT_EQ(read.errors[i].line, expected[i].line);
        // A message about one field names the column as the header wrote it, so here it says
        // course_rating and not rating. Checks between fields, such as an adjusted score of 91
        // over a raw score of 90, name no column.
        EXPECT_EQ(read.errors[i].text, expected[i].text);
    }
    ASSERT_EQ(read.rounds.size(), 1u);
    EXPECT_EQ(round_text(read.rounds[0]), "05/01/24|GOOD|6500|90|88|715|125| ");
}

// Without the needed columns no row can be understood, so one message covers the whole text and
// all missing columns are gathered in it. A file that starts straight with its data is met the
// same way: its first row is taken for the header and lacks all three names. A line end inside a
// quoted name is not passed over like a blank, so "date\nplayed" does not count as date_played.
TEST(csv_rounds, a_header_without_its_columns_is_said_once_for_the_text)
{
    struct header_case {
        const char* text;
        size_t line;
        const char* error;
    };
    // clang-format off
    const header_case cases[] = {
        {"", 0, "holds no rows: its first row names the columns, date, course and "
                "adjusted_score among them"},
        {"\n\nDate;Course\n", 3, "no column adjusted_score (or adjusted_gross_score, ags)"},
        {"2024-05-01,X,88,71.5\n", 1, "no column date (or played_at, date_played); no column "
                                      "course (or course_name); no column adjusted_score (or "
                                      "adjusted_gross_score, ags)"},
        {"date,course,ags,adjusted_score\n", 1, "the columns 3 and 4 both hold the adjusted_score"},
        {"\"date\nplayed\",course\n", 1, "no column date (or played_at, date_played); no column "
                                         "adjusted_score (or adjusted_gross_score, ags)"},
    };
    // clang-format on
    for (const header_case& c : cases) {
        const csv_rounds read = read_csv_rounds(c.text, today);
        // Two missing columns must still make one error, and the lines below read errors[0], so
        // the test stops here if there is none.
        ASSERT_EQ(read.errors.size(), 1u) << c.text;
        EXPECT_EQ(read.errors[0].line, c.line) << c.text;
        EXPECT_EQ(read.errors[0].text, c.error) << c.text;
    }
}

// Characters are counted, not UTF-8 bytes. "THE ROYAL AND ANCIENT " is 22 characters and the
// accented e the 23rd, though it takes two bytes in the file; a limit on bytes would split it.
TEST(csv_rounds, a_long_course_name_is_cut_to_23_characters_with_a_warning)
{
    // The second name has 23 characters and three blanks after them, 26 in all. Losing only
    // trailing blanks is no loss, so it must give no warning.
    const csv_rounds read = read_csv_rounds("date,course,adjusted_score,rating\n"
                                            "2024-05-01,the royal and ancient \xc3\xa9 club,88,70\n"
                                            "2024-05-02,A NAME OF EXACTLY 23 CH   ,88,70\n",
                                            today);
    // A cut name is not an error: both rounds are kept and the loss is only told in the warnings.
    EXPECT_TRUE(read.errors.empty());
    ASSERT_EQ(read.rounds.size(), 2u);
    // Both names fill the field to its last character, so the comparison takes the full length.
    // The accented e is stored as the one byte 0x82.
    EXPECT_EQ(std::string(read.rounds[0].course, course_name_length), "THE ROYAL AND ANCIENT \x82");
    EXPECT_EQ(std::string(read.rounds[1].course, course_name_length), "A NAME OF EXACTLY 23 CH");
    // Exactly one warning shows that the second name, which loses nothing but blanks, was passed
    // in silence.
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0].line, 2u);
    // The warning gives the shortened name back as UTF-8, so the stored byte 0x82 appears again as
    // 0xC3 0xA9.
    EXPECT_EQ(
        read.warnings[0].text,
        "the course name is cut to its first 23 characters, \"THE ROYAL AND ANCIENT \xc3\xa9\"");
}

// The names of computed columns are matched like other header names, so " Handicap Index " and
// "WHS-Index" are passed over, but the match is on the whole name and "Differentials" is reported.
// A field of blanks does not count as content for a column without a name.
TEST(csv_rounds, every_column_not_read_is_named_but_the_computed_ones_of_an_export)
{
    struct unused_case {
        // A std::string and not a char pointer, since some headers are put together at run time
        // from repeated letters.
        std::string text;
        // The messages in the order of the columns in the header; empty where nothing is to be
        // said.
        std::vector<std::string> said;
    };
    // Five letters over the 40 bytes that a message shows of a name. The case after it uses 39
    // letters and two-byte characters: the 40th byte would be the first half of one, so the cut
    // falls back to 39.
    const std::string long_name(45, 'n');
    // clang-format off
    const unused_case cases[] = {
        {"Date,Course,Course Rating,Slope,Score,Adjusted Score,Notes,Par\n2024-05-01,X,70,,,88,,\n",
         {"column Notes is not used", "column Par is not used"}},
        // an export's header: its computed columns are its own, read back in silence
        {"date,course,yardage,raw_score,adjusted_score,rating,slope,tournament,differential,"
         "handicap_index,whs_differential,whs_index\n2024-05-01,X,,,88,70,,,14.2,,,\n",
         {}},
        {"Date,Course,AGS,Rating, Handicap Index ,WHS-Index,Differentials\n2024-05-01,X,88,70\n",
         {"column Differentials is not used"}},
        // a column without a name only when a row holds something in it
        {"date,course,ags,rating,,\n2024-05-01,X,88,70,, \n", {}},
        {"date,course,ags,rating,,\n2024-05-01,X,88,70,,\n2024-05-02,X,88,70,,x\n",
         {"column 6, which has no name, is not used"}},
        // a long name is cut, never inside a UTF-8 character
        {"date,course,ags,rating," + long_name + "\n",
         {"column " + long_name.substr(0, 40) + "... is not used"}},
        {"date,course,ags,rating," + std::string(39, 'n') + "\xc3\xa9\xc3\xa9\n",
         {"column " + std::string(39, 'n') + "... is not used"}},
        // named also when the header lacks a needed column, which they may explain
        {"Date,Course,Adj Score\n", {"column Adj Score is not used"}},
    };
    // clang-format on
    for (const unused_case& c : cases) {
        // Errors are not looked at here, because the last header lacks a needed column on purpose
        // and its unused column has to be named all the same.
        const csv_rounds read = read_csv_rounds(c.text, today);
        std::vector<std::string> said;
        for (const csv_line_message& m : read.unused_columns) {
            // The message is about a column of the whole text and not about a row, so its line is
            // 0.
            EXPECT_EQ(m.line, 0u);
            said.push_back(m.text);
        }
        // The vectors are compared whole, so a message too many fails the case as well as one that
        // is missing.
        EXPECT_EQ(said, c.said) << c.text;
    }
}

// The round trip runs through the real writer and the real reader, so a change to the guard on one
// side alone shows up here. Names that already start with a ' are the delicate ones: "'=A" has to
// be written as "''=A", or it would come back as "=A".
TEST(csv_rounds, a_guarded_course_name_comes_back_as_it_was_written)
{
    std::string text;
    // The header comes from the exporter itself, so the test also shows that the reader knows the
    // names an export uses.
    append_csv_row(text, round_csv_header(), ',');
    // All in capitals, because reading raises letters and a small one would not come back as it
    // was.
    const char* names[] = {"=1+1", "+A", "-1.5", "@SUM(1)", "'A", "'=A", "''", "PLAIN"};
    for (const char* name : names) {
        round_record round = blank_round();
        round.date = pack_date(2024, 5, 1);
        // Only the characters are copied, without the terminator, and the rest of the field stays
        // as blank_round left it. The names have to fit in course_name_length, since the copy does
        // not check.
        std::copy(name, name + std::strlen(name), round.course);
        round.adjusted_score = 88;
        // In tenths, so it is written as 71.2. A round needs a yardage or a rating, and this one
        // has no yardage; without the rating its row would be refused on reading.
        round.rating = 712;
        append_csv_row(text, round_csv_fields(round), ',');
    }
    // The header line is cut off first, so only the rows are compared. Values that were not set
    // come out as empty fields and not as 0: two between the name and the score, and two at the
    // end for slope and tournament.
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "2024-05-01,'=1+1,,,88,71.2,,\n2024-05-01,'+A,,,88,71.2,,\n"
              "2024-05-01,'-1.5,,,88,71.2,,\n2024-05-01,'@SUM(1),,,88,71.2,,\n"
              "2024-05-01,''A,,,88,71.2,,\n2024-05-01,''=A,,,88,71.2,,\n"
              "2024-05-01,''',,,88,71.2,,\n2024-05-01,PLAIN,,,88,71.2,,\n");
    const csv_rounds read = read_csv_rounds(text, today);
    ASSERT_EQ(read.errors.size(), 0u);
    // The loop uses the same index for the rounds and the names, so the counts have to agree
    // before it starts.
    ASSERT_EQ(read.rounds.size(), std::size(names));
    for (size_t i = 0; i < read.rounds.size(); ++i)
        EXPECT_EQ(course_name_utf8(read.rounds[i].course), names[i]);
    // A file typed by hand may hold a guard before a name of its own.
    EXPECT_EQ(read_back("date,course,ags,rating\n2024-05-01,'=a,88,70\n2024-05-01,'a,88,70\n"),
              "05/01/24|=A|0|0|88|700|0| \n05/01/24|'A|0|0|88|700|0| \n");
}

}   // namespace
