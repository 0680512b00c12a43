// The safe save of a file's bytes (see safe_save.h). At every instant a
// complete file stands under its name: the new file is written in full
// beside it under a temporary name and synced, and only then named
// TARGET.new, so that a file of that name is always whole; the old file gets
// the backup name as a second link (replacing the old backup only then), and
// the new file is renamed over the file's name last, and the folder synced.
// A failure leaves the old file in place and keeps the whole new file, and
// the message says so; a folder that could not be synced is said beside the
// success.
#include "records/safe_save.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_lock.h"
#include "records/safe_save_internal.h"

namespace {

std::string why()
{
    return std::strerror(last_system_error());
}

// Hard links are the quick way; where the file system has none, the old
// file's bytes are copied under the backup's temporary name.
bool second_name(const std::string& from, const std::string& to)
{
    if (file_ops().link_file(from, to))
        return true;
    const int error = last_system_error();
    if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP &&
        error != EOPNOTSUPP)
        return false;
    return copy_as_new_file(from, to);
}

// The messages fit the message line for a golfer file of the current folder:
// which file failed and why, and where the data is now.
std::string new_file_kept(const std::string& failed, const save_names& names)
{
    return "Save failed (" + failed + ": " + why() + "): data in " + names.fresh;
}

// The folder a file stands in, "." for a name without one.
std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file as a failed save leaves it: unchanged; not made, where its folder
// holds none (the first save of a new data file); or gone with its folder.
std::string old_file_state(const std::string& failed, const std::string& reason,
                           const save_names& names)
{
    const char* state = file_ops().file_exists(names.target)              ? " unchanged"
                        : file_ops().file_exists(folder_of(names.target)) ? " was not made"
                                                                          : " is gone";
    return "Save failed (" + failed + ": " + reason + "); " + names.target + state;
}

// Writes the new file under its temporary name, syncs it and only then names
// it TARGET.new; what was written goes again when either step fails.
std::string write_whole_new_file(const save_names& names, std::string_view bytes)
{
    remove_if_there(names.unfinished);
    file_operations& ops = file_ops();
    const bool written = ops.write_new_file(names.unfinished, {bytes.begin(), bytes.end()},
                                            file_mode_or(names.target, 0644));
    const std::string& failed = written ? names.fresh : names.unfinished;
    if (written && ops.rename_file(names.unfinished, names.fresh))
        return "";
    const std::string reason = why();
    remove_if_there(names.unfinished);
    return old_file_state(failed, reason, names);
}

save_result not_saved(const std::string& failure)
{
    save_result result;
    result.failure = failure;
    return result;
}

}   // namespace

bool copy_as_new_file(const std::string& from, const std::string& to)
{
    std::vector<uint8_t> bytes;
    return file_ops().read_whole_file(from, bytes) &&
           file_ops().write_new_file(to, bytes, file_mode_or(from, 0644));
}

save_result synced_in_place(const std::string& target)
{
    save_result result;
    result.written = true;
    if (!file_ops().sync_directory_of(target))
        result.not_synced =
            "the folder was not synced (" + why() + "): a power cut now could lose it";
    return result;
}

save_result install_new_file(const save_names& names)
{
    file_operations& ops = file_ops();
    if (ops.file_exists(names.target)) {
        remove_if_there(names.backup_fresh);
        if (!second_name(names.target, names.backup_fresh) ||
            !ops.rename_file(names.backup_fresh, names.backup)) {
            const save_result failed = not_saved(new_file_kept(names.backup, names));
            remove_if_there(names.backup_fresh);
            return failed;
        }
    }
    if (!ops.rename_file(names.fresh, names.target))
        return not_saved(new_file_kept(names.target, names));
    return synced_in_place(names.target);
}

save_result save_file_bytes(const save_names& names, std::string_view bytes)
{
    if (!names.failure.empty())
        return not_saved(names.failure);
    if (!golfer_lock_held(names.path))
        return not_saved("Save failed (" + names.path + " is not locked by this run); " +
                         names.target + " unchanged");
    const std::string failure = write_whole_new_file(names, bytes);
    if (!failure.empty())
        return not_saved(failure);
    return install_new_file(names);
}

std::string not_synced_line(const save_result& result, const std::string& path, const char* done)
{
    if (result.not_synced.empty())
        return "";
    return path + " is " + done + ", but " + result.not_synced + ".";
}
