// Field entry through key scripts: the readers with their ranges and
// messages, the tournament flag, insert and overtype, Del and Backspace, and
// the cursor moves between fields, rows and pages.
#include <cstring>

#include "editor_fixture.h"
#include "program/program.h"

namespace {

// Field numbers of a list row (Tab presses from column 1) and first columns.
constexpr int date_f = 0, yardage_f = 4, raw_f = 5, adjusted_f = 6, rating_f = 7, slope_f = 9,
              tournament_f = 10;
// Indexed by field number. The date has three entries (month, day, year) and the rating two, 47
// for the whole part and 50 for the tenth, which is why the slope is field 9 and not 8.
const int first_col[] = {1, 4, 7, 10, 34, 39, 43, 47, 50, 52, 56};

// The upper end is the current date that the tests run under by default; a test that sets another
// date must spell out its own message.
const char illegal_date[] = "Illegal Date, must be 01/01/85 to 12/22/26";

// Gives the stored number in the units of the record: the rating in tenths, so 71.5 is 715, and
// the date packed. The course and the tournament flag are not numbers and give -1.
int stored_value(int field, const round_record& round)
{
    switch (field) {
    case date_f: return round.date;
    case yardage_f: return round.yardage;
    case raw_f: return round.raw_score;
    case adjusted_f: return round.adjusted_score;
    case rating_f: return round.rating;
    case slope_f: return round.slope;
    default: return -1;
    }
}

// Test names from the cases' own names.
template <typename T>
std::string case_name(const ::testing::TestParamInfo<T>& case_info)
{
    // GoogleTest accepts just letters, digits and underscores here and wants each name once within
    // a suite, so the name members of the case tables must keep to that.
    return case_info.param.name;
}

class field_test : public editor_test {
protected:
    // One round on row 4: 03/21/91 PINE VALLEY 6200, no raw score, 88,
    // 71.5, 125, no tournament flag.
    const round_record& add_base_round(char tournament = ' ')
    {
        // The second argument is the adjusted score; the raw score is left out.
        return add_round(pack_date(1991, 3, 21), 88, 715, 125, 6200, "PINE VALLEY", tournament);
    }
    // Counts from column 1, so the cursor must be there when these keys are read. The editor opens
    // in that column on the last round.
    void to_field(int field) { press(key::tab, field); }
};

// A field overtyped on the base round and the row left with Enter: either
// the value is stored, or the message names the field and nothing is stored.
struct reader_case {
    int field;
    const char* text;
    const char* message;   // empty when the value is accepted
    int stored;            // the value stored when accepted
    const char* shown;     // the field's cells after a refusal
};
// Shows the field and the typed text when a case fails, as these suites have no names for their
// cases.
std::ostream& operator<<(std::ostream& out, const reader_case& c)
{
    return out << "field " << c.field << " typed '" << c.text << "'";
}

class field_reader_test : public field_test, public ::testing::WithParamInterface<reader_case> {};

// Enter leaves the row, and leaving it is what reads the cells back and checks them. With a single
// round there is no next row, so a refusal is told from an acceptance by the message, the beep and
// the cursor's return to the field.
TEST_P(field_reader_test, the_row_is_read_back_and_checked)
{
    const reader_case& c = GetParam();
    // A copy, so that the comparison after the run is with the values from before it.
    const round_record before = add_base_round();
    to_field(c.field);
    type(c.text);
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), c.message);
    // An empty message marks a case that is accepted; the checks further down are for refusals.
    if (std::strlen(c.message) == 0) {
        EXPECT_EQ(stored_value(c.field, round_at(0)), c.stored);
        EXPECT_EQ(keys.beeps, 0);
        return;
    }
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(cursor_col(), first_col[c.field]);
    EXPECT_EQ(cursor_row(), 4);
    EXPECT_EQ(stored_value(c.field, round_at(0)), stored_value(c.field, before));
    // The length of the expected text sets how many cells are compared: 8 for a date with its
    // slashes, 4 for a rating with its point. The refused text must still be on the screen for
    // correction.
    const int width = static_cast<int>(std::strlen(c.shown));
    EXPECT_EQ(row_text(4, first_col[c.field], first_col[c.field] + width - 1), c.shown);
}

