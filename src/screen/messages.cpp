// The message line (row 25), the field error report and the fatal error
// report that ends the program when a screen cannot go on, keeping the
// run's checked rounds.
#include <cstdio>

#include "records/program_state.h"
#include "records/safe_save.h"
#include "screen/screen.h"

void show_message(const std::string& text, bool beep)
{
    if (beep) {
        platform().beep();
        editing.entry_ok = false;
    }
    const std::string line = (text + std::string(80, ' ')).substr(0, 80);
    put_text(1, 25, line.c_str(), 80, 0);
}

void field_error(const std::string& text, int col)
{
    show_message(text, true);
    editing.entry_ok = false;
    editing.cursor_col = col;
    editing.cursor_row = editing.edit_row;
}

void clear_message()
{
    show_message("", false);
}

void fatal_error(fatal_kind kind, char file_char, const std::string& screen_label)
{
    std::string report = "There is an unexpected error in TARVIK:\n\n";
    if (kind == fatal_kind::register_fonts) {
        report += "Can't register video drivers or fonts in " + screen_label + "Screen.";
    } else {
        report += "Can't open file #" + std::string(1, file_char) + " in " + screen_label +
                  "Screen\n\nMake sure your hard disk is not full.\n"
                  "Make sure SORT.EXE is in the current directory or path.";
    }
    if (last_system_error() != 0)
        report += "\n\nDOS error number " + std::to_string(last_system_error()) + ", " +
                  system_error_text(last_system_error()) + ".";
    report += "\n\nRecord this message and communicate it to the author.\n";
    platform().end_screen();
    platform().print_plain(report);
    // The run's checked rounds are kept, as F10 keeps them.
    const save_result saved = save_at_an_abrupt_end();
    if (saved.written)
        platform().print_plain("The rounds of this run are saved in " + program.golfer_path +
                               ".\n");
    else if (!saved.failure.empty())
        platform().print_plain(saved.failure + "\n");
    if (!saved.not_synced.empty())
        platform().print_plain(not_synced_line(saved, program.golfer_path) + "\n");
    end_program(1);
}
