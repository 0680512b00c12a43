// The command loop: the main menu returns the command chosen, the loop runs
// the screen for it, and the screen returns to the menu, until F10. Two kinds
// of command are refused when there are too few rounds.
#include "analyses/analyses.h"
#include "displays/displays.h"
#include "editor/round_editor.h"
#include "graphs/graphs.h"
#include "handicap/handicap.h"
#include "menu/main_menu.h"
#include "program/program.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "viewer/text_viewer.h"

namespace {

struct screen_entry {
    int16_t command;
    void (*screen)();
};

// The screen behind each command of the main menu.
const screen_entry dispatch_table[] = {
    {key::main_menu, menu::main_menu},
    {key::f1, editor::round_editor},
    {key::f2, displays::history_display},
    {key::f3, displays::computation_display},
    {key::f4, playing_history_graph},
    {key::f5, displays::history_report},
    {key::f6, text_viewer},
    {key::f7, text_viewer},
    {key::f8, displays::whs_history_display},
    {key::f9, text_viewer},
    {key::alt_f1, effect_of_next_course},
    {key::alt_f2, best_rounds},
    {key::alt_f3, course_frequency},
    {key::alt_f4, course_lengths},
    {key::alt_f5, course_ratings},
    {key::alt_f6, course_slopes},
    {key::alt_f7, course_difficulties},
    {key::alt_f8, obstacle_ratings},
    {key::alt_f9, obstacle_ratings},
    {key::alt_f10, slope_graph},
};

// With no rounds, only the round editor, the text viewers and F10 can run.
bool needs_rounds(int16_t code)
{
    return code < key::f10 || (code >= key::f5 && code != key::f1) || code == key::f8;
}

// The effect of the next course and the course difficulties work from the
// present index, which needs five rounds.
bool needs_index(int16_t code)
{
    return code == key::alt_f1 || code == key::alt_f7;
}

void refuse(const char* message)
{
    show_message(message, true);
    wait_key();
    keyboard.command_key = key::main_menu;
}

void run_screen(int16_t code)
{
    for (const screen_entry& entry : dispatch_table) {
        if (entry.command == code) {
            entry.screen();
            return;
        }
    }
    keyboard.command_key = key::main_menu;   // a command with no screen yet
}

}   // namespace

void command_loop()
{
    while (keyboard.command_key != key::f10) {
        const int16_t code = keyboard.command_key;
        if (code != key::main_menu && program.round_count == 0 && needs_rounds(code))
            refuse("No rounds.  Strike a key.");
        else if (needs_index(code) && program.round_count < fewest_rounds_for_index)
            refuse("Not enough rounds.  No handicap.  Strike a key.");
        else
            run_screen(code);
    }
}
