// The command line: options are never golfer names, unknown ones are usage
// errors, "--" ends the options, and the usage text lists every option
// and the files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/command_line.h"
#include "test_support.h"

namespace {

// Feeds lists of typed words to read_command_line and compares the command_line it returns, field
// by field, with what is expected. The parsing tests go through read, which turns the words into
// an argument count and an argv. The first test covers the action, golfer name and error text; the
// next two look at fields it leaves out, such as the files, the dry run, the course and the
// allowance. The last test checks the texts a user sees, and sends one refused name through both
// the parser and usage_error_text.
command_line read(std::vector<std::string> arguments)
{
    // The words and argv are both local and gone once read returns, so a command_line field that
    // pointed into them would dangle in the callers.
    std::vector<char*> argv = argv_of(arguments);
    return read_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(command_line, options_names_and_errors)
{
    // One command line and its expected outcome. In this table error is non-empty exactly when the
    // action is usage_error.
    struct line_case {
        std::vector<std::string> arguments;
        command_action action;
        // The name expected beside an error tells how far reading got. An option at fault by
        // itself ends it at once: "-x smith" leaves the name empty. Options that clash are found
        // after all words are read, so "--dry-run smith" still gives smith.
        std::string name, error;
    };
    // The tail shared by the bad-name errors. The quoted part before it is the last piece of the
    // path only, so "golf/" quotes an empty name, and a long name is cut to 13 characters and
    // three dots: the 20 of "a_name_of_twenty_two" become "a_name_of_twe...". The golfer_name
    // field keeps the whole text as typed.
    const std::string rule = " is not a golfer name (1 to 8 letters, digits, _ or -)";
    // The rows also fix which outcome wins. Help beats a bad name, --version and --export,
    // wherever it stands among them. A second name is ignored in a plain run ("smith jones" runs
    // smith) but refused with --export-tees. A lone "-" is a name, and "-hv" is one unknown
    // option, not -h followed by -v.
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
         "--dry-run goes with --import or --import-tees only"},
        {{"--export", "--dry-run", "smith"},
         command_action::usage_error,
         "smith",
         "--dry-run goes with --import or --import-tees only"},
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
        {{"--export-tees", "smith"}, command_action::export_tees, "smith", ""},
        {{"--import-tees", "t.csv", "smith", "--dry-run"},
         command_action::import_tees,
         "smith",
         ""},
        {{"--handicap", "smith", "pine valley"}, command_action::tee_handicaps, "smith", ""},
        {{"--handicap", "smith", "pine valley", "blue", "f", "--allowance", "85"},
         command_action::tee_handicaps,
         "smith",
         ""},
        {{"--export-tees", "smith", "jones"},
         command_action::usage_error,
         "smith",
         "one name too many: 'jones' (--export-tees takes NAME)"},
        {{"--import-tees=t.csv", "smith", "jones"},
         command_action::usage_error,
         "smith",
         "one name too many: 'jones' (--import-tees takes FILE NAME)"},
        {{"--handicap", "smith", "pine valley", "blue", "m", "x"},
         command_action::usage_error,
         "smith",
         "one name too many: 'x' (--handicap takes NAME COURSE [TEE [M|F]])"},
        {{"--handicap", "smith"},
         command_action::usage_error,
         "smith",
         "--handicap needs a course name: --handicap NAME COURSE [TEE [M|F]]"},
        {{"--handicap", "smith", "pine valley", "blue", "x"},
         command_action::usage_error,
         "smith",
         "'x' is not a gender: M or F"},
        {{"--allowance", "85", "smith"},
         command_action::usage_error,
         "smith",
         "--allowance goes with --handicap only"},
        {{"--handicap", "smith", "c", "--allowance=0"},
         command_action::usage_error,
         "smith",
         "'0' is not an allowance: a whole percentage from 1 to 100"},
        {{"--handicap", "smith", "c", "--allowance", "101"},
         command_action::usage_error,
         "smith",
         "'101' is not an allowance: a whole percentage from 1 to 100"},
        {{"--handicap", "smith", "c", "--allowance=8.5"},
         command_action::usage_error,
         "smith",
         "'8.5' is not an allowance: a whole percentage from 1 to 100"},
        {{"--handicap", "--export-tees", "smith", "c"},
         command_action::usage_error,
         "smith",
         "--export-tees and --handicap cannot be given together"},
        {{"--import", "r.csv", "--import-tees", "t.csv", "smith"},
         command_action::usage_error,
         "smith",
         "--import and --import-tees cannot be given together"},
        {{"--export-tees", "--dry-run", "smith"},
         command_action::usage_error,
         "smith",
         "--dry-run goes with --import or --import-tees only"},
        {{"--import-tees=", "smith"},
         command_action::usage_error,
         "",
         "option '--import-tees' needs a file name, or - for standard input"},
    };
    for (const line_case& c : cases) {
        const command_line line = read(c.arguments);
        // The words are joined so that a failed check tells which row of the table it came from.
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += a + " ";
        // EXPECT, not ASSERT: a wrong row reports all its differing fields and the remaining rows
        // still run.
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.golfer_name, c.name) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
}

