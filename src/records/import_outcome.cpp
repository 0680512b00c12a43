// The steps every import takes around its own merge (see import_outcome.h):
// the lines it says, and the lock and the left-overs of a save cut short,
// in the order a start takes them.
#include "records/import_outcome.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "records/golfer_file.h"
#include "records/tee_file.h"

namespace {

// What a save cut short left, said with the start on the golfer that deals
// with it.
std::string leftover_refusal(const leftover& found, const std::string& golfer_path)
{
    const std::string start = "Start tarvik " + golfer_path;
    if (found.kind == leftover_kind::new_file_beside_target)
        return leftover_text(found) + start +
               " first, which offers to put it in place; nothing was imported.";
    return leftover_text(found) + start + " to restore it first; nothing was imported.";
}

// The refusal of the first data file of the golfer that a save cut short
// left something of, empty when there is none.
std::string first_leftover_refusal(const std::string& golfer_path)
{
    for (const golfer_data_file& file : golfer_data_files(golfer_path)) {
        const leftover found = find_leftover(file.names, file.kind);
        if (found.kind != leftover_kind::none)
            return leftover_refusal(found, golfer_path);
    }
    return "";
}

}   // namespace

std::string in_brackets(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? " (" : "; ") + part;
    return text.empty() ? text : text + ")";
}

void add_message_lines(std::vector<std::string>& lines,
                       const std::vector<csv_line_message>& messages, const std::string& csv_name,
                       const char* kind)
{
    for (size_t i = 0; i < messages.size() && i < most_lines_said; ++i)
        lines.push_back(csv_message_text(csv_name, messages[i], kind));
    if (messages.size() > most_lines_said)
        lines.push_back("... and " + std::to_string(messages.size() - most_lines_said) + " more");
}

std::vector<csv_line_message> in_line_order(const std::vector<csv_line_message>& a,
                                            const std::vector<csv_line_message>& b)
{
    std::vector<csv_line_message> both;
    std::merge(
        a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both),
        [](const csv_line_message& x, const csv_line_message& y) { return x.line < y.line; });
    return both;
}

bool text_may_be_imported(import_outcome& outcome, const std::string& csv_name,
                          const std::vector<csv_line_message>& errors,
                          const std::vector<csv_line_message>& unused_columns,
                          const std::vector<csv_line_message>& warnings)
{
    add_message_lines(outcome.complaints, errors, csv_name, "");
    add_message_lines(outcome.complaints, unused_columns, csv_name, "");
    if (errors.empty())
        return true;
    add_message_lines(outcome.complaints, warnings, csv_name, "warning: ");
    outcome.exit_code = 1;
    return false;
}

import_outcome refused_import(import_outcome outcome, const std::string& why)
{
    outcome.exit_code = 1;
    outcome.complaints.push_back(why);
    return outcome;
}

bool save_said(import_outcome& outcome, const save_result& save, const std::string& path)
{
    if (!save.written) {
        outcome = refused_import(std::move(outcome), save.failure + ".");
        return false;
    }
    if (!save.not_synced.empty())
        outcome.complaints.push_back(not_synced_line(save, path));
    return true;
}

import_outcome import_with_golfer_locked(import_outcome outcome, const std::string& golfer_path,
                                         bool dry_run, const locked_merge& merge)
{
    const std::string not_a_file = golfer_file_refusal(golfer_path);
    if (!not_a_file.empty())
        return refused_import(outcome, not_a_file);
    // A dry run makes no lock file: it reads the golfer's files as they stand.
    const golfer_lock lock = lock_golfer(golfer_path, dry_run ? missing_lock_file::left_missing
                                                              : missing_lock_file::made);
    const std::string refusal = lock_refusal(lock, golfer_path);
    if (!refusal.empty())
        return refused_import(outcome, refusal);
    if (!lock.warning.empty())
        outcome.complaints.push_back(lock.warning);
    bool saved = false;
    const std::string left = first_leftover_refusal(golfer_path);
    if (!left.empty())
        outcome = refused_import(std::move(outcome), left);
    else
        outcome = merge(std::move(outcome), lock, saved);
    if (saved)
        release_golfer_lock();
    else   // an import that wrote nothing leaves no lock file it made
        release_golfer_lock_leaving_no_file();
    return outcome;
}
