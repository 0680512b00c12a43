// The export and the import of rounds as whole runs (see transfer.h): the
// file names, today's dates, the golfer file or the CSV text read, then the
// records' import or the displays' export, and what is said of it. Nothing
// here touches the terminal.
#include "program/transfer.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "displays/csv_export.h"
#include "program/program.h"
#include "records/csv_rounds.h"
#include "records/golfer_file.h"
#include "records/golfer_import.h"
#include "records/program_state.h"

namespace {

void say(std::FILE* stream, const std::string& text)
{
    std::fputs(printable_text(text + "\n").c_str(), stream);
}

int failed(const std::string& why)
{
    say(stderr, why);
    return 1;
}

// Empty when the whole text went out, else why not.
std::string written_to_standard_output(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return "";
    return std::string("Can't write to standard output: ") + system_error_text(errno) + ".";
}

int run_export()
{
    const std::string& path = program.golfer_path;
    const golfer_file_read read = open_and_read_golfer_file(path);
    if (read.missing)
        return failed(path + " does not exist.");
    if (!read.failure.empty())
        return failed(read.failure);
    const golfer_file_contents& golfer = read.contents;
    const golfer_rounds rounds{golfer.rounds.data(), static_cast<int>(golfer.rounds.size()),
                               golfer.golfer.sex, program.this_year};
    const std::string not_written = written_to_standard_output(displays::rounds_as_csv(rounds));
    return not_written.empty() ? 0 : failed(not_written);
}

// The CSV text of `file` ("-": standard input), at most csv_import_limit
// bytes; empty on success, else the failure.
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
               " MB, more than a file of rounds ever does; nothing was imported.";
    return "";
}

int run_import(const command_line& line)
{
    std::string text;
    const std::string unread = read_csv_file(line.import_file, text);
    if (!unread.empty())
        return failed(unread);
    const std::string csv_name =
        line.import_file == "-" ? std::string("(standard input)") : line.import_file;
    const import_outcome outcome =
        import_rounds(text, csv_name, program.golfer_path, program.today, line.dry_run);
    for (const std::string& complaint : outcome.complaints)
        say(stderr, complaint);
    if (!outcome.summary.empty())
        say(stdout, outcome.summary);
    if (std::fflush(stdout) != 0)
        return 1;
    return outcome.exit_code;
}

}   // namespace

int run_transfer(const command_line& line, const clock_reading& now)
{
    const std::string refused = build_file_names(line.golfer_name);
    if (!refused.empty())
        return failed(refused);
    const std::string wrong_date = system_date_refusal(now);
    if (!wrong_date.empty())
        return failed(wrong_date);
    set_dates_of_today(now.year, now.month, now.day);
    return line.action == command_action::export_rounds ? run_export() : run_import(line);
}