// Zero is accepted although it lies below 3000, and is stored as 0. The limit 3000 itself passes
// and 7001 fails. The letter O in 65O0 and the blank inside "6 50" lead to a refusal too.
INSTANTIATE_TEST_SUITE_P(
    yardage, field_reader_test,
    ::testing::Values(reader_case{yardage_f, "0000", "", 0, ""},
                      reader_case{yardage_f, "6 50", "Yardage not 3000 - 7000", 0, "6 50"},
                      reader_case{yardage_f, " 650", "Yardage not 3000 - 7000", 0, " 650"},
                      reader_case{yardage_f, "6500", "", 6500, ""},
                      reader_case{yardage_f, "3000", "", 3000, ""},
                      reader_case{yardage_f, "7001", "Yardage not 3000 - 7000", 0, "7001"},
                      reader_case{yardage_f, "65O0", "Yardage not 3000 - 7000", 0, "65O0"}));

// The texts fill all three cells, since a shorter one would leave old digits behind. A number may
// stand at the left, as in "88 ". Unlike the yardage, a raw score of 0 is refused. The two scores
// have different upper limits: 255 is a valid raw score, while 199 is already too high for the
// adjusted one.
INSTANTIATE_TEST_SUITE_P(
    scores, field_reader_test,
    ::testing::Values(reader_case{raw_f, "  0", "Raw Score not 50 - 255", 0, "  0"},
                      reader_case{raw_f, " 49", "Raw Score not 50 - 255", 0, " 49"},
                      reader_case{raw_f, "255", "", 255, ""}, reader_case{raw_f, "88 ", "", 88, ""},
                      reader_case{adjusted_f, "198", "", 198, ""},
                      reader_case{adjusted_f, "199", "Adjusted Score not 50 - 198", 0, "199"},
                      reader_case{adjusted_f, " 5 ", "Adjusted Score not 50 - 198", 0, " 5 "},
                      reader_case{slope_f, " 54", "Slope not 55 - 155", 0, " 54"},
                      reader_case{slope_f, "155", "", 155, ""},
                      reader_case{slope_f, "156", "Slope not 55 - 155", 0, "156"}));

INSTANTIATE_TEST_SUITE_P(
    rating, field_reader_test,
    ::testing::Values(reader_case{rating_f, " 75", "Rating not 50.0 - 90.0", 0, " 7.5"},
                      reader_case{rating_f, "900", "", 900, ""},
                      reader_case{rating_f, "901", "Rating not 50.0 - 90.0", 0, "90.1"},
                      reader_case{rating_f, "72 ", "", 720, ""},
                      reader_case{rating_f, "500", "", 500, ""},
                      reader_case{rating_f, "7-5", "Rating not 50.0 - 90.0", 0, "7-.5"}));

// Six characters fill month, day and year across the slashes. Of the two-digit years, 85 and 99
// are stored as 1985 and 1999, and 00, 05 and 26 as 2000, 2005 and 2026. So 02/29/00 is a leap day
// and 02/29/01 is not. Both ends of the range are accepted, 01/01/85 and 12/22/26, and the day
// after the latter is refused. A leading blank in a part is fine, as in " 1 105", but a blank year
// is not.
INSTANTIATE_TEST_SUITE_P(
    date, field_reader_test,
    ::testing::Values(reader_case{date_f, "022988", "", pack_date(1988, 2, 29), ""},
                      reader_case{date_f, "022989", illegal_date, 0, "02/29/89"},
                      reader_case{date_f, "043190", illegal_date, 0, "04/31/90"},
                      reader_case{date_f, "043090", "", pack_date(1990, 4, 30), ""},
                      reader_case{date_f, "130190", illegal_date, 0, "13/01/90"},
                      reader_case{date_f, "003190", illegal_date, 0, "00/31/90"},
                      reader_case{date_f, "123184", illegal_date, 0, "12/31/84"},
                      reader_case{date_f, "010185", "", pack_date(1985, 1, 1), ""},
                      reader_case{date_f, "123199", "", pack_date(1999, 12, 31), ""},
                      reader_case{date_f, "1A0190", illegal_date, 0, "1A/01/90"},
                      reader_case{date_f, "122326", illegal_date, 0, "12/23/26"},
                      reader_case{date_f, "022900", "", pack_date(2000, 2, 29), ""},
                      reader_case{date_f, "022901", illegal_date, 0, "02/29/01"},
                      reader_case{date_f, "122226", "", pack_date(2026, 12, 22), ""},
                      reader_case{date_f, " 1 105", "", pack_date(2005, 1, 1), ""},
                      reader_case{date_f, "1225  ", illegal_date, 0, "12/25/  "}));

TEST_F(field_test, a_date_before_today_is_accepted_when_today_has_the_sign_bit)
{
    // The packed value for 2050 must still count as later than the one for 2026. If it compared as
    // a negative number, 12/22/26 would look later than today and be refused.
    set_dates_of_today(2050, 1, 1);
    add_base_round();
    type("122226");
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(round_at(0).date, pack_date(2026, 12, 22));
}

