// The command loop: each screen returns the command to run next, the main
// menu the one chosen, every other screen the main menu, until F10. The
// dispatch table gives each command its screen and what it needs of the
// rounds; a command that needs more rounds than there are is refused. The
// round editor, the one screen that changes rounds, is handed them here.
#include "analyses/analyses.h"
#include "displays/displays.h"
#include "editor/round_editor.h"
#include "graphs/graphs.h"
#include "handicap/handicap.h"
#include "menu/main_menu.h"
#include "program/program.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "tees/tees.h"
#include "viewer/text_viewer.h"

namespace {

// The round editor on the rounds on file.
int16_t edit_rounds_on_file()
{
    return editor::round_editor(program.rounds_on_file_to_change());
}

// The courses and tees on the run's table of tees, beside the rounds on file.
int16_t courses_and_tees_on_file()
{
    return tees::courses_and_tees(program.tees, program.rounds_on_file(),
                                  program.rounds_on_file_to_change());
}

struct command_entry {
    int16_t command;
    int16_t (*screen)();   // runs the screen; returns the command to run next
    bool needs_rounds;     // refused when there are no rounds
    bool needs_index;      // refused below five rounds: it works from the present index
};

// The screen behind each command of the main menu. With no rounds, only the
// round editor, the text viewers, the courses and tees and F10 can run.
// clang-format off
const command_entry dispatch_table[] = {
    {key::main_menu, menu::main_menu,                      false, false},
    {key::f1,        edit_rounds_on_file,                  false, false},
    {key::f2,        displays::history_display,            true,  false},
    {key::f3,        displays::computation_display,        true,  false},
    {key::f4,        graphs::playing_history_graph,        true,  false},
    {key::f5,        displays::history_report,             true,  false},
    {key::f6,        viewer::rules_viewer,                 false, false},
    {key::f7,        viewer::help_viewer,                  false, false},
    {key::f8,        displays::whs_history_display,        true,  false},
    {key::f9,        viewer::about_viewer,                 false, false},
    {key::f11,       courses_and_tees_on_file,             false, false},
    {key::alt_f1,    analyses::effect_of_next_course,      true,  true},
    {key::alt_f2,    analyses::best_rounds,                true,  false},
    {key::alt_f3,    analyses::course_frequency,           true,  false},
    {key::alt_f4,    analyses::course_lengths,             true,  false},
    {key::alt_f5,    analyses::course_ratings,             true,  false},
    {key::alt_f6,    analyses::course_slopes,              true,  false},
    {key::alt_f7,    analyses::course_difficulties,        true,  true},
    {key::alt_f8,    analyses::obstacle_ratings_by_date,   true,  false},
    {key::alt_f9,    analyses::obstacle_ratings_by_rating, true,  false},
    {key::alt_f10,   graphs::slope_graph,                  true,  false},
};
// clang-format on

// The message with a beep over the main menu; the key that closes it is dropped.
int16_t refuse(const char* message)
{
    show_message(message, true);
    wait_key();
    return key::main_menu;
}

// The refusals are tried in this order, so that with no rounds a command
// that needs an index is told there are no rounds.
int16_t run_command(int16_t command)
{
    for (const command_entry& entry : dispatch_table) {
        if (entry.command != command)
            continue;
        if (entry.needs_rounds && program.round_count == 0)
            return refuse("No rounds.  Strike a key.");
        if (entry.needs_index && program.round_count < fewest_rounds_for_index)
            return refuse("Not enough rounds.  No handicap.  Strike a key.");
        return entry.screen();
    }
    return key::main_menu;   // a command with no screen
}

}   // namespace

void command_loop()
{
    int16_t command = key::main_menu;
    while (command != key::f10)
        command = run_command(command);
}
