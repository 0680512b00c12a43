// The command line: options are never golfer names, unknown ones are usage
// errors, "--" ends the options, and the usage text lists every option
// and the files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/command_line.h"
#include "test_support.h"

namespace {

// Runs one case the way main would: the words become an argv array and go through
// read_command_line. The lists in these tests hold only the words after the program's name.
command_line read(std::vector<std::string> arguments)
{
    // The pointer array is a named local so that argv.data() stays valid for the whole call below.
    std::vector<char*> argv = argv_of(arguments);
    return read_command_line(static_cast<int>(argv.size()), argv.data());
}

// Action, name and error are compared for every case, so a run or help that leaves an error text
// behind fails as well as a wrong action.
TEST(command_line, options_names_and_errors)
{
    // The name is expected on errors too. A bad option stops the reading, so "-x smith" leaves the
    // name empty, while "smith --import" has already taken it. Clashes between options are judged
    // after all words are read, so "--dry-run smith" still gives smith.
    struct line_case {
        std::vector<std::string> arguments;
        command_action action;
        std::string name, error;
    };
    // What follows the quoted name in a refusal. The quotes hold the name without its folder, cut
    // to 13 characters and "..." when it is long: "golf/" gives "" and "a_name_of_twenty_two"
    // gives "a_name_of_twe...".
    const std::string rule = " is not a golfer name (1 to 8 letters, digits, _ or -)";
    // Help wins over a bad name, over --version and over --export, wherever it stands. The word
    // after a bare --import is its value and not the golfer, and of two names the first counts.
    const line_case cases[] = {
        {{}, command_action::usage_error, "", "no golfer name given"},
        {{"--"}, command_action::usage_error, "", "no golfer name given"},
        {{"toolongname"}, command_action::usage_error, "toolongname", "\"toolongname\"" + rule},
        {{"golf/Data/sm th.tvg"},
         command_action::usage_error,
         "golf/Data/sm th.tvg",
         "\"sm th.tvg\"" + rule},
        {{"golf/"}, command_action::usage_error, "golf/", "\"\"" + rule},
        {{"a_name_of_twenty_two"},
         command_action::usage_error,
         "a_name_of_twenty_two",
         "\"a_name_of_twe...\"" + rule},
        {{"toolongname", "--help"}, command_action::help, "toolongname", ""},
        {{"golf/smith.TVG"}, command_action::run, "golf/smith.TVG", ""},
        {{"smith"}, command_action::run, "smith", ""},
        {{"smith", "jones"}, command_action::run, "smith", ""},
        {{"--help"}, command_action::help, "", ""},
        {{"-h"}, command_action::help, "", ""},
        {{"smith", "--help"}, command_action::help, "smith", ""},
        {{"--version"}, command_action::version, "", ""},
        {{"--version", "-h"}, command_action::help, "", ""},
        {{"--HELP"}, command_action::usage_error, "", "unknown option '--HELP'"},
        {{"-x", "smith"}, command_action::usage_error, "", "unknown option '-x'"},
        {{"-hv"}, command_action::usage_error, "", "unknown option '-hv'"},
        {{"--help=yes"}, command_action::usage_error, "", "option '--help' takes no value"},
        {{"--", "-smith"}, command_action::run, "-smith", ""},
        {{"--", "--help"}, command_action::run, "--help", ""},
        {{"-"}, command_action::run, "-", ""},
        {{"--export", "smith"}, command_action::export_rounds, "smith", ""},
        {{"smith", "--export"}, command_action::export_rounds, "smith", ""},
        {{"--import", "r.csv", "smith"}, command_action::import_rounds, "smith", ""},
        {{"--import=-", "smith", "--dry-run"}, command_action::import_rounds, "smith", ""},
        {{"--export"}, command_action::usage_error, "", "no golfer name given"},
        {{"--import", "r.csv", "toolongname"},
         command_action::usage_error,
         "toolongname",
         "\"toolongname\"" + rule},
        {{"--export", "--import", "r.csv", "smith"},
         command_action::usage_error,
         "smith",
         "--export and --import cannot be given together"},
        {{"--dry-run", "smith"},
         command_action::usage_error,
         "smith",
         "--dry-run goes with --import only"},
        {{"--export", "--dry-run", "smith"},
         command_action::usage_error,
         "smith",
         "--dry-run goes with --import only"},
        {{"smith", "--import"},
         command_action::usage_error,
         "smith",
         "option '--import' needs a value"},
        {{"--import=", "smith"},
         command_action::usage_error,
         "",
         "option '--import' needs a file name, or - for standard input"},
        {{"--export=x", "smith"},
         command_action::usage_error,
         "",
         "option '--export' takes no value"},
        {{"--export", "--help", "smith"}, command_action::help, "smith", ""},
    };
    for (const line_case& c : cases) {
        const command_line line = read(c.arguments);
        // The case's words joined by spaces, to tell in a failure message which row of the table
        // went wrong.
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += a + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.golfer_name, c.name) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
}

TEST(command_line, the_import_keeps_its_file_and_the_dry_run)
{
    // The file keeps its folder, and --dry-run counts even after the name.
    const command_line dry = read({"--import", "golf/r.csv", "smith", "--dry-run"});
    EXPECT_EQ(dry.import_file, "golf/r.csv");
    EXPECT_TRUE(dry.dry_run);
    // The value may also be joined with "=", and a lone "-" is handed on as it stands. Without the
    // option, dry_run must stay false.
    const command_line from_input = read({"--import=-", "smith"});
    EXPECT_EQ(from_input.import_file, "-");
    EXPECT_FALSE(from_input.dry_run);
}

TEST(command_line, texts_of_help_and_usage_error)
{
    const std::string usage = usage_text();
    for (const char* part :
         {"Usage: tarvik [OPTION]... NAME", "-h, --help", "--version", "NAME.TVG", "NAME.TVQ",
          "NAME.TVL", "NAME.TVX", "../share/tarvik", "ALT-F10", "--export", "--import=FILE",
          "--dry-run", "tarvik --import rounds.csv smith"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Every line fits a terminal of 80 columns without wrapping.
    for (size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
    // The whole text is compared, so the program's name in front, the hint and both line ends are
    // fixed.
    EXPECT_EQ(usage_error_text("unknown option '-x'"),
              "tarvik: unknown option '-x'\nTry 'tarvik --help' for more information.\n");
    // What was typed reaches the terminal without its control bytes, and the
    // refusal of a name of any length fits 80 columns.
    std::vector<std::string> typed = {"x\033]0;T\007" + std::string(300, 'y')};
    // The typed name has 307 characters, two of them control bytes.
    const std::string error = usage_error_text(read(typed).error);
    EXPECT_EQ(error.find('\033'), std::string::npos) << error;
    // The line end at index 80 means 80 characters before it: 8 for "tarvik: ", 18 for the cut
    // name with its dots and quotes, and 54 for the rule. One more character in any of these would
    // wrap.
    EXPECT_EQ(error.find('\n'), 80u) << error;
    // Each control byte becomes one question mark and counts towards the 13 characters kept: seven
    // up to the second mark, then six of the y's.
    EXPECT_EQ(error.substr(0, 26), "tarvik: \"x?]0;T?yyyyyy...\"");
}

}   // namespace
