// The key reader with its clock, list scrolling, the title line and the
// message line.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using keyboard_test = program_test;

TEST_F(keyboard_test, keys_arrive_upper_cased_and_ins_flips_the_cursor)
{
    keys.push_keys({'a', 'Z', '1', key::f1, key::alt_f10, key::shift_tab, key::ins, key::ins});
    // Function and other special keys come as negative codes, apart from the characters. The two
    // Ins keys are still waiting after these six.
    const int16_t expected[] = {'A', 'Z', '1', -59, -113, -15};
    for (int16_t code : expected)
        EXPECT_EQ(wait_key(), code);
    // Each call takes one Ins and returns. If it read on to the next key, both would be used up
    // here and insert mode would be off again.
    wait_key();
    EXPECT_TRUE(editing.insert_mode);
    EXPECT_EQ(screen.shape, cursor_shape::block);
    wait_key();
    EXPECT_FALSE(editing.insert_mode);
    EXPECT_EQ(screen.shape, cursor_shape::underline);
}

TEST_F(keyboard_test, the_clock_shows_the_time_in_row_1_and_keeps_the_colours)
{
    draw_title();
    // The tick is queued ahead of the key, so wait_key has to update the clock before it returns
    // X.
    keys.push_tick();
    keys.push_key('X');
    wait_key();
    EXPECT_EQ(row_text(1, 73, 80), "10:30:01");
    EXPECT_EQ(row_text(1, 1, 8), "12/22/26");
    EXPECT_EQ(attr_at(73, 1), 0x24);
    EXPECT_EQ(keyboard.clock_text, "10:30:01");
    EXPECT_GE(keys.shows, 2);   // shown again when the second changed
    draw_title();
    EXPECT_EQ(row_text(1, 73, 80), "10:30:01");   // a cleared screen keeps the time
}

TEST_F(keyboard_test, scroll_keys_move_the_list_top_without_bounds)
{
    // A list of 50 with pages of 21 rows; PgUp and PgDn step a page or 20;
    // F10 and Esc leave it where it is.
    struct scroll_case {
        int16_t key;
        int step;
        int top_after;
    };
    // From top 10, PgDn gives 10 + 21 = 31 and PgUp 10 - 21 = -11, so keeping the top in range is
    // left to the caller. End gives 50 - 21 = 29 even with a step of 20, as it goes by the page.
    const scroll_case cases[] = {
        {key::pgdn, 21, 31}, {key::pgup, 21, -11}, {key::end, 21, 29},  {key::home, 21, 0},
        {key::up, 21, 9},    {key::down, 21, 11},  {key::pgdn, 20, 30}, {key::end, 20, 29},
        {key::f10, 21, 10},  {key::esc, 21, 10},
    };
    for (const scroll_case& c : cases) {
        int top = 10;
        // The letter and Enter are passed over: the call returns only at the third key.
        keys.push_keys({'A', key::enter, c.key});
        EXPECT_EQ(scroll_keys(top, 50, 21, c.step), c.key);
        EXPECT_EQ(top, c.top_after) << c.key << " by " << c.step;
    }
}

TEST_F(keyboard_test, the_title_line_names_the_golfer_and_the_file)
{
    // Copies exactly the 23 characters of the name, without the terminating zero.
    std::memcpy(program.golfer_name, "JOHN SMITH             ", 23);
    // Left in row 10 in another colour to show that draw_title clears the rows below the title
    // too.
    put_text(1, 10, "old text", 0, 0x4f);
    draw_title();
    // Columns 73 - 80 are blank here because no tick has set the clock yet.
    EXPECT_EQ(screen_row(1),
              "12/22/26                      T  A  R  V  I  K" + std::string(34, ' '));
    EXPECT_EQ(row_text(2, 1, 23), "JOHN SMITH             ");
    EXPECT_EQ(row_text(2, 65, 80), " FILE: SMITH.TVG");
    EXPECT_EQ(attr_at(80, 2), 0x24);
    EXPECT_EQ(attr_at(1, 3), 0x07);
    EXPECT_EQ(row_text(10, 1, 8), "        ");
    EXPECT_EQ(attr_at(1, 10), 0x07);
}

TEST_F(keyboard_test, messages_write_row_25_and_keep_its_colours)
{
    paint(1, 25, 80, 0x4f);
    // Fills the row so that leftovers would show: the message has 18 characters, and the other 62
    // must turn blank.
    put_text(1, 25, std::string(80, 'x').c_str(), 0, 0);
    show_message("Sex is not M or F.", true);
    EXPECT_EQ(screen_row(25), "Sex is not M or F." + std::string(62, ' '));
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_FALSE(editing.entry_ok);
    EXPECT_EQ(attr_at(40, 25), 0x4f);

    // Set again because the error above cleared it; otherwise the check that a plain message
    // leaves it alone would prove nothing.
    editing.entry_ok = true;
    show_message(std::string(80, 'M'), false);
    EXPECT_EQ(screen_row(25), std::string(80, 'M'));
    EXPECT_TRUE(editing.entry_ok);
    EXPECT_EQ(keys.beeps, 1);

    clear_message();
    EXPECT_EQ(screen_row(25), std::string(80, ' '));
}

TEST_F(keyboard_test, a_field_error_sends_the_cursor_back_to_the_field)
{
    // field_error is given only the column; the row it returns to comes from edit_row.
    editing.edit_row = 7;
    field_error("Slope not 55 - 155", 43);
    EXPECT_EQ(editing.cursor_col, 43);
    EXPECT_EQ(editing.cursor_row, 7);
    EXPECT_FALSE(editing.entry_ok);
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(row_text(25, 1, 18), "Slope not 55 - 155");
}

}   // namespace

namespace {

TEST_F(keyboard_test, ins_keeps_a_hidden_cursor_hidden)
{
    // Ins normally sets a block or underline shape, which would make a hidden cursor visible; only
    // the mode may change.
    set_cursor_shape(cursor_shape::hidden);
    keys.push_key(key::ins);
    wait_key();
    EXPECT_TRUE(editing.insert_mode);
    EXPECT_EQ(screen.shape, cursor_shape::hidden);
}

}   // namespace
