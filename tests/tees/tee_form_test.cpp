// The tee form (Ins and F1 on the list): a tee typed in full and kept, each
// check's refusal with its message and the cursor on its field, a key that
// stands in the table already, Esc with and without its question, ALT-F4
// and the values a new tee of a course played before starts with, and a
// hang-up that keeps a tee that passes and drops one that does not.
#include <csignal>

#include "platform/signals.h"
#include "tee_fixture.h"

namespace {

class tee_form_test : public tee_screen_test {
protected:
    // The form's fields in the order of Tab: the course 0, the tee 1, the
    // gender 2, par 3, the rating's strokes 4 and tenths 5, slope 6,
    // yardage 7, the front nine 8 .. 11, the back nine 12 .. 15, the holes'
    // pars 16 .. 33 and their stroke indexes 34 .. 51.
    struct field_place {
        int col, row;
    };
    static field_place place_of(int field)
    {
        static const field_place firsts[] = {{16, 5}, {16, 6}, {38, 6}, {18, 9},
                                             {24, 9}, {27, 9}, {32, 9}, {38, 9}};
        if (field < 8)
            return firsts[field];
        if (field < 16) {
            const int k = (field - 8) % 4;
            const int cols[] = {18, 24, 27, 32};
            return {cols[k], 10 + (field - 8) / 4};
        }
        if (field < 34)
            return {18 + 3 * (field - 16), 14};
        return {17 + 3 * (field - 34), 15};
    }
    // The keys that clear a field and type `text` into it.
    void set_field(int field, const std::string& text)
    {
        press(key::home);
        press(key::tab, field);
        press(key::del, 23);
        type(text);
    }
    bool cursor_on(int field) const
    {
        const field_place at = place_of(field);
        return screen.cursor_col == at.col && screen.cursor_row == at.row;
    }
};

TEST_F(tee_form_test, a_tee_typed_in_full_is_kept_by_f10)
{
    put_all({tee_of("OAK HOLLOW", "BLUE", 'M')});
    press(key::ins);
    type(full_tee_keys("PINE VALLEY", "BLUE"));
    press(key::f10);
    EXPECT_FALSE(run_list());
    ASSERT_EQ(tee_count(), 2);
    EXPECT_EQ(tee_at(1), full_tee("PINE VALLEY", "BLUE", 'M'));
    EXPECT_TRUE(program.tees.changed);
    EXPECT_EQ(keys.beeps, 0);
    EXPECT_EQ(screen_row(2).substr(32, 16), "COURSES AND TEES");
    EXPECT_EQ(attr_at(1, 5), 0x3f);   // the bar on the tee kept
}

TEST_F(tee_form_test, the_form_opens_with_the_tee_to_change)
{
    put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
    press(key::f1);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(screen_row(2).substr(34, 12), "CHANGE A TEE");
    EXPECT_EQ(trimmed_row(3), "Changing PINE VALLEY BLUE M");
    EXPECT_EQ(row_text(5, 16, 38), "PINE VALLEY            ");
    EXPECT_EQ(row_text(6, 16, 38), "BLUE           Gender M");
    EXPECT_EQ(trimmed_row(9), " 18 holes        72    71.1    129   6820");
    EXPECT_EQ(trimmed_row(10), " Front nine      36    35.6    128");
    EXPECT_EQ(trimmed_row(13),
              " Hole            1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18");
    EXPECT_EQ(trimmed_row(14),
              " Par             4  4  3  5  4  4  3  5  4  4  3  5  4  4  4  3  5  4");
    EXPECT_EQ(trimmed_row(15),
              " Stroke index    7  3 15  1 11  5 17  9 13  8 16  2 12  4 18 10  6 14");
    EXPECT_EQ(attr_at(16, 5), 0x70);   // the fields
    EXPECT_EQ(attr_at(15, 5), 0x1f);
    EXPECT_TRUE(cursor_on(0));
    EXPECT_EQ(screen.shape, cursor_shape::underline);

    // F10 on a tee left as it was changes nothing.
    press(key::f1);
    press(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_FALSE(program.tees.changed);
}

// The keys of the fields, as the round editor's: where the cursor goes and
// what the cells hold after them, on a new tee's form.
TEST_F(tee_form_test, the_fields_take_the_keys_of_the_round_editor)
{
    struct key_case {
        const char* name;
        std::initializer_list<int16_t> codes;
        int col, row;    // the cursor after them
        int shown_row;   // a row of the form and what its columns 16 .. 38 show
        const char* shown;
    };
    using namespace key;
    // clang-format off
    const key_case cases[] = {
        {"typing goes on to the right", {'P', 'I', 'N', 'E'}, 20, 5, 5, "PINE"},
        {"Backspace takes the character left of the cursor", {'P', 'I', 'N', 'E', backspace},
         19, 5, 5, "PIN"},
        {"Del the one under it", {'P', 'I', 'N', 'E', left, left, del}, 18, 5, 5, "PIE"},
        {"Ins types in between", {'P', 'N', 'E', left, left, ins, 'I'}, 18, 5, 5, "PINE"},
        {"Tab to the next field", {'P', tab}, 16, 6, 5, "P"},
        {"Shift-Tab from the first field to the last", {shift_tab}, 68, 15, 5, ""},
        {"Left from a field's first column to the last of the one before", {tab, left},
         38, 5, 5, ""},
        {"Backspace there blanks that column", {tab, 'B', tab, shift_tab, backspace}, 38, 5, 6,
         "B              Gender M"},
        {"a full field goes on to the next", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                                              'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T',
                                              'U', 'V', 'W'}, 16, 6, 5, "ABCDEFGHIJKLMNOPQRSTUVW"},
        {"\".\" after one digit of a rating", {tab, tab, tab, tab, '7', '.', '5'}, 32, 9, 9,
         "         7.5"},
        {"\".\" after two digits", {tab, tab, tab, tab, '7', '1', '.', '2'}, 32, 9, 9,
         "        71.2"},
        {"Up on the first row stays", {up}, 16, 5, 5, ""},
        {"Down to the nearest field below", {tab, tab, tab, down}, 18, 10, 5, ""},
        {"Enter to the first field of the next row", {enter, enter}, 18, 9, 5, ""},
        {"End to the first field of the last row", {end}, 17, 15, 5, ""},
        {"Home back to the course", {end, home}, 16, 5, 5, ""},
    };
    // clang-format on
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        press(key::ins);
        keys.push_keys(c.codes);
        EXPECT_FALSE(run_list());
        EXPECT_EQ(screen.cursor_col, c.col);
        EXPECT_EQ(screen.cursor_row, c.row);
        std::string shown = row_text(c.shown_row, 16, 38);
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, c.shown);
    }
}

