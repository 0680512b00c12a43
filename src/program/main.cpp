// TARVIK: keeps one golfer's record of rounds and computes the handicap.
// Usage: tarvik [OPTION]... name
#include <clocale>
#include <cstdio>

#include "platform/signals.h"
#include "platform/terminal.h"
#include "program/command_line.h"
#include "program/program.h"
#include "program/transfer.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    // The terminal backend is made knowing how the graphs are to be shown.
    std::string graphics;
    const command_line line = read_graphics_choice(argc, argv, graphics);
    if (line.action == command_action::usage_error) {
        std::fputs(usage_error_text(line.error).c_str(), stderr);
        return usage_error_exit;
    }
    // The commands of the rounds and the tees never touch the terminal, and
    // end on a signal as any program of a pipe does: the save keeps a whole
    // file at every instant of it.
    if (runs_without_terminal(line.action))
        return run_transfer(line, system_clock_now());
    install_signal_handlers();
    auto terminal = make_terminal_backend(graphics);
    set_platform(terminal.get());
    return run_program(argc, argv);
}