TEST(command_line, the_import_keeps_its_file_and_the_dry_run)
{
    // The option stands after the name here and must still count; the folder in the file name must
    // be kept.
    const command_line dry = read({"--import", "golf/r.csv", "smith", "--dry-run"});
    EXPECT_EQ(dry.import_file, "golf/r.csv");
    EXPECT_TRUE(dry.dry_run);
    const command_line from_input = read({"--import=-", "smith"});
    EXPECT_EQ(from_input.import_file, "-");
    // Without --dry-run the flag must be false, or an import would write nothing.
    EXPECT_FALSE(from_input.dry_run);
}

TEST(command_line, the_tee_commands_keep_their_file_names_and_allowance)
{
    // The tee import has its own field, tee_file, apart from the import_file of --import; dry_run
    // serves both.
    const command_line import = read({"--import-tees=-", "smith", "--dry-run"});
    EXPECT_EQ(import.tee_file, "-");
    EXPECT_TRUE(import.dry_run);
    struct tee_case {
        std::vector<std::string> arguments;
        std::string course, tee;
        // A blank means no gender was given; a typed "f" is expected back as 'F'.
        char gender;
        // 0 means no allowance was given. It cannot be mistaken for a typed one, as --allowance=0
        // is refused.
        int allowance;
    };
    // Names are taken by position: golfer, course, tee, gender. The allowances 100 and 1 are the
    // two ends of the accepted range, and the last row gives --allowance before the --handicap it
    // depends on.
    const tee_case cases[] = {
        {{"--handicap", "smith", "pine valley"}, "pine valley", "", ' ', 0},
        {{"--handicap", "smith", "pine valley", "blue", "f", "--allowance=100"},
         "pine valley",
         "blue",
         'F',
         100},
        {{"--allowance", "1", "--handicap", "smith", "oak", "white", "M"}, "oak", "white", 'M', 1},
    };
    for (const tee_case& c : cases) {
        const command_line line = read(c.arguments);
        // The parser's own error is printed on a mismatch, since a refused row would otherwise
        // show only a wrong action.
        EXPECT_EQ(line.action, command_action::tee_handicaps) << line.error;
        EXPECT_EQ(line.course, c.course);
        EXPECT_EQ(line.tee, c.tee);
        EXPECT_EQ(line.gender, c.gender);
        EXPECT_EQ(line.allowance, c.allowance);
    }
}

TEST(command_line, texts_of_help_and_usage_error)
{
    const std::string usage = usage_text();
    // Only these pieces are required, so the wording around them may change. The last piece also
    // fixes where its line breaks.
    for (const char* part :
         {"Usage: tarvik [OPTION]... NAME", "-h, --help", "--version", "NAME.TVG", "NAME.TVQ",
          "NAME.TVL", "NAME.TVX", "../share/tarvik", "ALT-F10", "--export", "--import=FILE",
          "--dry-run", "tarvik --import rounds.csv smith", "--export-tees", "--import-tees=FILE",
          "--handicap", "--allowance=N", "NAME.TVC", "A course handicap\nbelongs to a tee"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Every line fits a terminal of 80 columns without wrapping.
    for (size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
    // The whole text is compared, with the "tarvik: " prefix, the hint and the final newline.
    EXPECT_EQ(usage_error_text("unknown option '-x'"),
              "tarvik: unknown option '-x'\nTry 'tarvik --help' for more information.\n");
    // What was typed reaches the terminal without its control bytes, and the
    // refusal of a name of any length fits 80 columns.
    std::vector<std::string> typed = {"x\033]0;T\007" + std::string(300, 'y')};
    // It does not matter here whether the parser or usage_error_text replaces the control bytes;
    // only the final text is checked.
    const std::string error = usage_error_text(read(typed).error);
    EXPECT_EQ(error.find('\033'), std::string::npos) << error;
    // The first line is exactly 80 characters: 8 for "tarvik: ", 18 for the cut name with its
    // quotes, and 54 for the rule. One more character in the rule's wording would break the limit.
    EXPECT_EQ(error.find('\n'), 80u) << error;
    // The escape and bell bytes each became one "?", so seven typed characters and six of the 300
    // y's make up the 13 kept before the dots.
    EXPECT_EQ(error.substr(0, 26), "tarvik: \"x?]0;T?yyyyyy...\"");
}

}   // namespace
