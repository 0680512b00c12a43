// The list of the tees (F11): its frame and rows with the golfer's course
// handicap, the bar's moves and the scroll, Del with its question, and a
// table the start found wrong, which is shown and never changed.
#include <cstdio>

#include "tee_fixture.h"

namespace {

using tee_list_test = tee_screen_test;

const uint8_t bar_colours = 0x3f;

TEST_F(tee_list_test, no_tees_says_how_they_come_in)
{
    std::memcpy(program.golfer_name, "JO SMITH", 8);
    press(key::f10);
    EXPECT_TRUE(run_list());
    EXPECT_EQ(screen_row(2), "JO SMITH" + std::string(24, ' ') + "COURSES AND TEES" +
                                 std::string(17, ' ') + "FILE: SMITH.TVG");
    EXPECT_EQ(trimmed_row(3),
              "COURSE NAME             TEE          M/F PAR RATE SLOPE YARDS COURSE HANDICAP");
    EXPECT_EQ(trimmed_row(4), "No tees yet. Ins adds one; tarvik --import-tees brings a table in.");
    EXPECT_EQ(trimmed_row(24), "Enter=Handicaps  Ins=Add  F1=Change  Del=Delete  F10=Exit");
    EXPECT_EQ(attr_at(1, 3), 0x1c);
    EXPECT_EQ(attr_at(1, 4), 0x1f);   // no bar without a tee
    EXPECT_EQ(attr_at(80, 23), 0x1f);
    EXPECT_EQ(attr_at(1, 24), 0x24);
    EXPECT_EQ(attr_at(1, 25), 0x4f);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(screen.shape, cursor_shape::hidden);
}

// Each tee with its course handicap for the present WHS index, on every
// tee whatever its gender; F10 and Esc both go back.
TEST_F(tee_list_test, the_rows_give_each_tee_and_the_course_handicap_on_it)
{
    add_scores_for_whs_index(277);
    tee_record short_tee = tee_of("PINE VALLEY", "RED", 'F');
    short_tee.eighteen = {70, 687, 118};
    put_all({full_tee("PINE VALLEY", "BLUE", 'M'), short_tee});
    press(key::esc);
    EXPECT_TRUE(run_list());
    EXPECT_EQ(trimmed_row(4),
              "PINE VALLEY             BLUE          M   72 71.1   129  6820        31");
    EXPECT_EQ(trimmed_row(5),
              "PINE VALLEY             RED           F   70 68.7   118              28");
    EXPECT_EQ(trimmed_row(6), "");
    EXPECT_EQ(attr_at(1, 4), bar_colours);   // the first tee, when the list opens
    EXPECT_EQ(attr_at(80, 4), bar_colours);
    EXPECT_EQ(attr_at(1, 5), 0x1f);
}

TEST_F(tee_list_test, the_course_handicap_is_written_as_the_whs_writes_it)
{
    struct index_case {
        const char* name;
        int index;   // tenths; 1000: no index
        const char* handicap;
    };
    const index_case cases[] = {
        {"a plus index gives a plus handicap", -23, "+4"},
        {"an index of 0.0 on a tee rated below its par", 0, "+1"},
        {"no index: blank", 1000, "  "},
    };
    for (const index_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        if (c.index != 1000)
            add_scores_for_whs_index(c.index);
        put_all({tee_of("PINE VALLEY", "BLUE", 'M')});
        press(key::f10);
        EXPECT_TRUE(run_list());
        EXPECT_EQ(row_text(4, 70, 71), c.handicap);
    }
}

// 45 tees, COURSE 00 .. COURSE 44: where the bar stands and which tee row 4
// shows after the keys.
TEST_F(tee_list_test, the_bar_moves_and_the_list_scrolls_with_it)
{
    struct move_case {
        const char* name;
        std::initializer_list<int16_t> codes;
        int bar_row, top;
    };
    using namespace key;
    // clang-format off
    const move_case cases[] = {
        {"as it opens", {}, 4, 0},
        {"Down three times", {down, down, down}, 7, 0},
        {"down to the last row", {down, down, down, down, down, down, down, down, down, down,
                                  down, down, down, down, down, down, down, down, down}, 23, 0},
        {"a row past it scrolls", {down, down, down, down, down, down, down, down, down, down,
                                   down, down, down, down, down, down, down, down, down, down},
         23, 1},
        {"Up at the first tee", {up}, 4, 0},
        {"PgDn turns the page", {pgdn}, 4, 20},
        {"PgDn to the end", {pgdn, pgdn, pgdn}, 23, 25},
        {"End", {end}, 23, 25},
        {"End, then Up off the top row", {end, up, up, up, up, up, up, up, up, up, up, up, up,
                                          up, up, up, up, up, up, up, up}, 4, 24},
        {"PgUp from the end", {end, pgup}, 23, 5},
        {"Home", {end, home}, 4, 0},
        {"PgUp at the start", {down, pgup}, 4, 0},
    };
    // clang-format on
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        for (int i = 0; i < 45; ++i) {
            char course[16];
            std::snprintf(course, sizeof course, "COURSE %02d", i);
            put(tee_of(course, "BLUE", 'M'));
        }
        keys.push_keys(c.codes);
        EXPECT_FALSE(run_list());
        char top_course[16];
        std::snprintf(top_course, sizeof top_course, "COURSE %02d", c.top);
        EXPECT_EQ(row_text(4, 1, 9), top_course);
        for (int row = 4; row <= 23; ++row)
            EXPECT_EQ(attr_at(40, row) == bar_colours, row == c.bar_row) << "row " << row;
    }
}

