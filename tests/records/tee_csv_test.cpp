// The tee table as text: every check of a row refused with its line and the
// column as the header names it, the header's columns in any order and
// spelling, the file NAME.TVC with its format line (newer, foreign, a bad
// line that leaves the table read-only), and the written text read back as
// the same tees, sorted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/csv.h"
#include "records/tee_csv.h"
#include "test_support.h"

namespace {

using changes = std::vector<std::pair<const char*, const char*>>;

// The fields of a tee that passes every check, by column.
std::map<std::string, std::string> good_fields()
{
    // The values have to agree with one another, because the reader adds them up: front_par 36 and
    // back_par 36 make par 72. Changing one of them alone can get every row built from this map
    // refused.
    std::map<std::string, std::string> fields = {
        {"course", "Pine Valley"}, {"tee", "Blue"},
        {"gender", "M"},           {"par", "72"},
        {"course_rating", "71.1"}, {"slope", "129"},
        {"yardage", "6500"},       {"front_par", "36"},
        {"front_rating", "35.3"},  {"front_slope", "121"},
        {"back_par", "36"},        {"back_rating", "35.8"},
        {"back_slope", "125"},
    };
    // Holes 1 to 9 add up to 36 and holes 10 to 18 to 36, in step with front_par, back_par and
    // par. The sums in the expected refusals come from these numbers: par_1 raised from 4 to 5
    // gives 73 for the course and 37 for the front.
    const int pars[] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4};
    // Each of 1 to 18 stands here once, the odd numbers on the front nine. Hole 2 has 3, so a 3
    // given to hole 9 is refused as a repeat of stroke_index_2.
    const int indexes[] = {7, 3, 15, 1, 11, 5, 17, 13, 9, 8, 2, 16, 4, 12, 6, 18, 14, 10};
    for (int hole = 0; hole < 18; ++hole) {
        fields["par_" + std::to_string(hole + 1)] = std::to_string(pars[hole]);
        fields["stroke_index_" + std::to_string(hole + 1)] = std::to_string(indexes[hole]);
    }
    return fields;
}

// Takes the good fields, puts the changes over them and lays them out in the order of
// tee_csv_header(), so a test names a column and needs no position. A change to "" empties the
// field; the column itself stays in the row.
std::vector<std::string> row_of(const changes& changed)
{
    std::map<std::string, std::string> fields = good_fields();
    // at() throws for a column that good_fields() does not hold, so a misspelt name fails the test
    // instead of adding a key that no row would show.
    for (const auto& [column, value] : changed)
        fields.at(column) = value;
    std::vector<std::string> row;
    for (const std::string& column : tee_csv_header())
        row.push_back(fields.at(column));
    return row;
}

// An import's text: the header of the 49 columns, then a row for each list
// of changes to the good tee.
std::string table(const std::vector<changes>& rows)
{
    std::string text;
    append_csv_row(text, tee_csv_header(), ',');
    for (const changes& changed : rows)
        append_csv_row(text, row_of(changed), ',');
    return text;
}

// Each message as "LINE: text".
std::vector<std::string> said(const std::vector<csv_line_message>& messages)
{
    std::vector<std::string> lines;
    for (const csv_line_message& m : messages)
        lines.push_back(std::to_string(m.line) + ": " + m.text);
    return lines;
}

TEST(tee_csv, a_good_row_gives_its_tee)
{
    const tee_csv_reading read = read_tee_csv(table({{}}));
    // The text after << is evaluated only when the check fails, and then errors has a first
    // element, so errors[0] is not read from an empty vector.
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].text;
    ASSERT_EQ(read.tees.size(), 1u);
    const tee_record& tee = read.tees[0];
    // The course is a field of fixed width, filled up with blanks and in capitals, so it is read
    // by its length: 11 characters of name and 12 blanks make 23. The tee name compares without
    // such filling.
    EXPECT_EQ(std::string(tee.course, course_name_length), "PINE VALLEY            ");
    EXPECT_EQ(tee.tee, "BLUE");
    EXPECT_EQ(tee.gender, 'M');
    // Ratings are kept as whole tenths: 71.1 is 711, and further down 35.3 is 353.
    EXPECT_EQ(tee.eighteen, (tee_rating{72, 711, 129}));
    EXPECT_EQ(tee.yardage, 6500);
    EXPECT_EQ(tee.front_nine, (tee_rating{36, 353, 121}));
    EXPECT_EQ(tee.back_nine, (tee_rating{36, 358, 125}));
    EXPECT_EQ(tee.hole_pars, (hole_numbers{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4}));
    EXPECT_EQ(tee.stroke_indexes,
              (hole_numbers{7, 3, 15, 1, 11, 5, 17, 13, 9, 8, 2, 16, 4, 12, 6, 18, 14, 10}));
    EXPECT_EQ(read.lines, std::vector<size_t>{2});
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_TRUE(read.unused_columns.empty());
}

