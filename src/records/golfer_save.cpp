// The save with backup (see golfer_save.h). At every instant a complete
// golfer file stands under its name: the new file is written in full beside
// it under a temporary name and synced, and only then named NAME.TVG.new, so
// that a file of that name is always whole; the old file gets the backup
// name as a second link (replacing the old backup only then), and the new
// file is renamed over the golfer name last, and the folder synced. A failure
// leaves the old file in place and keeps the whole new file, and the message
// says so; a folder that could not be synced is said beside the success.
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

save_result synced_in_place(const std::string& golfer)
{
    save_result result;
    result.written = true;
    if (!file_ops().sync_directory_of(golfer))
        result.not_synced =
            "the folder was not synced (" + why() + "): a power cut now could lose it";
    return result;
}

save_result install_new_file(const save_names& names)
{
    file_operations& ops = file_ops();
    if (ops.file_exists(names.golfer)) {
        remove_if_there(names.backup_fresh);
        if (!second_name(names.golfer, names.backup_fresh) ||
            !ops.rename_file(names.backup_fresh, names.backup)) {
            const save_result failed = not_saved(new_file_kept(names.backup, names));
            remove_if_there(names.backup_fresh);
            return failed;
        }
    }
    if (!ops.rename_file(names.fresh, names.golfer))
        return not_saved(new_file_kept(names.golfer, names));
    return synced_in_place(names.golfer);
}

save_result save_golfer_file()
{
    const std::string& path = program.golfer_path;
    const save_names names = save_names_for(path);
    if (!names.failure.empty())
        return not_saved(names.failure);
    if (!golfer_lock_held(path))
        return not_saved("Save failed (" + path + " is not locked by this run); " + names.golfer +
                         " unchanged");
    const std::string image = golfer_file_image();
    const std::string failure = write_whole_new_file(names, {image.begin(), image.end()});
    if (!failure.empty())
        return not_saved(failure);
    const save_result result = install_new_file(names);
    if (result.written)
        note_golfer_file_on_disk();
    return result;
}

save_result save_at_an_abrupt_end()
{
    const save_result result = golfer_file_changed() ? save_golfer_file() : save_result{};
    release_golfer_lock();
    return result;
}

std::string not_synced_line(const save_result& result, const std::string& golfer_path,
                            const char* done)
{
    if (result.not_synced.empty())
        return "";
    return golfer_path + " is " + done + ", but " + result.not_synced + ".";
}

std::string backup_of_saved_file(const std::string& golfer_path)
{
    return save_names_for(golfer_path).backup;
}
