// The recovery of a save cut short (see file_recovery.h). At every instant a
// complete file stands under the file's name or under the name the recovery
// offers it by: the new file is renamed into place, and the backup is copied
// under the new file's temporary name, synced, and renamed.
#include "records/file_recovery.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_lock.h"
#include "records/safe_save_internal.h"

namespace {

bool is_regular_file(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

file_summary summary_of(const std::string& path, const data_file_kind& data_file)
{
    file_summary file;
    file.path = path;
    std::vector<uint8_t> bytes;
    if (!is_regular_file(path) || !file_ops().read_whole_file(path, bytes))
        return file;
    const file_holding holding = data_file.holding_of(bytes);
    file.whole = holding.whole;
    if (file.whole)
        file.holds = holding.holds;
    return file;
}

// The backup's bytes under the new file's temporary name, synced, then
// renamed to the file's name; false (the error noted) when a step fails,
// with what was written taken away.
bool restore_copy_of(const std::string& path, const save_names& names)
{
    remove_if_there(names.unfinished);
    if (copy_as_new_file(path, names.unfinished) &&
        file_ops().rename_file(names.unfinished, names.target))
        return true;
    const int error = last_system_error();
    remove_if_there(names.unfinished);
    note_system_error(error);
    return false;
}

// "SMITH.TVQ holds 1920 rounds to 11/03/26", or that it is not a complete
// file of its kind.
std::string holds_text(const file_summary& file, const data_file_kind& data_file)
{
    if (!file.whole)
        return file.path + " is not a complete " + data_file.name;
    return file.path + " holds " + file.holds;
}

std::string each_on_a_line(const leftover& found, const file_summary& first,
                           const file_summary& second)
{
    return "\n  " + holds_text(first, found.data_file) + ";\n  " +
           holds_text(second, found.data_file) + ".\n";
}

}   // namespace

void remove_unfinished_files(const save_names& names)
{
    if (!names.failure.empty())
        return;
    for (const std::string& path : {names.unfinished, names.backup_fresh})
        if (is_regular_file(path))
            (void)file_ops().remove_file(path);   // one left there is never offered
}

leftover find_leftover(const save_names& names, const data_file_kind& data_file)
{
    leftover found;
    found.names = names;
    found.data_file = data_file;
    if (!names.failure.empty())
        return found;
    // Each file is read only where the answer depends on it.
    found.target.path = names.target;
    found.fresh = summary_of(names.fresh, data_file);
    found.backup.path = names.backup;
    if (file_ops().file_exists(names.target)) {
        if (found.fresh.whole) {
            found.kind = leftover_kind::new_file_beside_target;
            found.target = summary_of(names.target, data_file);
        }
        return found;
    }
    found.backup = summary_of(names.backup, data_file);
    if (found.fresh.whole || found.backup.whole)
        found.kind = leftover_kind::target_missing;
    return found;
}

save_result restore_leftover(const leftover& found, const file_summary& chosen)
{
    save_result refused;
    const save_names& names = found.names;
    if (!chosen.whole || (chosen.path != names.fresh && chosen.path != names.backup))
        refused.failure = "Can't restore " + chosen.path + ": it is not a complete " +
                          found.data_file.name + " of " + names.target + ".";
    else if (!golfer_lock_held(names.target))
        refused.failure =
            "Can't restore " + chosen.path + ": " + names.target + " is not locked by this run.";
    if (!refused.failure.empty())
        return refused;
    if (found.kind == leftover_kind::new_file_beside_target)
        return install_new_file(names);
    const bool restored = chosen.path == names.fresh
                              ? file_ops().rename_file(names.fresh, names.target)
                              : restore_copy_of(chosen.path, names);
    if (!restored) {
        refused.failure = "Can't restore " + chosen.path + " as " + names.target + ": " +
                          std::strerror(last_system_error()) + ".";
        return refused;
    }
    return synced_in_place(names.target);
}

std::string leftover_text(const leftover& found)
{
    if (found.kind == leftover_kind::new_file_beside_target)
        return "A save that did not finish left a new file:" +
               each_on_a_line(found, found.fresh, found.target);
    const std::string missing = found.target.path + " does not exist, but";
    if (found.fresh.whole && found.backup.whole)
        return missing + each_on_a_line(found, found.fresh, found.backup);
    return missing + " " +
           holds_text(found.fresh.whole ? found.fresh : found.backup, found.data_file) + ".\n";
}
