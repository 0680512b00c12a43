// The command loop: every command of the main menu runs its screen, the
// refusals with too few rounds, and the way back to the main menu.
#include <gtest/gtest.h>

#include "program/program.h"
#include "test_support.h"
#include "viewer/text_file.h"

namespace {

// Each command with what its screen shows on a row (the title on row 2, the
// report's message on row 25; row 0: a graph, shown as a picture), the
// rounds it needs (any at all, or five for a present index), and whether
// Esc leaves its screen as F10 does (every one but the round editor's).
struct command_case {
    int16_t command;
    int row;
    const char* shows;
    bool needs_rounds, needs_index, esc_leaves;
};

// clang-format off
const command_case every_command[] = {
    {key::f1,      2,  "ROUND EDITING",                 false, false, false},
    {key::f2,      2,  "HANDICAP HISTORY DISPLAY",      true,  false, true},
    {key::f3,      2,  "HANDICAP COMPUTATION DISPLAY",  true,  false, true},
    {key::f4,      0,  "",                              true,  false, true},
    {key::f5,      25, "5 rounds have been written to", true,  false, true},
    {key::f6,      2,  "RULES",                         false, false, true},
    {key::f7,      2,  "HELP",                          false, false, true},
    {key::f8,      2,  "WHS INDEX HISTORY",             true,  false, true},
    {key::f9,      2,  "ABOUT TARVIK",                  false, false, true},
    {key::f11,     2,  "COURSES AND TEES",              false, false, true},
    {key::alt_f1,  2,  "EFFECT OF NEXT COURSE PLAYED",  true,  true,  true},
    {key::alt_f2,  2,  "YOUR BEST ROUNDS",              true,  false, true},
    {key::alt_f3,  2,  "COURSE PLAYING FREQUENCY",      true,  false, true},
    {key::alt_f4,  2,  "COURSE LENGTHS",                true,  false, true},
    {key::alt_f5,  2,  "COURSE RATINGS",                true,  false, true},
    {key::alt_f6,  2,  "COURSE SLOPES",                 true,  false, true},
    {key::alt_f7,  2,  "COURSE DIFFICULTIES",           true,  true,  true},
    {key::alt_f8,  2,  "OBSTACLE RATINGS",              true,  false, true},
    {key::alt_f9,  2,  "OBSTACLE RATINGS",              true,  false, true},
    {key::alt_f10, 0,  "",                              true,  false, true},
};
// clang-format on

const char no_rounds[] = "No rounds.  Strike a key.";
const char no_index[] = "Not enough rounds.  No handicap.  Strike a key.";

// The report goes to a scratch folder; the text files are the program's own.
class command_loop_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("loop");
        program.report_path = dir + "/SMITH.TVX";
        for (text_file_kind kind : {rules_file, help_file, about_file})
            program.text_file_path[kind] =
                std::string(TARVIK_SOURCE_DATA_DIR) + "/" + text_file_name(kind);
    }
    void TearDown() override
    {
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    void add_rounds_up_to(int count)
    {
        while (program.round_count < count)
            add_round(pack_date(2026, 3, 1 + program.round_count), 85, 700);
    }

    bool was_shown(const std::string& message) const
    {
        for (const std::string& shown : keys.messages_shown)
            if (shown == message)
                return true;
        return false;
    }

    // The command chosen on the main menu, then F10 for its screen (or for
    // the refusal's message, which drops it) and F10 on the main menu.
    void choose_and_leave(int16_t command)
    {
        keys.beeps = 0;
        keys.messages_shown.clear();
        keys.push_keys({command, key::f10, key::f10});
        command_loop();
        EXPECT_THROW(wait_key(), key_script_ended) << "a key was left over";
    }

    std::string dir;
};

TEST_F(command_loop_test, with_no_rounds_only_the_editor_and_the_texts_run)
{
    for (const command_case& c : every_command) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        choose_and_leave(c.command);
        EXPECT_EQ(was_shown(no_rounds), c.needs_rounds);
        EXPECT_EQ(keys.beeps, c.needs_rounds ? 1 : 0);
        EXPECT_FALSE(was_shown(no_index));
        EXPECT_EQ(program.round_count, 0);   // the editor's F10 drops the blank row it added
    }
}

TEST_F(command_loop_test, with_four_rounds_the_commands_that_need_an_index_are_refused)
{
    add_rounds_up_to(4);
    for (const command_case& c : every_command) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        choose_and_leave(c.command);
        EXPECT_EQ(was_shown(no_index), c.needs_index);
        EXPECT_FALSE(was_shown(no_rounds));
        EXPECT_EQ(program.round_count, 4);
    }
}

TEST_F(command_loop_test, with_five_rounds_every_command_opens_its_screen)
{
    // Each screen waits for a key after it is drawn; the script has none left.
    add_rounds_up_to(5);
    for (const command_case& c : every_command) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        const int pictures = keys.canvas_shows;
        keys.push_key(c.command);
        EXPECT_THROW(command_loop(), key_script_ended);
        if (c.row != 0)
            EXPECT_NE(screen_row(c.row).find(c.shows), std::string::npos) << screen_row(c.row);
        else
            EXPECT_GT(keys.canvas_shows, pictures);
        EXPECT_EQ(keys.beeps, 0);
    }
}

TEST_F(command_loop_test, esc_leaves_every_screen_but_the_editor)
{
    // Esc, then F10: the main menu's F10 when Esc left the screen, else the
    // screen's own, after which the main menu waits for a key.
    add_rounds_up_to(5);
    for (const command_case& c : every_command) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        keys.push_keys({c.command, key::esc, key::f10});
        if (c.esc_leaves)
            EXPECT_NO_THROW(command_loop());
        else
            EXPECT_THROW(command_loop(), key_script_ended);
    }
}

TEST_F(command_loop_test, f10_in_the_main_menu_ends_the_loop_at_once)
{
    keys.push_key(key::f10);
    command_loop();
    EXPECT_EQ(keys.beeps, 0);
    EXPECT_THROW(wait_key(), key_script_ended);
}

}   // namespace
