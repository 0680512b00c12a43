// TARVIK: keeps one golfer's record of rounds and computes the handicap.
// Usage: tarvik [OPTION]... name
#include <clocale>
#include <cstdio>

#include "platform/signals.h"
#include "platform/terminal.h"
#include "program/command_line.h"
#include "program/program.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    install_signal_handlers();
    // The terminal backend is made knowing how the graphs are to be shown.
    std::string graphics;
    const command_line line = read_graphics_choice(argc, argv, graphics);
    if (line.action == command_action::usage_error) {
        std::fputs(usage_error_text(line.error).c_str(), stderr);
        return usage_error_exit;
    }
    auto terminal = make_terminal_backend(graphics);
    set_platform(terminal.get());
    return run_program(argc, argv);
}
