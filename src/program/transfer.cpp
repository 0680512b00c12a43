// The commands without a terminal as whole runs (see transfer.h): the file
// names and today's dates, then the export or the import of rounds (the
// golfer file or the CSV text read, the records' import or the displays'
// export, and what is said of it) or a command of the tees
// (tee_commands.cpp). Nothing here touches the terminal.
#include "program/transfer.h"

#include <string>

#include "displays/csv_export.h"
#include "program/command_output.h"
#include "program/program.h"
#include "records/golfer_file.h"
#include "records/golfer_import.h"
#include "records/program_state.h"

namespace {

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

int run_import(const command_line& line)
{
    return import_csv_file(line.import_file, [&](std::string_view text, const std::string& name) {
        return import_rounds(text, name, program.golfer_path, program.today, line.dry_run);
    });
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
    if (line.action == command_action::export_rounds)
        return run_export();
    if (line.action == command_action::import_rounds)
        return run_import(line);
    return run_tee_command(line);
}