// Each check of a tee, from a full tee changed in one field: the message on
// the message line with a beep, the cursor on the field, the table as it was.
TEST_F(tee_form_test, each_check_refuses_with_its_message_on_its_field)
{
    struct check_case {
        int field;
        const char* typed;
        const char* message;
        int cursor_field;
    };
    // clang-format off
    const check_case cases[] = {
        {0, "", "Course name must be present", 0},
        {1, "", "Tee must be present", 1},
        {2, "X", "Gender not M or F", 2},
        {2, "", "Gender not M or F", 2},
        {3, "", "Par must be present", 3},
        {3, "53", "Par not 54 - 80", 3},
        {3, "7X", "Par not 54 - 80", 3},
        {4, "91", "Rating not 50.0 - 90.0", 4},
        {6, "200", "Slope not 55 - 155", 6},
        {7, "999", "Yardage not 1500 - 9999", 7},
        {9, "46", "Front nine rating not 25.0 - 45.0", 9},
        {11, "", "Front nine needs its par, rating and slope, or none of them", 11},
        {12, "35", "Front and back nine pars add up to 71, not par 72", 8},
        {16, "3", "Hole pars add up to 71, not par 72", 16},
        {20, "", "Par of hole 5 missing: give all 18 holes or none", 20},
        {22, "7", "Par of hole 7 not 3 - 6", 22},
        {34 + 8, " 7", "Stroke index 7 stands twice", 34 + 8},
        {34 + 17, "19", "Stroke index of hole 18 not 1 - 18", 34 + 17},
    };
    // clang-format on
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.message);
        program_test::SetUp();
        keys.beeps = 0;
        put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
        press(key::f1);
        set_field(c.field, c.typed);
        press(key::f10);
        EXPECT_FALSE(run_list());
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(keys.beeps, 1);
        EXPECT_TRUE(cursor_on(c.cursor_field)) << screen.cursor_col << ", " << screen.cursor_row;
        EXPECT_EQ(tee_at(0), full_tee("PINE VALLEY", "BLUE", 'M'));
        EXPECT_FALSE(program.tees.changed);
    }
}