// The typed date is one day past the current date set here. The end of the range in the message
// moves with that date, while 01/01/85 stays.
TEST_F(field_test, the_illegal_date_message_names_today)
{
    set_dates_of_today(1991, 12, 21);
    add_base_round();
    type("122291");
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Illegal Date, must be 01/01/85 to 12/21/91");
}

// What a key typed into the tournament column shows and stores; the row is
// checked at once and the cursor goes to column 1 of the next row.
struct flag_case {
    char before, typed, after;
};
std::ostream& operator<<(std::ostream& out, const flag_case& c)
{
    return out << "'" << c.typed << "' typed";
}

class field_tournament_test : public field_test, public ::testing::WithParamInterface<flag_case> {};

TEST_P(field_tournament_test, the_flag_is_t_or_blank)
{
    add_base_round(GetParam().before);
    // A second round gives the cursor a row to go to. The editor opens on this last round, so Up
    // is needed to reach the round under test.
    add_base_round();
    press(key::up);
    to_field(tournament_f);
    // No Enter follows: a character typed in the last column is enough to leave the row and store
    // the flag.
    type(std::string(1, GetParam().typed));
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(get_char(56, 4), GetParam().after);
    EXPECT_EQ(round_at(0).tournament, GetParam().after);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 5);
}

// The letter x and the digit 1 also become T, so the field holds a mark and not the character
// typed. A blank takes an existing T away.
INSTANTIATE_TEST_SUITE_P(editor, field_tournament_test,
                         ::testing::Values(flag_case{' ', 'T', 'T'}, flag_case{' ', 't', 'T'},
                                           flag_case{' ', 'x', 'T'}, flag_case{' ', '1', 'T'},
                                           flag_case{'T', ' ', ' '}));

// Keys on the base round and the text of one field afterwards.
struct edit_case {
    // Also becomes the test's name through case_name.
    const char* name;
    // Plain characters stand in this list as their own key codes, next to the codes from key.
    std::vector<int16_t> keys;
    // The columns of row 4 that are compared with text.
    int first, last;
    const char* text;
    int col;   // the cursor afterwards
};
std::ostream& operator<<(std::ostream& out, const edit_case& c)
{
    return out << c.name;
}

class field_edit_test : public field_test, public ::testing::WithParamInterface<edit_case> {};

TEST_P(field_edit_test, the_field_reads)
{
    add_base_round();
    for (int16_t code : GetParam().keys)
        press(code);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(4, GetParam().first, GetParam().last), GetParam().text);
    EXPECT_EQ(cursor_col(), GetParam().col);
    EXPECT_EQ(cursor_row(), 4);
    // None of the cases leaves the row, so the edit is still waiting on the screen and has not
    // been checked or stored.
    EXPECT_TRUE(editor::state.row_changed);
}

// Short names for the key tables below, here and again before the movement cases.
constexpr int16_t tab = key::tab, ins = key::ins, right = key::right;

INSTANTIATE_TEST_SUITE_P(
    editor, field_edit_test,
    ::testing::Values(edit_case{"overtype", {tab, tab, tab, tab, '7'}, 34, 37, "7200", 35},
                      edit_case{"insert_pushes_the_last_character_out",
                                {ins, tab, tab, tab, tab, '7'},
                                34,
                                37,
                                "7620",
                                35},
                      edit_case{"insert_in_the_last_column_replaces",
                                {ins, tab, tab, tab, tab, right, right, right, '9'},
                                34,
                                37,
                                "6209",
                                39},
                      edit_case{"insert_into_the_course",
                                {ins, tab, tab, tab, 'X'},
                                10,
                                32,
                                "XPINE VALLEY           ",
                                11},
                      edit_case{"del_closes_up_the_field",
                                {tab, tab, tab, key::del},
                                10,
                                32,
                                "INE VALLEY             ",
                                10},
                      edit_case{"del_in_the_last_column",
                                {tab, tab, tab, tab, right, right, right, key::del},
                                34,
                                37,
                                "620 ",
                                37},
                      edit_case{"backspace_inside_a_field",
                                {tab, tab, tab, right, right, key::backspace},
                                10,
                                32,
                                "PNE VALLEY             ",
                                11},
                      edit_case{"backspace_in_a_first_column_blanks_the_field_before",
                                {tab, tab, tab, key::backspace},
                                1,
                                8,
                                "03/21/9 ",
                                8}),
    case_name<edit_case>);

