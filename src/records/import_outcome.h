// What an import from a CSV text comes to (the rounds' and the tees'), and
// the steps both take around their own merge: the text's messages as lines,
// the golfer's lock, and the refusal of anything a save cut short left of
// any of the golfer's data files, which an import must never bury.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/csv_columns.h"
#include "records/golfer_lock.h"
#include "records/safe_save.h"

// The most error or warning lines said of one text; the rest are counted.
constexpr size_t most_lines_said = 20;

struct import_outcome {
    int exit_code = 0;   // 0 when imported (or nothing was new), else 1
    // For standard error: the errors, the columns not used ("NAME: column
    // Notes is not used"), then the warnings in line order, on rows that are
    // imported all the same. A dry run gives the same.
    std::vector<std::string> complaints;
    std::string summary;   // for standard output, when it worked
};

// The parts of a summary line in brackets: " (2 were already on file; the
// earlier file is SMITH.TVQ)", or nothing when there are no parts.
std::string in_brackets(const std::vector<std::string>& parts);

// "NAME:LINE: KIND text" for each message (a message of line 0 names the
// text alone), the first `most_lines_said` of them, then how many more
// there are.
void add_message_lines(std::vector<std::string>& lines,
                       const std::vector<csv_line_message>& messages, const std::string& csv_name,
                       const char* kind);

// What the reader of the text found: its errors and the columns not used,
// and with any error its warnings too and exit code 1. True when the text
// may be imported.
bool text_may_be_imported(import_outcome& outcome, const std::string& csv_name,
                          const std::vector<csv_line_message>& errors,
                          const std::vector<csv_line_message>& unused_columns,
                          const std::vector<csv_line_message>& warnings);

// Two lists of messages in line order as one, in line order.
std::vector<csv_line_message> in_line_order(const std::vector<csv_line_message>& a,
                                            const std::vector<csv_line_message>& b);

// The outcome with `why` said last and exit code 1.
import_outcome refused_import(import_outcome outcome, const std::string& why);
// What the save of an import's file at `path` comes to: false with the
// outcome refused when it failed; a folder not synced after it is said with
// the complaints.
bool save_said(import_outcome& outcome, const save_result& save, const std::string& path);

// The merge of an import, run under the golfer's lock: it sets `saved` once
// it wrote a file.
using locked_merge =
    std::function<import_outcome(import_outcome, const golfer_lock& lock, bool& saved)>;

// Takes the golfer's lock for an import into the golfer of `golfer_path`
// (a dry run makes no lock file), refuses it while a save cut short left a
// file of any of the golfer's data files, runs the merge, and gives the
// lock back: an import that wrote nothing leaves no lock file it made.
import_outcome import_with_golfer_locked(import_outcome outcome, const std::string& golfer_path,
                                         bool dry_run, const locked_merge& merge);
