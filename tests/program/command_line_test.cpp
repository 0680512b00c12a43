// The command line: options are never golfer names, unknown ones are usage
// errors, "--" ends the options, and the usage text lists every option
// and the files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/command_line.h"
#include "test_support.h"

namespace {

command_line read(std::vector<std::string> arguments)
{
    std::vector<char*> argv = argv_of(arguments);
    return read_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(command_line, options_names_and_errors)
{
    struct line_case {
        std::vector<std::string> arguments;
        command_action action;
        std::string name, error;
    };
    const line_case cases[] = {
        {{}, command_action::run, "", ""},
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
    };
    for (const line_case& c : cases) {
        const command_line line = read(c.arguments);
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += a + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.golfer_name, c.name) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
}

TEST(command_line, texts_of_help_and_usage_error)
{
    const std::string usage = usage_text();
    for (const char* part :
         {"Usage: tarvik [OPTION]... NAME", "-h, --help", "--version", "NAME.TVG", "NAME.TVQ",
          "NAME.TVL", "NAME.TVX", "../share/tarvik", "ALT-F10"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Every line fits a terminal of 80 columns without wrapping.
    for (size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
    EXPECT_EQ(usage_error_text("unknown option '-x'"),
              "tarvik: unknown option '-x'\nTry 'tarvik --help' for more information.\n");
}

}   // namespace