TEST_F(field_test, ins_turns_insert_mode_on_with_a_block_cursor)
{
    add_base_round();
    press(key::ins);
    EXPECT_FALSE(run_editor());
    // Insert mode is kept in editing, apart from the editor's own state.
    EXPECT_TRUE(editing.insert_mode);
    EXPECT_EQ(screen.shape, cursor_shape::block);
}

// There is no row above, so the cursor goes to the flag of the same row. The T stays, and the row
// does not count as changed.
TEST_F(field_test, backspace_in_column_1_at_the_top_of_the_list_changes_nothing)
{
    add_base_round('T');
    press(key::backspace);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(cursor_col(), 56);
    EXPECT_EQ(cursor_row(), 4);
    EXPECT_EQ(get_char(56, 4), 'T');
    EXPECT_FALSE(editor::state.row_changed);
}

// The cursor starts on the second round, row 5, and crosses to column 56 of row 4, where the T is
// blanked. F10 then leaves that row, which stores the blank in round 0.
TEST_F(field_test, backspace_in_column_1_blanks_the_flag_of_the_row_above)
{
    add_base_round('T');
    add_base_round();
    press(key::backspace);
    press(key::f10);
    EXPECT_TRUE(run_editor());
    EXPECT_EQ(get_char(56, 4), ' ');
    EXPECT_EQ(round_at(0).tournament, ' ');
}

// Cursor moves from the place the editor opens on (column 1 of the last
// round) on a list of some rounds.
struct move_case {
    const char* name;
    int rounds;
    std::vector<int16_t> keys;
    // The cursor's place when the keys are used up, and the index of the round shown on row 4.
    int col, row, list_top;
};
std::ostream& operator<<(std::ostream& out, const move_case& c)
{
    return out << c.name;
}

class editor_movement_test : public editor_test, public ::testing::WithParamInterface<move_case> {};

TEST_P(editor_movement_test, the_cursor_lands)
{
    add_rounds(GetParam().rounds);
    for (int16_t code : GetParam().keys)
        press(code);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(cursor_col(), GetParam().col);
    EXPECT_EQ(cursor_row(), GetParam().row);
    EXPECT_EQ(editor::state.list_top, GetParam().list_top);
}

// The round brackets matter: they ask for n copies of the code, where braces would mean a list of
// two keys. A negative n would turn into a huge size.
std::vector<int16_t> times(int16_t code, int n)
{
    return std::vector<int16_t>(static_cast<size_t>(n), code);
}

// Joins two key lists. Both come by value, so the caller's lists stay as they are and calls can be
// nested.
std::vector<int16_t> then(std::vector<int16_t> keys, std::vector<int16_t> more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

constexpr int16_t up = key::up, down = key::down, left = key::left, enter = key::enter;

// With 3 rounds the editor opens on row 6, with 30 on row 24 and list_top 9. PgUp and PgDn move
// the list by 20 of its 21 rows, so one round stays in view: from the top, PgDn gives list_top 20.
// Near an end the move is cut short, as from 9 to 0. Left and Right step over the slashes and the
// point. Shift-Tab goes to the field before even from the middle of a field, from column 12 to 7.
INSTANTIATE_TEST_SUITE_P(
    editor, editor_movement_test,
    ::testing::Values(
        move_case{"right", 3, {right}, 2, 6, 0},
        move_case{"right_from_a_last_column_to_the_next_field", 3, {right, right}, 4, 6, 0},
        move_case{"tab_to_the_course", 3, {tab, tab, tab}, 10, 6, 0},
        move_case{"tab_to_the_flag", 3, times(tab, 10), 56, 6, 0},
        move_case{"tab_from_the_flag_of_the_last_round", 3, times(tab, 11), 1, 6, 0},
        move_case{"tab_from_the_flag_to_the_next_row", 3, then({up}, times(tab, 11)), 1, 6, 0},
        move_case{"left_from_the_month", 3, {left}, 56, 5, 0},
        move_case{"left_from_a_first_column", 3, {tab, left}, 2, 6, 0},
        move_case{"left_over_the_point", 3, then(times(tab, 8), {left}), 48, 6, 0},
        move_case{"shift_tab_to_the_previous_field",
                  3,
                  {tab, tab, tab, right, right, key::shift_tab},
                  7,
                  6,
                  0},
        move_case{"shift_tab_from_the_month", 3, {right, key::shift_tab}, 56, 5, 0},
        move_case{"up", 3, {up}, 1, 5, 0},
        move_case{"up_on_the_first_round", 3, times(up, 5), 1, 4, 0},
        move_case{"down_on_the_last_round", 3, {tab, down}, 4, 6, 0},
        move_case{"down_keeps_the_column", 3, {up, up, tab, down}, 4, 5, 0},
        move_case{"enter_on_the_last_round", 3, {tab, enter}, 1, 6, 0},
        move_case{"enter_to_the_next_row", 3, {up, tab, enter}, 1, 6, 0},
        move_case{"end_on_a_short_list", 3, {up, up, key::end}, 1, 6, 0},
        move_case{"pgup", 50, {key::pgup}, 1, 4, 9},
        move_case{"pgup_at_the_top", 30, {key::pgup}, 1, 4, 0},
        move_case{"home", 30, {key::home}, 1, 4, 0},
        move_case{"home_then_pgdn", 50, {key::home, key::pgdn}, 1, 24, 20},
        move_case{"home_then_end", 30, {key::home, key::end}, 1, 24, 9},
        move_case{"up_to_row_4", 30, times(up, 20), 1, 4, 9},
        move_case{"up_past_row_4_scrolls", 30, times(up, 21), 1, 4, 8},
        move_case{"down_past_row_24_scrolls", 30, then({key::home}, times(down, 21)), 1, 24, 1},
        move_case{"down_on_the_last_page", 30, {down}, 1, 24, 9},
        move_case{"right_from_the_flag_on_row_24_scrolls", 30,
                  then(then({key::home}, times(down, 20)), then(times(tab, 10), {right})), 1, 24,
                  1}),
    case_name<move_case>);

}   // namespace

