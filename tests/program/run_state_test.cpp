// The run's state is reset as a whole: nothing of one run (or test case)
// reaches the next, whichever part of the program left it.
#include <gtest/gtest.h>

#include "editor/round_editor.h"
#include "menu/main_menu.h"
#include "program/program.h"
#include "test_support.h"
#include "viewer/text_file.h"

namespace {

using run_state_test = program_test;

void draw_nothing(const std::string&, const std::string&) {}

TEST_F(run_state_test, a_reset_keeps_nothing_of_the_run_before)
{
    add_round(pack_date(2026, 5, 1), 85, 700);
    put_text(1, 10, "LEFT OVER", 0, 0x4f);
    keys.push_key(key::ins);
    wait_key();   // insert mode on, the clock's texts noted
    set_canvas_clock(draw_nothing);
    std::memcpy(editor::state.search_text, "OAK", 4);
    editor::state.found_round = 0;
    menu::set_main_menu_notice("Not saved: the disk is full.");
    text_files[help_file].line_count = 40;

    reset_run_state();

    EXPECT_EQ(program.round_count, 0);
    EXPECT_TRUE(program.golfer_path.empty());
    EXPECT_EQ(screen_row(10), std::string(80, ' '));
    EXPECT_EQ(get_attr(1, 10), 0x07);
    EXPECT_FALSE(editing.insert_mode);
    EXPECT_TRUE(keyboard.clock_text.empty());
    EXPECT_EQ(keyboard.canvas_clock, nullptr);
    EXPECT_STREQ(editor::state.search_text, "");
    EXPECT_EQ(editor::state.found_round, -1);
    EXPECT_TRUE(menu::main_menu_notice.empty());
    EXPECT_EQ(text_files[help_file].line_count, 0);
}

}   // namespace
