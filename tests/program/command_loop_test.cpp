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
    for (int16_t command : {key::f2, key::f3, key::f4, key::f5, key::alt_f1, key::alt_f10}) {
        keys.beeps = 0;
        keys.messages_shown.clear();
        program.command_key = key::main_menu;
        keys.push_keys({command, key::f10, key::f10});   // the F10 after the message is dropped
        command_loop();
        EXPECT_EQ(keys.beeps, 1) << command;
        EXPECT_TRUE(was_shown(keys, "No rounds.  Strike a key.")) << command;
        EXPECT_THROW(wait_key(), key_script_ended);
    }
}

TEST_F(command_loop_test, the_effect_of_next_course_needs_five_rounds)
{
    for (int i = 0; i < 4; ++i)
        add_round(pack_date(2026, 3, 1 + i), 85, 700);
    program.command_key = key::main_menu;
    keys.push_keys({key::alt_f1, 'x', key::f10});
    command_loop();
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_TRUE(was_shown(keys, "Not enough rounds.  No handicap.  Strike a key."));
    EXPECT_EQ(program.command_key, key::f10);
}

TEST_F(command_loop_test, f10_in_the_main_menu_ends_the_loop_at_once)
{
    program.command_key = key::main_menu;
    keys.push_key(key::f10);
    command_loop();
    EXPECT_EQ(program.command_key, key::f10);
    EXPECT_EQ(keys.beeps, 0);
    EXPECT_THROW(wait_key(), key_script_ended);
}

}  // namespace
