// Reading the command line and the texts that answer --help and --version.
// Each option is an entry of `options`: its names, whether it takes a value
// (--name=value or --name value), what it does and its line of the usage.
#include "program/command_line.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "handicap/tee_handicaps.h"
#include "platform/canvas_view.h"
#include "platform/platform.h"
#include "records/golfer_names.h"

namespace {

// Turns the arguments into one command_line value and builds the texts for help, version and usage
// errors. read_command_line walks the arguments and hands each option to read_option, which finds
// its entry and calls that entry's function; these functions mostly just record what was asked.
// Only when the whole line has been read does command_refusal judge which options go together and
// settle the action, so options may come in any order. Refusals travel as strings, with empty
// meaning fine, and the first one found ends the reading. The table of options also feeds the
// usage text, and the table of commands also answers runs_without_terminal.
struct option_entry {
    const char* long_name;   // without the leading "--"
    char short_name;         // 0 when it has none
    bool takes_value;
    // Applies the option to the command line; returns an error text, empty
    // when the option and its value are fine.
    std::string (*apply)(command_line& line, const std::string& value);
    const char* usage;   // its line in the usage text
};

// Overwrites a version request made earlier on the line. Reading goes on afterwards, so a bad
// option further along still turns the run into a usage error.
std::string ask_for_help(command_line& line, const std::string&)
{
    line.action = command_action::help;
    return "";
}

std::string ask_for_version(command_line& line, const std::string&)
{
    // Help wins in either order: "--help --version" is kept by this test, and "--version --help"
    // by the plain assignment in ask_for_help.
    if (line.action != command_action::help)
        line.action = command_action::version;
    return "";
}

std::string choose_graphics(command_line& line, const std::string& value)
{
    // The parser both judges the value and fills line.graphics, the field read_graphics_choice
    // later tests for empty to learn whether the option was given.
    if (!parse_graphics_choice(value, line.graphics))
        return "'" + value + "' is not a way to show graphs: auto, kitty, sixel or cells";
    return "";
}

// Sets a flag and leaves the action alone, as the other command options do. If the action were set
// here, a second command would simply replace the first and command_refusal could not refuse the
// pair.
std::string ask_for_export(command_line& line, const std::string&)
{
    line.export_asked = true;
    return "";
}

std::string ask_for_import(command_line& line, const std::string& file)
{
    // An empty name comes from "--import=" or from an empty argument after the option; an option
    // with nothing at all after it is refused earlier, in read_option. Given twice, the last FILE
    // stands, since the flag cannot tell one from two.
    if (file.empty())
        return "option '--import' needs a file name, or - for standard input";
    line.import_asked = true;
    line.import_file = file;
    return "";
}

// Not checked against the import options here, because "--dry-run" may be typed before "--import";
// command_refusal checks it once the line is complete.
std::string ask_for_dry_run(command_line& line, const std::string&)
{
    line.dry_run = true;
    return "";
}

std::string ask_for_tee_export(command_line& line, const std::string&)
{
    line.export_tees_asked = true;
    return "";
}

std::string ask_for_tee_import(command_line& line, const std::string& file)
{
    if (file.empty())
        return "option '--import-tees' needs a file name, or - for standard input";
    line.import_tees_asked = true;
    line.tee_file = file;
    return "";
}

// Takes no value of its own: the course, tee and gender are ordinary names on the line, and
// read_tee_names picks them out after the golfer's name.
std::string ask_for_handicaps(command_line& line, const std::string&)
{
    line.handicap_asked = true;
    return "";
}

std::string choose_allowance(command_line& line, const std::string& value)
{
    // Only digits pass, so "85%", "+85" and " 85" are refused. The limit of three characters keeps
    // the number small enough for atoi, whose result is undefined when the value does not fit an
    // int.
    const bool digits = !value.empty() && value.size() <= 3 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    // Text that is no number becomes 0 and so falls to the range test below, giving one refusal
    // for both cases: "1000" has four digits, becomes 0 and is refused, while "085" gives 85.
    const int allowance = digits ? std::atoi(value.c_str()) : 0;
    if (allowance < lowest_allowance || allowance > highest_allowance)
        return "'" + value + "' is not an allowance: a whole percentage from 1 to 100";
    // Zero never gets here from the command line, which lets command_refusal read an allowance of
    // 0 as "not given".
    line.allowance = allowance;
    return "";
}

// The order here is the order of the lines in the help text. A usage line carries no final
// newline, as usage_text adds it. An entry for a new command without a terminal also needs a flag
// in command_line and a row in `commands`, or the flag would be set and nothing would run.
const option_entry options[] = {
    {"help", 'h', false, ask_for_help, "  -h, --help           show this text and end"},
    {"version", 0, false, ask_for_version,
     "      --version        show the version of TARVIK and end"},
    {"graphics", 0, true, choose_graphics,
     "      --graphics=WAY   how the graphs are shown: kitty, sixel, cells, or auto\n"
     "                       (auto, the default, takes what the terminal answers for;\n"
     "                       TARVIK_GRAPHICS=WAY in the environment does the same)"},
    {"export", 0, false, ask_for_export,
     "      --export         write NAME's rounds as CSV to standard output and end"},
    {"import", 0, true, ask_for_import,
     "      --import=FILE    merge the rounds of the CSV file FILE (- for standard\n"
     "                       input) into NAME.TVG and end; all or nothing"},
    {"dry-run", 0, false, ask_for_dry_run,
     "      --dry-run        with --import or --import-tees: check FILE and say what\n"
     "                       it would import, writing nothing"},
    {"export-tees", 0, false, ask_for_tee_export,
     "      --export-tees    write NAME's tees as CSV to standard output and end"},
    {"import-tees", 0, true, ask_for_tee_import,
     "      --import-tees=FILE\n"
     "                       merge the tees of the CSV file FILE (- for standard\n"
     "                       input) into NAME.TVC and end; all or nothing"},
    {"handicap", 0, false, ask_for_handicaps,
     "      --handicap       NAME COURSE [TEE [M|F]]: what NAME plays off on each tee\n"
     "                       of COURSE that matches, and end"},
    {"allowance", 0, true, choose_allowance,
     "      --allowance=N    with --handicap: the playing handicap at N % (1 to 100);\n"
     "                       95, individual stroke play, unless given"},
};

// The whole name must match, case included, so a shortened form such as "--exp" is unknown. The
// pointer leads into the constant table and stays valid for the whole run.
const option_entry* find_long(const std::string& name)
{
    for (const option_entry& o : options)
        if (name == o.long_name)
            return &o;
    return nullptr;
}

const option_entry* find_short(char name)
{
    // The test for 0 keeps entries without a short name from ever matching.
    for (const option_entry& o : options)
        if (o.short_name != 0 && o.short_name == name)
            return &o;
    return nullptr;
}

// One argument that begins with "-"; `next` is the index of the argument
// after it, moved on when the option takes that one as its value.
std::string read_option(const std::string& argument, int argc, char** argv, int& next,
                        command_line& line)
{
    // The caller passes only arguments of at least two characters that begin with "-", so cutting
    // off one or two characters is always within the string.
    const bool is_long = argument.compare(0, 2, "--") == 0;
    std::string name = argument.substr(is_long ? 2 : 1);
    std::string value;
    bool has_value = false;
    const option_entry* option = nullptr;
    if (is_long) {
        // The split is at the first "=", so "--import=a=b.csv" gives the name "import" and the
        // value "a=b.csv".
        const auto equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
            // Kept apart from the value itself, so that "--import=" counts as a value that was
            // given, though empty, and does not take the next argument instead.
            has_value = true;
        }
        option = find_long(name);
    } else if (name.size() == 1) {
        // Short options cannot be run together or carry a value in the same argument: "-hx" finds
        // no entry and is refused as unknown.
        option = find_short(name[0]);
    }
    if (option == nullptr)
        return "unknown option '" + argument + "'";
    // Only the long form can set has_value, so putting "--" before the name is right here.
    if (!option->takes_value && has_value)
        return "option '--" + name + "' takes no value";
    // The next argument is taken whatever it looks like. This lets "--import -" mean standard
    // input, but also makes "--import --dry-run smith" read "--dry-run" as the file name.
    if (option->takes_value && !has_value) {
        if (next >= argc)
            return "option '" + argument + "' needs a value";
        // Moves the caller's index as well, so the value is not read again as a name. In "tarvik
        // --import r.csv smith" next is 2 on entry, the value is "r.csv", and the loop goes on at
        // 3 with "smith".
        value = argv[next++];
    }
    return option->apply(line, value);
}