// One row with one or more faults gives one message: the faults joined by "; ", after the row's
// line. The good row before it has to come through untouched.
TEST(tee_csv, every_check_refuses_its_row_with_the_line)
{
    struct check_case {
        changes changed;
        const char* message;
    };
    // The cases fix where one check gives way to another. 90.1 is a rating out of range, while
    // 71.25 and 71,2 are no rating of one decimal, the comma being refused where commas part the
    // fields. With par 53 the front nine is emptied whole, which is allowed, so only par and par_1
    // are named. Lowering par_9 to 4 and raising par_10 to 5 keeps the total at 72, so just the
    // nines disagree, 35 and 37. Back_par 37 is wrong twice: against par, 36 + 37 = 73, and
    // against its holes, which make 36.
    const check_case cases[] = {
        {{{"course", ""}}, "course is missing"},
        {{{"course", "Caf\xe2\x82\xac"}},
         "course holds \"\xe2\x82\xac\" (U+20AC), which TARVIK cannot store"},
        {{{"tee", "  "}}, "tee is missing"},
        {{{"tee", "Championships"}}, "tee \"Championships\" is longer than 12 characters"},
        {{{"tee", "Blue\xe2\x82\xac"}},
         "tee holds \"\xe2\x82\xac\" (U+20AC), which TARVIK cannot store"},
        {{{"gender", ""}}, "gender is missing"},
        {{{"gender", "male"}}, "gender \"male\" is not M or F"},
        {{{"par", ""}}, "par is missing"},
        {{{"par", "53"},
          {"front_par", ""},
          {"front_rating", ""},
          {"front_slope", ""},
          {"par_1", ""}},
         "par 53 is not 54 - 80; par_1 is missing: a tee has the par of all 18 holes or none"},
        {{{"par", "7 2"}}, "par \"7 2\" is not 54 - 80"},
        {{{"course_rating", ""}}, "course_rating is missing"},
        {{{"course_rating", "90.1"}}, "course_rating 90.1 is not 50.0 - 90.0"},
        {{{"course_rating", "71.25"}},
         "course_rating 71.25 is not a rating of one decimal, 50.0 - 90.0"},
        {{{"course_rating", "71,2"}},
         "course_rating 71,2 is not a rating of one decimal, 50.0 - 90.0"},
        {{{"slope", "200"}}, "slope 200 is not 55 - 155"},
        {{{"slope", "-5"}}, "slope -5 is not 55 - 155"},
        {{{"slope", ""}}, "slope is missing"},
        {{{"yardage", "1499"}}, "yardage 1499 is not 1500 - 9999"},
        {{{"yardage", "10000"}}, "yardage 10000 is not 1500 - 9999"},
        {{{"front_par", "41"}}, "front_par 41 is not 27 - 40"},
        {{{"front_rating", "45.1"}}, "front_rating 45.1 is not 25.0 - 45.0"},
        {{{"back_slope", "54"}}, "back_slope 54 is not 55 - 155"},
        {{{"front_slope", ""}},
         "front_slope is missing: a nine has its par, rating and slope or none"},
        {{{"back_rating", ""}, {"back_slope", ""}},
         "back_rating and back_slope are missing: a nine has its par, rating and slope or none"},
        {{{"back_par", "37"}},
         "front_par 36 and back_par 37 add up to 73, not par 72; "
         "par_10 to par_18 add up to 36, not back_par 37"},
        {{{"par_7", "7"}}, "par_7 7 is not 3 - 6"},
        {{{"par_5", ""}}, "par_5 is missing: a tee has the par of all 18 holes or none"},
        {{{"par_1", "5"}},
         "par_1 to par_18 add up to 73, not par 72; par_1 to par_9 add up to 37, not front_par 36"},
        {{{"par_9", "4"}, {"par_10", "5"}},
         "par_1 to par_9 add up to 35, not front_par 36; "
         "par_10 to par_18 add up to 37, not back_par 36"},
        {{{"stroke_index_3", "19"}}, "stroke_index_3 19 is not 1 - 18"},
        {{{"stroke_index_3", "0"}}, "stroke_index_3 0 is not 1 - 18"},
        {{{"stroke_index_9", "3"}},
         "stroke_index_9 3 is also stroke_index_2: each of 1 - 18 is the stroke index of one hole"},
        {{{"stroke_index_18", ""}},
         "stroke_index_18 is missing: a tee has the stroke index of all 18 holes or none"},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.message);
        const tee_csv_reading read = read_tee_csv(table({{}, c.changed}));
        EXPECT_EQ(said(read.errors), std::vector<std::string>{std::string("3: ") + c.message});
        EXPECT_EQ(read.tees.size(), 1u);   // the good row on line 2
    }
}