namespace {

// A typed "/" in the date and "." in the rating go on to the part after the
// separator; elsewhere they are characters like any other.
struct separator_case {
    const char* name;
    // A field number as in first_col; the course, 3, has no constant of its own.
    int field;   // where the typing starts
    const char* text;
    int first, last;   // the cells looked at
    const char* shown;
    int col;   // the cursor after the typing
};

class separator_test : public field_test, public ::testing::WithParamInterface<separator_case> {};

// The row is not left, so the cells show what the typing alone did, before any check of the
// values.
TEST_P(separator_test, typed_separators_go_on_to_the_next_part)
{
    const separator_case& c = GetParam();
    add_base_round();
    to_field(c.field);
    type(c.text);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(4, c.first, c.last), c.shown);
    EXPECT_EQ(cursor_col(), c.col);
}

// In "12/1/26" the month is full and the cursor already at the day when the first slash comes, so
// that slash changes nothing. The second comes after one digit: the day becomes 01 and the cursor
// goes to the year. The rating works alike, with 7 moved to the right before the point. A point
// typed first keeps the old 71. In "12/21/2/" the last slash is ignored and the 1 of the old year
// 91 remains, giving 21.
INSTANTIATE_TEST_SUITE_P(
    separators, separator_test,
    ::testing::Values(
        separator_case{"date_with_one_digit_day", date_f, "12/1/26", 1, 8, "12/01/26", 10},
        separator_case{"date_with_one_digit_month_and_day", date_f, "1/5/26", 1, 8, "01/05/26", 10},
        separator_case{"date_typed_as_digits", date_f, "122126", 1, 8, "12/21/26", 10},
        separator_case{"slash_in_the_year_is_no_character", date_f, "12/21/2/", 1, 8, "12/21/21",
                       8},
        separator_case{"rating_with_its_point", rating_f, "71.3", 47, 54, "71.3 125", 52},
        separator_case{"rating_with_one_whole_digit", rating_f, "7.5", 47, 50, " 7.5", 52},
        separator_case{"point_at_the_start_of_the_rating", rating_f, ".3", 47, 50, "71.3", 52},
        separator_case{"point_in_a_course_name", 3, "ST. A/B", 10, 20, "ST. A/BLLEY", 17},
        separator_case{"point_in_the_slope", slope_f, "1.", 52, 54, "1.5", 54}),
    case_name<separator_case>);

TEST_F(field_test, a_date_and_rating_typed_with_separators_are_stored)
{
    add_base_round();
    type("12/1/26");
    // The full date leaves the cursor in the course field, number 3, so four Tabs reach the
    // rating, number 7.
    press(key::tab, 4);
    type("71.3");
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(round_at(0).date, pack_date(2026, 12, 1));
    EXPECT_EQ(round_at(0).rating, 713);
    // The rating's last digit moves the cursor on to the slope, and Enter is pressed there; the
    // slope must come through unchanged.
    EXPECT_EQ(round_at(0).slope, 125);
}

}   // namespace
