// TARVIK: keeps one golfer's record of rounds and computes the handicap.
// Usage: tarvik name
#include <clocale>

#include "platform/signals.h"
#include "platform/terminal.h"
#include "program/program.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    install_signal_handlers();
    auto terminal = make_terminal_backend();
    set_platform(terminal.get());
    return run_program(argc, argv);
}