// The options of the commands without a terminal, at most one of which is
// given, with the names of their refusals.
struct command_entry {
    // A pointer to a member: it names which flag to look at, and is applied to a given line with
    // `line.*command.asked`.
    bool command_line::*asked;
    const char* name;
    command_action action;
};
// When two commands are given, the refusal names them in the order of this table, not in the order
// typed.
const command_entry commands[] = {
    {&command_line::export_asked, "--export", command_action::export_rounds},
    {&command_line::import_asked, "--import", command_action::import_rounds},
    {&command_line::export_tees_asked, "--export-tees", command_action::export_tees},
    {&command_line::import_tees_asked, "--import-tees", command_action::import_tees},
    {&command_line::handicap_asked, "--handicap", command_action::tee_handicaps},
};

// "one name too many: 'jones' (--export-tees takes NAME)", when the line has
// more names than the command takes; a plain run and the rounds in and out
// pass over later names, as they always did.
std::string extra_name(const command_line& line, size_t most, const char* command,
                       const char* takes)
{
    // `most` is also the index of the first name too many: with most 1 and the names "smith" and
    // "jones", names[1] is "jones". This early return keeps that index within the vector.
    if (line.names.size() <= most)
        return "";
    return "one name too many: '" + line.names[most] + "' (" + command + " takes " + takes + ")";
}

