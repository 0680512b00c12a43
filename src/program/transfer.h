// The rounds in and out as CSV from the command line: --export writes the
// golfer's rounds to standard output, --import merges a CSV file's rounds
// into the golfer file. Both run before and without the terminal (they fit
// pipes and scripts): messages go to standard error, the summary of an
// import to standard output, and the exit code says how it went.
#pragma once

#include "platform/platform.h"
#include "program/command_line.h"

// Runs --export or --import with `now` as the run's date; the exit code.
int run_transfer(const command_line& line, const clock_reading& now);
