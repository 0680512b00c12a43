// The import of tees from a CSV text (see tee_import.h), in the order the
// rounds' import takes: the text read and checked first, so that a bad one
// touches nothing; then the golfer's lock and the refusal of anything a save
// cut short left (import_outcome.h), the tee table read, the merge, and the
// program's own save of the table.
#include "records/tee_import.h"

#include "platform/file_ops.h"
#include "records/tee_csv.h"
#include "records/tee_file.h"
#include "records/tee_merge.h"

namespace {

// Everything after the lock is taken; `saved` once the table is written.
import_outcome import_under_lock(import_outcome outcome, const tee_csv_reading& read,
                                 const std::string& csv_name, const std::string& golfer_path,
                                 bool dry_run, const golfer_lock& lock, bool& saved)
{
    if (!file_ops().file_exists(golfer_path))
        return refused_import(outcome, golfer_path + " does not exist");
    const std::string not_locked = lock_after_load(lock, golfer_path);
    if (!not_locked.empty())
        return refused_import(outcome, not_locked);
    const std::string tee_path = tee_file_path(golfer_path);
    const tee_table table = read_tee_table(tee_path, tee_path);
    if (!table.writable())
        return refused_import(outcome, table.message);
    const tee_merge merge = merge_tees(table.tees, read);
    add_message_lines(outcome.complaints, in_line_order(read.warnings, merge.warnings), csv_name,
                      "warning: ");
    if (dry_run) {
        outcome.summary = tee_dry_run_summary(merge, tee_path);
        return outcome;
    }
    // A table of no tees is not worth naming as the earlier file.
    std::string earlier_file;
    if (merge.added + merge.replaced > 0) {
        if (!save_said(outcome, save_tee_file(tee_path, merge.tees), tee_path))
            return outcome;
        saved = true;
        if (!table.tees.empty())
            earlier_file = tee_save_names(tee_path).backup;
    }
    outcome.summary = tee_import_summary(merge, tee_path, earlier_file);
    return outcome;
}

}   // namespace

import_outcome import_tees(std::string_view csv, const std::string& csv_name,
                           const std::string& golfer_path, bool dry_run)
{
    import_outcome outcome;
    const tee_csv_reading read = read_tee_csv(csv);
    if (!text_may_be_imported(outcome, csv_name, read.errors, read.unused_columns, read.warnings))
        return outcome;
    return import_with_golfer_locked(
        std::move(outcome), golfer_path, dry_run,
        [&](import_outcome locked, const golfer_lock& lock, bool& saved) {
            return import_under_lock(std::move(locked), read, csv_name, golfer_path, dry_run, lock,
                                     saved);
        });
}