// The course, the tee and the gender after the golfer name of --handicap.
std::string read_tee_names(command_line& line)
{
    const std::vector<std::string>& names = line.names;
    // names[0] is the golfer, already checked by read_command_line before this is reached, so the
    // course is names[1].
    if (names.size() < 2 || names[1].empty())
        return "--handicap needs a course name: --handicap NAME COURSE [TEE [M|F]]";
    line.course = names[1];
    if (names.size() > 2)
        line.tee = names[2];
    if (names.size() > 3) {
        const std::string& gender = names[3];
        // The length is tested first because strchr also finds the terminating zero of its string:
        // an empty gender would otherwise pass as a match.
        if (gender.size() != 1 || std::strchr("MmFf", gender[0]) == nullptr)
            return "'" + gender + "' is not a gender: M or F";
        // Stored as 'M' or 'F' whichever case was typed. The cast is the usual guard for toupper,
        // which is undefined for negative char values.
        line.gender = static_cast<char>(std::toupper(static_cast<unsigned char>(gender[0])));
    }
    // Checked last, so a wrong gender is reported before a fifth name is.
    return extra_name(line, 4, "--handicap", "NAME COURSE [TEE [M|F]]");
}

// The options that do not go together, and the names each command takes;
// the action of the command given.
std::string command_refusal(command_line& line)
{
    // Remembers the first command found; a second one ends the check with a refusal that names
    // both.
    const command_entry* given = nullptr;
    for (const command_entry& command : commands) {
        if (!(line.*command.asked))
            continue;
        if (given != nullptr)
            return std::string(given->name) + " and " + command.name + " cannot be given together";
        given = &command;
    }
    // Both tests look at the flags rather than at `given`, and run before the return for a plain
    // run, so "tarvik smith --dry-run" is refused and does not open the full screen.
    if (line.dry_run && !line.import_asked && !line.import_tees_asked)
        return "--dry-run goes with --import or --import-tees only";
    if (line.allowance != 0 && !line.handicap_asked)
        return "--allowance goes with --handicap only";
    if (given == nullptr)
        return "";
    // Set before the names are checked. If one of the checks below returns a text,
    // read_command_line replaces this action with usage_error.
    line.action = given->action;
    if (line.export_tees_asked)
        return extra_name(line, 1, "--export-tees", "NAME");
    // FILE was taken as the option's value and is not among the names, so the limit is one name
    // although the text shows two words.
    if (line.import_tees_asked)
        return extra_name(line, 1, "--import-tees", "FILE NAME");
    if (line.handicap_asked)
        return read_tee_names(line);
    return "";
}

}   // namespace

// Reads the same table as command_refusal, so a row added there is known here too. For run, help,
// version and usage_error the answer is false.
bool runs_without_terminal(command_action action)
{
    for (const command_entry& command : commands)
        if (command.action == action)
            return true;
    return false;
}

