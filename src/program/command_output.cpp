// The output and the input the commands without a terminal share (see
// command_output.h): every line goes out through printable_text, so that
// what a file or a name holds never reaches the terminal as a control byte.
#include "program/command_output.h"

#include <cerrno>

#include "platform/platform.h"
#include "records/csv_rounds.h"

void say(std::FILE* stream, const std::string& text)
{
    std::fputs(printable_text(text + "\n").c_str(), stream);
}

int failed(const std::string& why)
{
    say(stderr, why);
    return 1;
}

std::string written_to_standard_output(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return "";
    return std::string("Can't write to standard output: ") + system_error_text(errno) + ".";
}

namespace {

// The CSV text of `file`, or why it cannot be had.
std::string read_csv_file(const std::string& file, std::string& text)
{
    const bool from_input = file == "-";
    std::FILE* in = from_input ? stdin : std::fopen(file.c_str(), "rbe");
    const std::string name = from_input ? "standard input" : file;
    if (in == nullptr)
        return "Can't open " + name + ": " + system_error_text(errno) + ".";
    char block[65536];
    size_t n = 0;
    while (text.size() <= csv_import_limit && (n = std::fread(block, 1, sizeof block, in)) > 0)
        text.append(block, n);
    const int error = std::ferror(in) ? errno : 0;
    if (!from_input)
        std::fclose(in);
    if (error != 0)
        return "Can't read " + name + ": " + system_error_text(error) + ".";
    if (text.size() > csv_import_limit)
        return name + " holds more than " + std::to_string(csv_import_limit / (1024 * 1024)) +
               " MB, more than a file of rounds or tees ever does; nothing was imported.";
    return "";
}

// The name messages give an imported file.
std::string csv_name_of(const std::string& file)
{
    return file == "-" ? std::string("(standard input)") : file;
}

// Says the outcome; its exit code, or 1 when standard output failed.
int said_outcome(const import_outcome& outcome)
{
    for (const std::string& complaint : outcome.complaints)
        say(stderr, complaint);
    if (!outcome.summary.empty())
        say(stdout, outcome.summary);
    if (std::fflush(stdout) != 0)
        return 1;
    return outcome.exit_code;
}

}   // namespace

int import_csv_file(
    const std::string& file,
    const std::function<import_outcome(std::string_view text, const std::string& csv_name)>& import)
{
    std::string text;
    const std::string unread = read_csv_file(file, text);
    if (!unread.empty())
        return failed(unread);
    return said_outcome(import(text, csv_name_of(file)));
}
