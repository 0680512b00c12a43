// The save with backup. At every instant a complete golfer file stands under
// its name: the new file is written in full beside it under a temporary name
// and synced, and only then named NAME.TVG.new, so that a file of that name
// is always whole; the old file gets the backup name as a second link
// (replacing the old backup only then), and the new file is renamed over the
// golfer name last. A failure leaves the old file in place and keeps the
// whole new file, and the message says so.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/program_state.h"

namespace {

std::string image_on_disk;   // what the golfer file holds since the load or the last save

std::string why()
{
    return std::strerror(last_system_error());
}

// A golfer file given as a symbolic link is saved into the file it names,
// with the backup and the new file beside that file. Empty (the error noted)
// when the link's target cannot be named: saving beside the link instead
// would put a file of its own in the link's place.
std::string file_to_save_into(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char target[PATH_MAX];
    if (realpath(path.c_str(), target) == nullptr) {
        note_system_error(errno);
        return "";
    }
    return target;
}

// The name of a file of the golfer beside the golfer file: a ".TVG" ending
// (in either case) becomes the extension given, else it is appended.
std::string sibling_name(const std::string& path, const char* extension)
{
    const size_t n = path.size();
    if (n < 4 || path[n - 4] != '.' ||
        std::toupper(static_cast<unsigned char>(path[n - 3])) != 'T' ||
        std::toupper(static_cast<unsigned char>(path[n - 2])) != 'V' ||
        std::toupper(static_cast<unsigned char>(path[n - 1])) != 'G')
        return path + "." + extension;
    std::string ending = extension;
    if (std::islower(static_cast<unsigned char>(path[n - 1])))
        for (char& c : ending)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path.substr(0, n - 3) + ending;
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

void remove_if_there(const std::string& path)
{
    if (file_ops().file_exists(path))
        file_ops().remove_file(path);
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

save_names save_names_for(const std::string& golfer_path)
{
    save_names names;
    names.golfer = file_to_save_into(golfer_path);
    if (names.golfer.empty()) {
        names.failure =
            "Save failed: can't find the file " + golfer_path + " links to (" + why() + ")";
        return names;
    }
    names.backup = sibling_name(names.golfer, "TVQ");
    names.lock = sibling_name(names.golfer, "TVL");
    names.fresh = names.golfer + ".new";
    names.unfinished = names.golfer + ".tmp";
    names.backup_fresh = names.backup + ".new";
    return names;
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
    ops.sync_directory_of(names.golfer);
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
        image_on_disk = image;
    return failure;
}

void note_golfer_file_on_disk()
{
    image_on_disk = golfer_file_image();
}

bool golfer_file_changed()
{
    return program.golfer_modified && golfer_file_image() != image_on_disk;
}

std::string save_at_an_abrupt_end(bool& saved)
{
    const bool changed = golfer_file_changed();
    const std::string failure = changed ? save_golfer_file() : "";
    saved = changed && failure.empty();
    release_golfer_lock();
    return failure;
}