// A nine's pars against its holes: the front adds up to 37 while the 18
// still make 72.
TEST_F(tee_form_test, the_pars_of_a_nine_add_up_to_its_par)
{
    put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
    press(key::f1);
    set_field(16, "5");
    set_field(25, "3");
    press(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), "Hole pars 1 - 9 add up to 37, not front nine par 36");
    EXPECT_TRUE(cursor_on(16));
}

TEST_F(tee_form_test, a_key_in_the_table_already_is_refused)
{
    const char refusal[] = "PINE VALLEY BLUE M is already in the table";
    put_all({tee_of("PINE VALLEY", "BLUE", 'M'), tee_of("PINE VALLEY", "WHITE", 'M')});
    press(key::ins);
    type("PINE VALLEY\tBLUE\t\t72711129");
    press(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), refusal);
    EXPECT_TRUE(cursor_on(0));

    // A change that moves a tee onto another's key, from the WHITE tee.
    press(key::down);
    press(key::f1);
    set_field(1, "BLUE");
    press(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), refusal);
    EXPECT_EQ(tee_count(), 2);
    EXPECT_FALSE(program.tees.changed);

    // Onto a key of its own it moves: the WHITE tee is GOLD now.
    press(key::down);
    press(key::f1);
    set_field(1, "GOLD");
    press(key::f10);
    press(key::f10);
    EXPECT_TRUE(run_list());
    ASSERT_EQ(tee_count(), 2);
    EXPECT_EQ(tee_key_text(tee_at(0)), "PINE VALLEY BLUE M");
    EXPECT_EQ(tee_key_text(tee_at(1)), "PINE VALLEY GOLD M");
    EXPECT_TRUE(program.tees.changed);
}