command_line read_command_line(int argc, char** argv)
{
    command_line line;
    bool options_ended = false;
    // The loop header has no step: the body moves i past each argument, and read_option moves it
    // once more when it takes a value.
    for (int i = 1; i < argc;) {
        const std::string argument = argv[i++];
        // Only the first "--" is dropped; after it everything is a name, a second "--" included.
        // It is not seen here when it follows an option that wants a value, since read_option
        // takes it then.
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            const std::string error = read_option(argument, argc, argv, i, line);
            if (!error.empty()) {
                line.action = command_action::usage_error;
                // Returns at the first bad option, even when --help came before it; the names read
                // so far stay in the line.
                line.error = error;
                return line;
            }
        } else {
            line.names.push_back(argument);
            // Assigned again for every name but always from names[0], so later names do not change
            // it.
            line.golfer_name = line.names[0];
        }
    }
    // After --help or --version neither a golfer name nor a fitting set of options is asked for.
    // The commands without a terminal still have the action run at this point, so they are checked
    // here as well.
    if (line.action == command_action::run) {
        line.error = line.golfer_name.empty() ? "no golfer name given"
                                              : golfer_name_refusal(line.golfer_name);
        // The golfer name comes first: with a bad name and two commands on the line, only the name
        // is reported.
        if (line.error.empty())
            line.error = command_refusal(line);
        if (!line.error.empty())
            line.action = command_action::usage_error;
    }
    return line;
}

command_line read_graphics_choice(int argc, char** argv, std::string& graphics)
{
    command_line line = read_command_line(argc, argv);
    graphics = "auto";
    // The option wins outright: the environment is not even read then, so a wrong value there does
    // no harm.
    if (!line.graphics.empty()) {
        graphics = line.graphics;
    } else if (const char* from_environment = std::getenv("TARVIK_GRAPHICS")) {
        // The parse runs first because it also fills `graphics`. A wrong value stops only a plain
        // run; help, version and the commands without a terminal go on, and an error already found
        // is not replaced.
        if (!parse_graphics_choice(from_environment, graphics) &&
            line.action == command_action::run) {
            line.action = command_action::usage_error;
            line.error = std::string("TARVIK_GRAPHICS='") + from_environment +
                         "' is not a way to show graphs: auto, kitty, sixel or cells";
        }
    }
    return line;
}

