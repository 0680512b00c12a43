// The commands without a terminal: the rounds in and out as CSV (--export
// writes the golfer's rounds to standard output, --import merges a CSV
// file's rounds into the golfer file), the tees in and out (--export-tees,
// --import-tees) and the handicaps of a tee (--handicap). All run before and
// without the terminal (they fit pipes and scripts): messages go to standard
// error, the summary of an import and what was asked for to standard output,
// and the exit code says how it went.
#pragma once

#include "platform/platform.h"
#include "program/command_line.h"

// Runs the command of `line` with `now` as the run's date; the exit code.
int run_transfer(const command_line& line, const clock_reading& now);

// --export-tees, --import-tees or --handicap, once the file names and the
// dates are set (tee_commands.cpp); the exit code.
int run_tee_command(const command_line& line);
