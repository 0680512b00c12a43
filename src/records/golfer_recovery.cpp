// The recovery of a save cut short (see golfer_recovery.h). At every instant
// a complete golfer file stands under the golfer name or under the name the
// recovery offers it by: the new file is renamed into place, and the backup
// is copied under the new file's temporary name, synced, and renamed.
#include "records/golfer_recovery.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_file.h"
#include "records/golfer_files_internal.h"
#include "records/golfer_lock.h"
#include "records/round_record.h"

namespace {

bool is_regular_file(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

file_summary summary_of(const std::string& path)
{
    file_summary file;
    file.path = path;
    std::vector<uint8_t> bytes;
    if (!is_regular_file(path) || !file_ops().read_whole_file(path, bytes))
        return file;
    const long length = static_cast<long>(bytes.size());
    file.whole = is_golfer_file_length(length);
    if (!file.whole)
        return file;
    file.rounds = (length - golfer_header_size) / round_record_size;
    for (long i = 0; i < file.rounds; ++i) {
        const size_t at = static_cast<size_t>(golfer_header_size + i * round_record_size);
        const round_record round = decode_round(&bytes[at]);
        if (round.date > file.last_date)
            file.last_date = round.date;
    }
    return file;
}

// The backup's bytes under the new file's temporary name, synced, then
// renamed to the golfer name; false (the error noted) when a step fails,
// with what was written taken away.
bool restore_copy_of(const std::string& path, const save_names& names)
{
    remove_if_there(names.unfinished);
    if (copy_as_new_file(path, names.unfinished) &&
        file_ops().rename_file(names.unfinished, names.golfer))
        return true;
    const int error = last_system_error();
    remove_if_there(names.unfinished);
    note_system_error(error);
    return false;
}

}   // namespace

void remove_unfinished_files(const std::string& golfer_path)
{
    const save_names names = save_names_for(golfer_path);
    if (!names.failure.empty())
        return;
    for (const std::string& path : {names.unfinished, names.backup_fresh})
        if (is_regular_file(path))
            (void)file_ops().remove_file(path);   // one left there is never offered
}

leftover find_leftover(const std::string& golfer_path)
{
    leftover found;
    const save_names names = save_names_for(golfer_path);
    if (!names.failure.empty())
        return found;
    // Each file is read only where the answer depends on it.
    found.golfer.path = names.golfer;
    found.fresh = summary_of(names.fresh);
    found.backup.path = names.backup;
    if (file_ops().file_exists(names.golfer)) {
        if (found.fresh.whole) {
            found.kind = leftover_kind::new_file_beside_golfer;
            found.golfer = summary_of(names.golfer);
        }
        return found;
    }
    found.backup = summary_of(names.backup);
    if (found.fresh.whole || found.backup.whole)
        found.kind = leftover_kind::golfer_missing;
    return found;
}

save_result restore_leftover(const leftover& found, const file_summary& chosen)
{
    save_result refused;
    const save_names names = save_names_for(found.golfer.path);
    if (!chosen.whole || (chosen.path != names.fresh && chosen.path != names.backup))
        refused.failure = "Can't restore " + chosen.path +
                          ": it is not a complete golfer file of " + names.golfer + ".";
    else if (!golfer_lock_held(found.golfer.path))
        refused.failure = "Can't restore " + chosen.path + ": " + found.golfer.path +
                          " is not locked by this run.";
    if (!refused.failure.empty())
        return refused;
    if (found.kind == leftover_kind::new_file_beside_golfer)
        return install_new_file(names);
    const bool restored = chosen.path == names.fresh
                              ? file_ops().rename_file(names.fresh, names.golfer)
                              : restore_copy_of(chosen.path, names);
    if (!restored) {
        refused.failure = "Can't restore " + chosen.path + " as " + names.golfer + ": " +
                          std::strerror(last_system_error()) + ".";
        return refused;
    }
    return synced_in_place(names.golfer);
}

std::string holds_text(const file_summary& file)
{
    if (!file.whole)
        return file.path + " is not a complete golfer file";
    if (file.rounds == 0)
        return file.path + " holds no rounds";
    std::string text = file.path + " holds " + rounds_text(file.rounds);
    if (file.last_date != 0)
        text += " to " + mmddyy_text(file.last_date);
    return text;
}

std::string each_on_a_line(const file_summary& first, const file_summary& second)
{
    return "\n  " + holds_text(first) + ";\n  " + holds_text(second) + ".\n";
}

std::string leftover_text(const leftover& found)
{
    if (found.kind == leftover_kind::new_file_beside_golfer)
        return "A save that did not finish left a new file:" +
               each_on_a_line(found.fresh, found.golfer);
    const std::string missing = found.golfer.path + " does not exist, but";
    if (found.fresh.whole && found.backup.whole)
        return missing + each_on_a_line(found.fresh, found.backup);
    return missing + " " + holds_text(found.fresh.whole ? found.fresh : found.backup) + ".\n";
}