TEST_F(tee_form_test, esc_asks_only_when_a_field_changed)
{
    const char question[] = "Leave without keeping this tee? (Y/N)";
    press(key::ins);
    press(key::tab);
    press(key::esc);   // nothing typed: back at once
    EXPECT_FALSE(run_list());
    EXPECT_EQ(screen_row(2).substr(32, 16), "COURSES AND TEES");
    EXPECT_FALSE(was_shown(question));

    press(key::ins);
    type("PINE VALLEY\tBLUE\t\t72711129");
    press(key::esc);
    press('N');   // stays, with all that was typed
    press(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_TRUE(was_shown(question));
    ASSERT_EQ(tee_count(), 1);

    press(key::f1);
    set_field(6, "130");
    press(key::esc);
    press('Y');
    EXPECT_FALSE(run_list());
    EXPECT_EQ(screen_row(2).substr(32, 16), "COURSES AND TEES");
    EXPECT_EQ(tee_at(0).eighteen.slope, 129);
}

// The rounds on file: PINE VALLEY twice (the last at 71.4, slope 131 and
// 6,700 yards) and PINEHURST after them.
class tee_form_course_test : public tee_form_test {
protected:
    void SetUp() override
    {
        tee_form_test::SetUp();
        add_round(pack_date(2026, 5, 1), 90, 709, 127, 6600, "PINE VALLEY");
        add_round(pack_date(2026, 5, 8), 88, 714, 131, 6700, "PINE VALLEY");
        add_round(pack_date(2026, 5, 15), 92, 0, 0, 6200, "PINEHURST");
    }
};

TEST_F(tee_form_course_test, alt_f4_takes_the_course_and_a_new_tee_starts_from_its_last_round)
{
    struct search_case {
        const char* keyed;
        const char* course;    // the course field after it
        const char* numbers;   // row 9, the 18 holes' numbers
        const char* message;
    };
    // clang-format off
    const search_case cases[] = {
        {"PINE V", "PINE VALLEY", " 18 holes              71.4    131   6700", ""},
        // The newest round of PINE is PINEHURST's, which has no rating or slope.
        {"PINE", "PINEHURST", " 18 holes                .           6200", ""},
        {"OAK", "", " 18 holes                .", "No course on file matching OAK"},
    };
    // clang-format on
    for (const search_case& c : cases) {
        SCOPED_TRACE(c.keyed);
        SetUp();
        press(key::ins);
        press(key::alt_f4);
        type(std::string(c.keyed) + "\r");
        EXPECT_FALSE(run_list());
        EXPECT_EQ(row_text(5, 16, 38), (c.course + std::string(23, ' ')).substr(0, 23));
        EXPECT_EQ(trimmed_row(9), c.numbers);
        EXPECT_EQ(message(), c.message);
        EXPECT_TRUE(cursor_on(c.course[0] != '\0' ? 1 : 0));
    }
}

// A course typed starts the new tee as ALT-F4 does once the cursor leaves
// it, without writing over what was typed; a tee changed keeps its values.
TEST_F(tee_form_course_test, a_course_typed_starts_what_is_still_blank)
{
    press(key::ins);
    press(key::tab, 6);
    type("128");
    press(key::home);
    type("PINE VALLEY\t");
    EXPECT_FALSE(run_list());
    EXPECT_EQ(trimmed_row(9), " 18 holes              71.4    128   6700");

    SetUp();
    tee_record tee = tee_of("OAK HOLLOW", "BLUE", 'M');
    put_all({tee});
    press(key::f1);
    press(key::del, 23);
    type("PINE VALLEY\t");
    EXPECT_FALSE(run_list());
    EXPECT_EQ(trimmed_row(9), " 18 holes        72    71.1    129");
}

TEST_F(tee_form_test, a_hang_up_keeps_a_tee_that_passes_and_drops_one_that_does_not)
{
    struct hang_up_case {
        const char* name;
        std::string typed;   // into a new tee's form
        bool kept;
    };
    const hang_up_case cases[] = {
        {"a tee typed in full", full_tee_keys("PINE VALLEY", "BLUE"), true},
        {"a tee without its slope", "PINE VALLEY\tBLUE\t\t72711", false},
        {"a tee of a key on file", "OAK HOLLOW\tBLUE\t\t72711129", false},
        {"nothing typed", "", false},
    };
    for (const hang_up_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        put_all({tee_of("OAK HOLLOW", "BLUE", 'M')});
        press(key::ins);
        type(c.typed);
        keys.push_signal(SIGHUP);
        EXPECT_THROW(tees::courses_and_tees(program.tees, program.rounds_on_file(),
                                            program.rounds_on_file_to_change()),
                     run_interrupted);
        forget_ending_signal();
        EXPECT_EQ(tee_count(), c.kept ? 2 : 1);
        EXPECT_EQ(program.tees.changed, c.kept);
        if (c.kept) {
            EXPECT_EQ(tee_at(1), full_tee("PINE VALLEY", "BLUE", 'M'));
        }
    }
}

// A change at a hang-up: kept when it passes, the tee as it was otherwise.
TEST_F(tee_form_test, a_hang_up_in_a_change_keeps_it_only_when_it_passes)
{
    for (const char* slope : {"131", "200"}) {
        SCOPED_TRACE(slope);
        program_test::SetUp();
        put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
        press(key::f1);
        set_field(6, slope);
        keys.push_signal(SIGHUP);
        EXPECT_THROW(tees::courses_and_tees(program.tees, program.rounds_on_file(),
                                            program.rounds_on_file_to_change()),
                     run_interrupted);
        forget_ending_signal();
        ASSERT_EQ(tee_count(), 1);
        EXPECT_EQ(tee_at(0).eighteen.slope, std::string(slope) == "131" ? 131 : 129);
    }
}

}   // namespace