TEST_F(tee_list_test, del_asks_and_deletes_only_on_y)
{
    put_all({tee_of("A", "BLUE", 'M'), tee_of("B", "BLUE", 'M'), tee_of("C", "BLUE", 'M')});
    press(key::down);
    press(key::del);
    press('N');
    press(key::del);
    press(key::esc);   // as N
    EXPECT_FALSE(run_list());
    EXPECT_EQ(tee_count(), 3);
    EXPECT_FALSE(program.tees.changed);
    EXPECT_TRUE(was_shown("Delete B BLUE M? (Y/N)"));
    EXPECT_EQ(message(), "");

    keys.messages_shown.clear();
    press(key::down);
    press(key::del);
    press('X');   // neither: the question stays
    press('Y');
    press(key::f10);
    EXPECT_TRUE(run_list());
    ASSERT_EQ(tee_count(), 2);
    EXPECT_EQ(tee_key_text(tee_at(1)), "C BLUE M");
    EXPECT_TRUE(program.tees.changed);
    EXPECT_EQ(row_text(5, 1, 1), "C");
    EXPECT_EQ(attr_at(1, 5), bar_colours);   // on the tee after the one deleted
}

// A table the start found wrong shows with its message; Ins, F1 and Del
// refuse and change nothing; its tees' handicaps are still shown.
TEST_F(tee_list_test, a_read_only_table_refuses_every_change)
{
    put_all({tee_of("PINE VALLEY", "BLUE", 'M')});
    program.tees.state = tee_file_state::read_only;
    program.tees.message = "SMITH.TVC line 4: slope 200 is not 55 - 155; tees read-only";
    const char refusal[] = "SMITH.TVC is read-only in this run";
    for (int16_t code : {key::ins, key::f1, key::del}) {
        SCOPED_TRACE(code);
        keys.beeps = 0;
        press(code);
        EXPECT_FALSE(run_list());
        EXPECT_EQ(screen_row(2).substr(32, 16), "COURSES AND TEES");   // no form was opened
        EXPECT_EQ(message(), refusal);
        EXPECT_EQ(keys.beeps, 1);
    }
    press(key::ins);
    press(key::down);   // a key after a refusal brings the table's message back
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), program.tees.message);
    press(key::enter);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(screen_row(2).substr(33, 13), "TEE HANDICAPS");
    EXPECT_EQ(tee_count(), 1);
    EXPECT_FALSE(program.tees.changed);
}

TEST_F(tee_list_test, a_table_not_shown_says_why_and_offers_no_ins)
{
    program.tees.state = tee_file_state::newer;
    program.tees.message = "SMITH.TVC is of a newer TARVIK (format 2); its tees are not shown";
    program.tee_path = "/home/jo/golf/JONES.TVC";   // the file's name, without its folder
    press(key::ins);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(trimmed_row(4), "");
    EXPECT_EQ(message(), "JONES.TVC is read-only in this run");
    EXPECT_TRUE(was_shown(program.tees.message));
}

}   // namespace

namespace {

// A course name with a letter of the code page ("CAFÉ", É the byte 0x90) is
// asked about on the message line in the code page's byte, as the list shows
// it, not in the bytes of its UTF-8 spelling.
TEST_F(tee_list_test, the_delete_question_names_a_code_page_letter_as_the_list_shows_it)
{
    put_all({tee_of("CAF\x90", "BLUE", 'M')});
    press(key::del);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(row_text(4, 1, 4), "CAF\x90");
    EXPECT_EQ(message(), "Delete CAF\x90 BLUE M? (Y/N)");
}

}   // namespace