// Seventeen of the eighteen stroke indexes are emptied, and the message stays short: it names the
// first and counts the other 16.
TEST(tee_csv, holes_given_in_part_are_named_by_the_first_missing)
{
    changes changed;
    // The changes hold bare pointers into these strings, so the vector needs a name and has to
    // outlive the call to table(). Pointers into a temporary header would dangle.
    const std::vector<std::string> names = tee_csv_header();
    // The header has 13 columns of the tee, then 18 pars, then 18 stroke indexes, counted from 0.
    // stroke_index_1 is therefore at 31 and hole 2 at 30 + 2 = 32. A column added before these
    // shifts the sum.
    for (int hole = 2; hole <= 18; ++hole)
        changed.push_back({names[static_cast<size_t>(30 + hole)].c_str(), ""});
    const tee_csv_reading read = read_tee_csv(table({changed}));
    EXPECT_EQ(said(read.errors),
              std::vector<std::string>{"2: stroke_index_2 and 16 more are missing: a tee has the "
                                       "stroke index of all 18 holes or none"});
}

// Only the six needed columns have to be there. A front_par column with an empty field gives no
// front nine, just as no column at all does; the lower case f is taken as F.
TEST(tee_csv, the_optional_columns_may_be_left_out_or_empty)
{
    const tee_csv_reading read = read_tee_csv("Course,Tee,Gender,Par,Rating,Slope,front_par\n"
                                              "Oak Hill,White,f,70,69.5,118,\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].text;
    ASSERT_EQ(read.tees.size(), 1u);
    // The whole record is compared, so a part that the text does not give, such as yardage or a
    // nine, must be left as tee_of() leaves it.
    tee_record expected = tee_of("OAK HILL", "WHITE", 'F');
    expected.eighteen = {70, 695, 118};
    EXPECT_EQ(read.tees[0], expected);
}

TEST(tee_csv, a_row_with_more_fields_than_the_header)
{
    std::string text = table({{}});
    // Put in before the closing line break, the text becomes a 50th field of the last row and not
    // a row of its own.
    text.insert(text.size() - 1, ",extra");
    EXPECT_EQ(said(read_tee_csv(text).errors),
              std::vector<std::string>{"2: holds 50 fields where the header names 49 (a field "
                                       "with a comma in it goes in double quotes)"});
}

// Names match without regard to case or to a blank, hyphen or underscore between words, but the
// message repeats the header's own spelling: Front Slope, not front_slope. Front par and rating
// are given here, so the empty slope leaves the nine in part.
TEST(tee_csv, columns_are_named_in_messages_as_the_header_names_them)
{
    // Another order, other spellings, the other names of the columns.
    const std::string text = "Front Slope;COURSE NAME;Tee-Name;gender;PAR;Rating;Slope Rating;"
                             "front_par;Front_Rating\n"
                             ";pine valley;blue;m;72;71,1;129;36;35,3\n";
    const tee_csv_reading read = read_tee_csv(text);
    EXPECT_EQ(said(read.errors),
              std::vector<std::string>{
                  "2: Front Slope is missing: a nine has its par, rating and slope or none"});
}

TEST(tee_csv, a_missing_needed_column_is_said_once_at_line_1)
{
    const tee_csv_reading read = read_tee_csv("course,tee,par,rating\nA,B,72,71.1\nC,D,72,71.1\n");
    EXPECT_EQ(said(read.errors),
              std::vector<std::string>{"1: no column gender; no column slope (or slope_rating)"});
    EXPECT_TRUE(read.tees.empty());
    EXPECT_EQ(said(read_tee_csv("course,tee,gender,par,rating,slope,Rating\n").errors),
              std::vector<std::string>{"1: the columns 5 and 7 both hold the course_rating"});
    EXPECT_EQ(said(read_tee_csv("\n \n").errors),
              std::vector<std::string>{"0: holds no rows: its first row names the columns, "
                                       "course, tee, gender, par, course_rating and slope among "
                                       "them"});
}

TEST(tee_csv, a_key_that_stands_twice_is_refused_at_its_second_line)
{
    const tee_csv_reading read =
        read_tee_csv(table({{}, {{"tee", "Red"}}, {{"course", "PINE VALLEY "}, {"tee", "blue"}}}));
    EXPECT_EQ(said(read.errors),
              std::vector<std::string>{"4: PINE VALLEY BLUE M stands on line 2 already"});
    ASSERT_EQ(read.tees.size(), 2u);
    EXPECT_EQ(read.lines, (std::vector<size_t>{2, 3}));
    // Another gender is another tee.
    EXPECT_TRUE(read_tee_csv(table({{}, {{"gender", "F"}}})).errors.empty());
}

TEST(tee_csv, unused_and_computed_columns_and_a_cut_course_name)
{
    // Four columns are added to the 49: Notes is column 50, the two computed ones 51 and 52, and
    // the one without a name 53. The computed columns, which the export writes, are passed over
    // without a word. A cut name is a warning, so the tee is still taken.
    std::string text = table({{{"course", "Pine Valley Golf Club of New Jersey"}}});
    const size_t header_end = text.find('\n');
    text.insert(header_end, ",Notes,course_handicap_exact,Course Handicap,");
    text.insert(text.size() - 1, ",windy,30.72,31,x");
    const tee_csv_reading read = read_tee_csv(text);
    EXPECT_TRUE(read.errors.empty());
    EXPECT_EQ(said(read.unused_columns),
              (std::vector<std::string>{"0: column Notes is not used",
                                        "0: column 53, which has no name, is not used"}));
    EXPECT_EQ(said(read.warnings),
              std::vector<std::string>{"2: the course name is cut to its first 23 characters, "
                                       "\"PINE VALLEY GOLF CLUB O\""});
    ASSERT_EQ(read.tees.size(), 1u);
}

TEST(tee_csv, semicolons_with_decimal_commas_a_byte_order_mark_and_crlf)
{
    // The byte order mark is a literal of its own because a hex escape runs on over hex digits:
    // followed directly by the c of course, \xBF would become another, too large number. With
    // semicolons between the fields 72,4 is the rating 724 in tenths, and the quoted comma stays
    // in the name.
    const tee_csv_reading read = read_tee_csv("\xEF\xBB\xBF"
                                              "course;tee;gender;par;course_rating;slope;"
                                              "front_par;front_rating;front_slope\r\n"
                                              "\"Hill, The\";Gold;M;71;72,4;131;35;35,9;128\r\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].text;
    ASSERT_EQ(read.tees.size(), 1u);
    tee_record expected = tee_of("HILL, THE", "GOLD", 'M');
    expected.eighteen = {71, 724, 131};
    expected.front_nine = tee_rating{35, 359, 128};
    EXPECT_EQ(read.tees[0], expected);
}

// Tees of every kind the file holds: names the guard marks, code page
// letters, a comma and a quote, nines alone, holes alone.
std::vector<tee_record> varied_tees()
{
    // The names hold bytes of the code page, such as \x94 for an o with two dots, since records
    // keep one byte a character. Leading blanks belong to a name and have to survive the file.
    tee_record plain = tee_of("PINE VALLEY", "BLUE", 'M');
    tee_record formula = tee_of("=SUM(A1)", "-1", 'F');
    tee_record marked = tee_of("'QUOTED", "@HOME", 'M');
    tee_record letters = tee_of("  K\x94LN \xab", "\x90T\x82", 'F');
    tee_record quoted = tee_of("PEBBLE, THE \"OLD\"", "BLUE, OLD", 'M');
    plain.yardage = 6500;
    plain.front_nine = tee_rating{36, 353, 121};
    plain.back_nine = tee_rating{36, 358, 125};
    plain.hole_pars = hole_numbers{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4};
    plain.stroke_indexes =
        hole_numbers{7, 3, 15, 1, 11, 5, 17, 13, 9, 8, 2, 16, 4, 12, 6, 18, 14, 10};
    formula.back_nine = tee_rating{36, 358, 125};
    letters.stroke_indexes = plain.stroke_indexes;
    quoted.hole_pars = plain.hole_pars;
    // The courses are not in byte order here, so a writer that kept the order it was given would
    // show up in the tests.
    return {letters, quoted, plain, formula, marked};
}

TEST(tee_file, written_and_read_back_exactly)
{
    const std::vector<tee_record> tees = varied_tees();
    // The tees go in unsorted and come back sorted, so the reading is compared with a sorted copy.
    // Writing that reading again must give the same bytes.
    const std::string text = tee_file_text(tees);
    EXPECT_EQ(text.substr(0, 14), "TARVIK TEES 1\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const tee_file_reading read = read_tee_file(text, "SMITH.TVC");
    EXPECT_EQ(read.state, tee_file_state::fine);
    EXPECT_EQ(read.message, "");
    std::vector<tee_record> sorted = tees;
    sort_tees(sorted);
    EXPECT_EQ(read.tees, sorted);
    EXPECT_EQ(tee_file_text(read.tees), text);
    // The export's rows read back by an import as the same tees.
    const tee_csv_reading imported = read_tee_csv(tee_export_text(tees, [](const tee_record&) {
        return tee_handicap_fields{"1.50", "2"};
    }));
    // The handicap values are the same for every tee and do not matter: the import knows both
    // computed columns and skips them, so they are not listed as unused either.
    EXPECT_TRUE(imported.errors.empty() && imported.unused_columns.empty());
    EXPECT_EQ(imported.tees, sorted);
}

TEST(tee_file, rows_as_the_export_writes_them)
{
    const std::string text = tee_file_text(varied_tees());
    // Gives the row that starts with this text, without its line break. The search begins with
    // "\n", which finds a row only at the start of a line and works for each row because the
    // format line stands before them all. With no such row it gives "", and the comparison fails.
    const auto row_of_course = [&](const std::string& start) {
        const size_t at = text.find("\n" + start);
        return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    // A field that starts with =, -, @ or an apostrophe gets an apostrophe in front, which keeps a
    // spreadsheet from taking it as a formula. The name's own apostrophe is doubled for the same
    // reason of reading back: one is taken off again. The commas at the end stand for empty
    // columns, 36 for the holes; 'QUOTED has 6 fields filled, so 49 - 6 = 43.
    EXPECT_EQ(row_of_course("'=SUM"),
              "'=SUM(A1),'-1,F,72,71.1,129,,,,,36,35.8,125" + std::string(36, ','));
    EXPECT_EQ(row_of_course("''QUOTED"), "''QUOTED,'@HOME,M,72,71.1,129" + std::string(43, ','));
    EXPECT_EQ(row_of_course("\"PEBBLE"),
              "\"PEBBLE, THE \"\"OLD\"\"\",\"BLUE, OLD\",M,72,71.1,129,,,,,,,,"
              "4,4,3,5,4,4,3,4,5,4,5,3,4,4,4,3,5,4" +
                  std::string(18, ','));
    // The file is UTF-8, so the code page byte \x94 is written as \xc3\xb6 and \xab as \xc2\xbd.
    // After the slope come 7 + 18 empty fields, which take 26 commas up to the first stroke index.
    EXPECT_EQ(row_of_course("  K"), "  K\xc3\xb6LN \xc2\xbd,\xc3\x89T\xc3\xa9,F,72,71.1,129" +
                                        std::string(26, ',') +
                                        "7,3,15,1,11,5,17,13,9,8,2,16,4,12,6,18,14,10");
}

TEST(tee_file, with_no_tees_it_is_its_two_first_lines)
{
    const std::string text = tee_file_text({});
    std::string expected = "TARVIK TEES 1\ncourse,tee,gender,par,course_rating,slope,yardage,"
                           "front_par,front_rating,front_slope,back_par,back_rating,back_slope";
    for (const char* kind : {"par_", "stroke_index_"})
        for (int hole = 1; hole <= 18; ++hole)
            expected += "," + std::string(kind) + std::to_string(hole);
    EXPECT_EQ(text, expected + "\n");
    // A header without rows is a sound, empty file. A format line without a header is not: that
    // one is read-only.
    const tee_file_reading read = read_tee_file(text, "SMITH.TVC");
    EXPECT_EQ(read.state, tee_file_state::fine);
    EXPECT_TRUE(read.tees.empty());
}

// Mark, line ends, column order, blank line and lower case are all put right by one reading and
// writing, with no fault reported. Rows are ordered by course and then by tee: Black goes before
// White though it was typed last.
TEST(tee_file, a_hand_edited_file_is_read_and_written_sorted)
{
    const std::string edited = "\xEF\xBB\xBFTARVIK TEES 1\r\n"
                               "slope,par,course_rating,gender,tee,course\r\n"
                               "\r\n"
                               "118,70,69.5,f,white,Oak Hill\r\n"
                               "129,72,71.1,M,Blue,pine valley\r\n"
                               "125,72,70.4,F,Red,Pine Valley\r\n"
                               "131,72,72.6,M,Black,Oak Hill\r\n";
    const tee_file_reading read = read_tee_file(edited, "SMITH.TVC");
    ASSERT_EQ(read.state, tee_file_state::fine) << read.message;
    const std::string rest = std::string(36, ',') + "\n";
    const std::string written = tee_file_text(read.tees);
    // The format line is 14 characters long, so the search from 14 finds the end of the header
    // row, and the text after it is the tees.
    EXPECT_EQ(written.substr(written.find('\n', 14) + 1),
              "OAK HILL,BLACK,M,72,72.6,131,,,,,,," + rest + "OAK HILL,WHITE,F,70,69.5,118,,,,,,," +
                  rest + "PINE VALLEY,BLUE,M,72,71.1,129,,,,,,," + rest +
                  "PINE VALLEY,RED,F,72,70.4,125,,,,,,," + rest);
}

// The rows are good in the cases that have them, so the first line alone decides. The number is
// read whole, 17 as well as 2. A table with no format line, which an import takes, is foreign
// here.
TEST(tee_file, newer_and_foreign_first_lines_give_no_tees)
{
    struct file_case {
        std::string text;
        tee_file_state state;
        const char* message;
    };
    const std::string rows = table({{}});
    const file_case cases[] = {
        {"TARVIK TEES 2\n" + rows, tee_file_state::newer,
         "SMITH.TVC is of a newer TARVIK (format 2); its tees are not shown"},
        {"TARVIK TEES 17\r\n" + rows, tee_file_state::newer,
         "SMITH.TVC is of a newer TARVIK (format 17); its tees are not shown"},
        {rows, tee_file_state::foreign, "SMITH.TVC is not a TARVIK tee file"},
        {"TARVIK TEES x\n" + rows, tee_file_state::foreign, "SMITH.TVC is not a TARVIK tee file"},
        {"", tee_file_state::foreign, "SMITH.TVC is not a TARVIK tee file"},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.message);
        const tee_file_reading read = read_tee_file(c.text, "SMITH.TVC");
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.message, c.message);
        EXPECT_TRUE(read.tees.empty());
    }
}

TEST(tee_file, a_bad_line_keeps_the_others_read_only)
{
    struct file_case {
        std::string text;
        size_t tees;
        const char* message;
    };
    const std::string header = table({});
    const file_case cases[] = {
        // The first fault of the file, its lines counted from the format line.
        {"TARVIK TEES 1\n" + table({{},
                                    {{"tee", "Red"}, {"slope", "200"}, {"par", "90"}},
                                    {{"tee", "White"}, {"par", "30"}},
                                    {{"tee", "Gold"}}}),
         2, "SMITH.TVC line 4: par 90 is not 54 - 80; tees read-only"},
        {"TARVIK TEES 1\n" + table({{{"slope", "200"}}, {{"tee", "Red"}}}), 1,
         "SMITH.TVC line 3: slope 200 is not 55 - 155; tees read-only"},
        {"TARVIK TEES 1\n" + table({{}, {{"tee", "blue"}}}), 1,
         "SMITH.TVC line 4: PINE VALLEY BLUE M stands on line 3 already; tees read-only"},
        // What would be lost by writing it back: a column not used, a name cut.
        {"TARVIK TEES 1\nnotes," + header.substr(0, header.size() - 1) + "\n," +
             table({{}}).substr(header.size()),
         1, "SMITH.TVC line 2: column notes is not used; tees read-only"},
        {"TARVIK TEES 1\n" + table({{}, {{"course", "Pine Valley Golf Club of New Jersey"}}}), 2,
         "SMITH.TVC line 4: the course name is cut to its first 23 characters, \"PINE VALLEY GOLF "
         "CLUB O\"; tees read-only"},
        // A damaged header or text.
        {"TARVIK TEES 1\n", 0, "SMITH.TVC line 2: the header row is missing; tees read-only"},
        {"TARVIK TEES 1\r\ncourse,tee\r\n", 0,
         "SMITH.TVC line 2: no column gender; no column par; no column course_rating (or "
         "rating); no column slope (or slope_rating); tees read-only"},
        {"TARVIK TEES 1\n" + table({{}, {{"tee", "Red"}}}) + "\"OAK,", 2,
         "SMITH.TVC line 5: the double quote that opens a field here is never closed; tees "
         "read-only"},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.message);
        const tee_file_reading read = read_tee_file(c.text, "SMITH.TVC");
        EXPECT_EQ(read.state, tee_file_state::read_only);
        EXPECT_EQ(read.message, c.message);
        // Unlike a newer or foreign file, a read-only one still gives the tees that could be read.
        EXPECT_EQ(read.tees.size(), c.tees);
    }
}

TEST(tee_csv, an_import_of_a_tee_file_counts_its_lines_from_the_format_line)
{
    const std::string file = tee_file_text(varied_tees());
    const tee_csv_reading read = read_tee_csv(file);
    EXPECT_TRUE(read.errors.empty());
    EXPECT_EQ(read.tees.size(), 5u);
    EXPECT_EQ(read.lines, (std::vector<size_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(said(read_tee_csv("TARVIK TEES 1\n" + table({{{"slope", "200"}}})).errors),
              std::vector<std::string>{"3: slope 200 is not 55 - 155"});
    EXPECT_EQ(said(read_tee_csv("TARVIK TEES 2\n" + table({{}})).errors),
              std::vector<std::string>{
                  "1: a tee file of a newer TARVIK (format 2), which this one does not read"});
}

TEST(tee_csv, the_export_adds_the_computed_columns_of_each_tee)
{
    const std::vector<tee_record> tees = {tee_of("PINE", "RED", 'F'), tee_of("OAK", "BLUE", 'M')};
    // The function is asked per tee and answers by the tee itself, not by its place, because the
    // export sorts: OAK comes out first though PINE was given first.
    const std::string text = tee_export_text(tees, [](const tee_record& tee) {
        return tee.tee == "RED" ? tee_handicap_fields{"-3.53", "-4"} : tee_handicap_fields{};
    });
    const std::string header = table({});
    // The export has no format line. OAK's 45 commas are 43 empty tee columns and 2 empty computed
    // ones. The computed -3.53 and -4 are written bare, where a tee named -1 gets an apostrophe.
    EXPECT_EQ(text, header.substr(0, header.size() - 1) +
                        ",course_handicap_exact,course_handicap\n"
                        "OAK,BLUE,M,72,71.1,129" +
                        std::string(45, ',') + "\nPINE,RED,F,72,71.1,129" + std::string(43, ',') +
                        ",-3.53,-4\n");
    EXPECT_EQ(tee_key_text(tees[0]), "PINE RED F");
}

}   // namespace
