// The command loop: refusals with too few rounds, and the way back to the
// main menu.
#include <gtest/gtest.h>

#include "program/program.h"
#include "test_support.h"

namespace {

using command_loop_test = program_test;

bool was_shown(const headless_backend& keys, const std::string& message)
{
    for (const std::string& shown : keys.messages_shown)
        if (shown == message)
            return true;
    return false;
}

TEST_F(command_loop_test, commands_that_need_rounds_are_refused_without_them)
{
    for (int16_t command :
         {key::f2, key::f3, key::f4, key::f5, key::f8, key::alt_f1, key::alt_f10}) {
        keys.beeps = 0;
        keys.messages_shown.clear();
        keyboard.command_key = key::main_menu;
        keys.push_keys({command, key::f10, key::f10});   // the F10 after the message is dropped
        command_loop();
        EXPECT_EQ(keys.beeps, 1) << command;
        EXPECT_TRUE(was_shown(keys, "No rounds.  Strike a key.")) << command;
        EXPECT_THROW(wait_key(), key_script_ended);
    }
}

TEST_F(command_loop_test, the_effect_of_next_course_and_course_difficulties_need_five_rounds)
{
    for (int i = 0; i < 4; ++i)
        add_round(pack_date(2026, 3, 1 + i), 85, 700);
    for (int16_t command : {key::alt_f1, key::alt_f7}) {
        keys.beeps = 0;
        keys.messages_shown.clear();
        keyboard.command_key = key::main_menu;
        keys.push_keys({command, 'x', key::f10});
        command_loop();
        EXPECT_EQ(keys.beeps, 1) << command;
        EXPECT_TRUE(was_shown(keys, "Not enough rounds.  No handicap.  Strike a key.")) << command;
        EXPECT_EQ(keyboard.command_key, key::f10);
    }
}

TEST_F(command_loop_test, every_course_analysis_key_opens_its_screen)
{
    // With the five rounds the refusals ask for, each ALT-F key runs its
    // screen, which then waits for a key (the script has none left).
    for (int i = 0; i < 5; ++i)
        add_round(pack_date(2026, 3, 1 + i), 85, 700);
    const std::pair<int16_t, const char*> screens[] = {
        {key::alt_f1, "EFFECT OF NEXT COURSE PLAYED"},
        {key::alt_f2, "YOUR BEST ROUNDS"},
        {key::alt_f3, "COURSE PLAYING FREQUENCY"},
        {key::alt_f4, "COURSE LENGTHS"},
        {key::alt_f5, "COURSE RATINGS"},
        {key::alt_f6, "COURSE SLOPES"},
        {key::alt_f7, "COURSE DIFFICULTIES"},
        {key::alt_f8, "OBSTACLE RATINGS"},
        {key::alt_f9, "OBSTACLE RATINGS"},
    };
    for (const auto& [command, title] : screens) {
        keyboard.command_key = command;   // as the menu returns it
        EXPECT_THROW(command_loop(), key_script_ended);
        EXPECT_EQ(keys.beeps, 0) << title;
        EXPECT_NE(screen_row(2).find(title), std::string::npos) << title;
    }
}

TEST_F(command_loop_test, f8_opens_the_whs_index_history_and_returns_to_the_menu)
{
    add_round(pack_date(2026, 3, 1), 85, 700, 113);
    keyboard.command_key = key::f8;   // as the menu returns it
    EXPECT_THROW(command_loop(), key_script_ended);
    EXPECT_NE(screen_row(2).find("WHS INDEX HISTORY"), std::string::npos);
    keys.push_keys({key::f10, key::f10});   // the list, then the menu
    command_loop();
    EXPECT_NE(screen_row(2).find("MAIN MENU"), std::string::npos);
    EXPECT_EQ(keys.beeps, 0);
}

TEST_F(command_loop_test, f10_in_the_main_menu_ends_the_loop_at_once)
{
    keyboard.command_key = key::main_menu;
    keys.push_key(key::f10);
    command_loop();
    EXPECT_EQ(keyboard.command_key, key::f10);
    EXPECT_EQ(keys.beeps, 0);
    EXPECT_THROW(wait_key(), key_script_ended);
}

}   // namespace
