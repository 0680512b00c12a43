// The save with backup (see golfer_save.h). At every instant a complete
// golfer file stands under its name: the new file is written in full beside
// it under a temporary name and synced, and only then named NAME.TVG.new, so
// that a file of that name is always whole; the old file gets the backup
// name as a second link (replacing the old backup only then), and the new
// file is renamed over the golfer name last. A failure leaves the old file in
// place and keeps the whole new file, and the message says so.
#include "records/golfer_save.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_file.h"
#include "records/golfer_files_internal.h"
#include "records/golfer_lock.h"
#include "records/program_state.h"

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
// which file failed and why, and where the golfer's data is now.
std::string new_file_kept(const std::string& failed, const save_names& names)
{
    return "Save failed (" + failed + ": " + why() + "): data in " + names.fresh;
}

std::string old_file_state(const std::string& failed, const std::string& reason,
                           const save_names& names)
{
    const bool there = file_ops().file_exists(names.golfer);
    return "Save failed (" + failed + ": " + reason + "); " + names.golfer +
           (there ? " unchanged" : " is gone");
}

// Writes the new file under its temporary name, syncs it and only then names
// it NAME.TVG.new; what was written goes again when either step fails.
std::string write_whole_new_file(const save_names& names, const std::vector<uint8_t>& bytes)
{
    remove_if_there(names.unfinished);
    file_operations& ops = file_ops();
    const bool written =
        ops.write_new_file(names.unfinished, bytes, file_mode_or(names.golfer, 0644));
    const std::string& failed = written ? names.fresh : names.unfinished;
    if (written && ops.rename_file(names.unfinished, names.fresh))
        return "";
    const std::string reason = why();
    remove_if_there(names.unfinished);
    return old_file_state(failed, reason, names);
}

}   // namespace

bool copy_as_new_file(const std::string& from, const std::string& to)
{
    std::vector<uint8_t> bytes;
    return file_ops().read_whole_file(from, bytes) &&
           file_ops().write_new_file(to, bytes, file_mode_or(from, 0644));
}

std::string install_new_file(const save_names& names)
{
    file_operations& ops = file_ops();
    if (ops.file_exists(names.golfer)) {
        remove_if_there(names.backup_fresh);
        if (!second_name(names.golfer, names.backup_fresh) ||
            !ops.rename_file(names.backup_fresh, names.backup)) {
            const std::string failure = new_file_kept(names.backup, names);
            remove_if_there(names.backup_fresh);
            return failure;
        }
    }
    if (!ops.rename_file(names.fresh, names.golfer))
        return new_file_kept(names.golfer, names);
    // The file is in place; a folder that cannot be synced only leaves the
    // renames to the file system's own time.
    (void)ops.sync_directory_of(names.golfer);
    return "";
}

std::string save_golfer_file()
{
    const save_names names = save_names_for(program.golfer_path);
    if (!names.failure.empty())
        return names.failure;
    const std::string image = golfer_file_image();
    std::string failure = write_whole_new_file(names, {image.begin(), image.end()});
    if (failure.empty())
        failure = install_new_file(names);
    if (failure.empty())
        note_golfer_file_on_disk();
    return failure;
}

std::string save_at_an_abrupt_end(bool& saved)
{
    const bool changed = golfer_file_changed();
    const std::string failure = changed ? save_golfer_file() : "";
    saved = changed && failure.empty();
    release_golfer_lock();
    return failure;
}

std::string backup_of_saved_file(const std::string& golfer_path)
{
    return save_names_for(golfer_path).backup;
}
