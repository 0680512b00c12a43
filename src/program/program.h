// The run of the program: start-up (display check, command line, golfer
// file, arrays, text files, today's dates), the command loop between the
// main menu and the screens, and the end of the run with the save.
#pragma once

#include <string>

#include "platform/platform.h"

// The whole run; returns the exit code of a normal end (0). Failures end the
// program through the platform with exit code 1.
int run_program(int argc, char** argv);

void start_up(int argc, char** argv);
// The main menu and the screens it chooses, until F10 on the main menu.
void command_loop();
void end_of_run();

// today, yesterday, this_year and today_text from a calendar date.
void set_dates_of_today(int year, int month, int day);
// Why a clock reading cannot give the run's dates (outside 1985 to 2084, the
// years a date is kept in); empty when it can.
std::string system_date_refusal(const clock_reading& now);

// Every part of the run's state (run_state.cpp) as it is before the start,
// with no system error noted and no ending signal (tests, benchmarks and the
// fuzz targets begin every case with it).
void reset_run_state();