std::string usage_text()
{
    std::string text = "Usage: tarvik [OPTION]... NAME\n"
                       "  or:  tarvik --export NAME > FILE.csv\n"
                       "  or:  tarvik --import FILE NAME [--dry-run]\n"
                       "  or:  tarvik --export-tees NAME > FILE.csv\n"
                       "  or:  tarvik --import-tees FILE NAME [--dry-run]\n"
                       "  or:  tarvik --handicap NAME COURSE [TEE [M|F]] [--allowance N]\n"
                       "Keeps the golfer NAME's record of rounds and computes the handicap index,\n"
                       "in a full-screen terminal of at least 80 x 25 with colours.\n"
                       "\n"
                       "NAME is the golfer file's name of 1 to 8 letters, digits, _ or -, with a\n"
                       "folder if it is not in the current one (tarvik ~/golf/smith). The name is\n"
                       "upper-cased; a missing file is offered to be created.\n"
                       "\n"
                       "Options:\n";
    // Taken from the table the parser uses, so a new entry shows up in the help without a change
    // here.
    for (const option_entry& o : options)
        text += std::string(o.usage) + "\n";
    // Written by hand because "--" is no entry of the table: read_command_line deals with it
    // itself.
    text += "  --                   the golfer name follows, even if it begins with -\n"
            "\n"
            "Rounds in and out as CSV, without a terminal (a header row names the columns:\n"
            "date, course, yardage, raw_score, adjusted_score, rating, slope, tournament;\n"
            "an export adds the classic and WHS differentials and indexes after them):\n"
            "  tarvik --export smith > rounds.csv           SMITH's rounds for a spreadsheet\n"
            "  tarvik --import rounds.csv smith --dry-run   check, say what it would import\n"
            "  tarvik --import rounds.csv smith             merge the new rounds in\n"
            "Header names match whatever their case, blanks, hyphens and underscores\n"
            "(Course Rating, Adjusted Score); each column not used is named on stderr.\n"
            "Dates: YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY, DD.MM.YYYY or DD.MM.YY (day first).\n"
            "An import with any bad line writes nothing and names each line on stderr;\n"
            "rounds already on file are skipped, and SMITH.TVQ keeps the file as it was.\n"
            "A row equal to an earlier row, or on the date and at the course of a round\n"
            "on file with other figures, comes in as another round, with a warning.\n"
            "The export puts a ' before a course name a spreadsheet would take for a\n"
            "formula (=, +, -, @ first); the import takes it off again.\n"
            "\n"
            "Tees, and what NAME plays off on them, without a terminal. A course handicap\n"
            "belongs to a tee: the index is scaled by the tee's slope and moved by its\n"
            "course rating less its par, so each tee gives another one. NAME.TVC keeps\n"
            "the golfer's tees, one a row: course, tee, gender (M or F), par,\n"
            "course_rating and slope, then the yardage, each nine's par, rating and slope\n"
            "and each hole's par and stroke index where they are known (the header of an\n"
            "export names all 49 columns):\n"
            "  tarvik --import-tees tees.csv smith     merge the tees into SMITH.TVC\n"
            "  tarvik --export-tees smith > tees.csv   the table, each tee with its course\n"
            "                                          handicap for the present WHS index\n"
            "  tarvik --handicap smith \"pine valley\" blue --allowance 85\n"
            "      the course and playing handicaps, each nine's, the strokes on each hole\n"
            "      and the most a hole counts for the index (net double bogey), on each tee\n"
            "      of PINE VALLEY that matches\n"
            "Course and tee match whatever their case; the gender is the golfer's own\n"
            "unless given (both for a golfer with no sex on file). The allowance is 95 %\n"
            "(individual stroke play) unless given: a whole percentage from 1 to 100.\n"
            "A tee file that a newer TARVIK wrote, that is no tee file or that has a bad\n"
            "line is never written: --import-tees and --export-tees refuse it, and the\n"
            "main menu says why.\n"
            "\n"
            "Files, in the golfer file's folder:\n"
            "  NAME.TVG   the golfer's rounds, written again after a run that changed them\n"
            "  NAME.TVQ   the file as it was before that run\n"
            "  NAME.TVC   the golfer's tees, made with the first tee (NAME.TVD: as before)\n"
            "  NAME.TVL   the lock that keeps a second TARVIK off the golfer while one runs\n"
            "  NAME.TVX   the handicap history report (F5)\n"
            "The rules, help and about texts (TARVIK.RUL, TARVIK.HLP, TARVIK.ABO) are looked\n"
            "for in the current folder, then in ../share/tarvik beside the program's folder.\n"
            "\n"
            "Main menu keys:\n"
            "  F1 round editing            ALT-F1 effect of next course played\n"
            "  F2 handicap history         ALT-F2 best rounds\n"
            "  F3 handicap computation     ALT-F3..ALT-F6 course frequency, lengths,\n"
            "  F4 playing history graph           ratings, slopes\n"
            "  F5 write the history report ALT-F7 course difficulties\n"
            "  F6 rules   F7 help          ALT-F8, ALT-F9 obstacles by date, by rating\n"
            "  F8 WHS index history        ALT-F10 effect of slope graph\n"
            "  F9 about   F10 exit\n"
            "The WHS index is the handicap index of the World Handicap System that golf\n"
            "clubs use today, computed from the rounds on file beside the classic index.\n"
            "Alt+1..Alt+0 give ALT-F1..ALT-F10; Esc then 1..0 gives F1..F10.\n"
            "The help (F7) and the manual (man tarvik) describe every screen.\n"
            "\n"
            "Exit status: 0 after F10 or a finished export, import or --handicap, 1 when\n"
            "the program cannot start or stops on an error (an import refused and a tee\n"
            "not found among them), 2 for a wrong command line (an unknown option, no\n"
            "golfer name, a name that is none, or a name more than a command takes).\n";
    return text;
}

std::string version_text()
{
    // The pieces are joined by the compiler as adjacent string literals, so TARVIK_VERSION has to
    // be a quoted string macro.
    return "tarvik " TARVIK_VERSION "\n";
}

std::string usage_error_text(const std::string& error)
{
    // The filter goes over the finished text because the error often quotes an argument or the
    // environment just as it was typed.
    return printable_text("tarvik: " + error + "\nTry 'tarvik --help' for more information.\n");
}
