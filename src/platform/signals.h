// The signals that end the program, and how each leaves the terminal and
// the golfer's data. The orderly ones (hang-up, termination, interrupt,
// quit, the user signals, the timers, the CPU limit, power, I/O and the
// real-time signals) are only noted by their handler; the key reader sees
// the note and the run ends as F10 ends it, saving what passed its checks,
// with exit code 1. The faults (SEGV, BUS,
// FPE, ILL, ABRT, TRAP, SYS) put the terminal back from the handler with
// async-signal-safe calls and end with the signal's default action.
// SIGPIPE and SIGXFSZ are ignored, so that the failing write reports it.
#pragma once

#include <termios.h>

#include <string>

void install_signal_handlers();

// The orderly signal that asks the run to end, 0 when none has come.
int ending_signal();
void note_ending_signal(int signal_number);   // what the handler does
void forget_ending_signal();                  // for tests

// Thrown by the key reader when an orderly signal has come; the run's end
// catches it, keeps what passed its checks and ends with exit code 1.
struct run_interrupted {
    int signal_number;
};

// What puts the terminal back after a fault while the full screen shows:
// the bytes that leave it and the terminal modes found at start.
void set_terminal_restore(const std::string& bytes, const termios& modes);
void clear_terminal_restore();
