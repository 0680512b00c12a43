// The command line: the golfer name and the options. Options are read from a
// table, so that a new one is one more entry; no argument that begins with
// "-" is ever taken as a golfer name (a name that does is given after "--").
// A run without a golfer name, or with a name the rule refuses, is a usage
// error, told before any terminal is set up.
#pragma once

#include <string>
#include <vector>

// The rounds and the tees in and out as CSV and the handicaps of a tee run
// without a terminal (program/transfer.h).
enum class command_action {
    run,
    help,
    version,
    usage_error,
    export_rounds,
    import_rounds,
    export_tees,
    import_tees,
    tee_handicaps,
};
bool runs_without_terminal(command_action action);

struct command_line {
    command_action action = command_action::run;
    std::string golfer_name;          // the first argument that is no option; empty when none
    std::vector<std::string> names;   // every argument that is no option, golfer_name first
    std::string error;                // what was wrong, for a usage error
    std::string graphics;        // --graphics: auto, kitty, sixel or cells; empty when not given
    bool export_asked = false;   // --export
    bool import_asked = false;   // --import=FILE
    std::string import_file;     // its FILE, "-" for standard input
    bool dry_run = false;        // --dry-run, with --import or --import-tees only
    bool export_tees_asked = false;   // --export-tees
    bool import_tees_asked = false;   // --import-tees=FILE
    std::string tee_file;             // its FILE, "-" for standard input
    // --handicap NAME COURSE [TEE [M|F]] [--allowance N]: the names after
    // the golfer's, the tee empty and the gender ' ' when not given, and
    // the allowance 0 when not given.
    bool handicap_asked = false;
    std::string course, tee;
    char gender = ' ';
    int allowance = 0;
};

command_line read_command_line(int argc, char** argv);

// How the graphs are shown: the --graphics option, else TARVIK_GRAPHICS
// from the environment (a wrong value there is a usage error too), else
// "auto", which asks the terminal.
command_line read_graphics_choice(int argc, char** argv, std::string& graphics);

// The texts of --help and --version, and the two lines of a usage error
// (with every control byte of what was typed shown as '?').
std::string usage_text();
std::string version_text();
std::string usage_error_text(const std::string& error);

// Exit code of a usage error, as terminal programs give it.
constexpr int usage_error_exit = 2;
