// The names of the golfer's files beside the file a save writes into (see
// golfer_files_internal.h). A golfer file given as a symbolic link is saved
// into the file it names, so its backup, lock and new file stand beside
// that file, and two links to one golfer share them.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "records/golfer_files_internal.h"

namespace {

// The file a save writes into; empty (the error noted) when the link's
// target cannot be named: saving beside the link instead would put a file of
// its own in the link's place.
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

// A ".TVG" ending (in either case) becomes the extension given, in the same
// case; any other name has ".EXTENSION" appended.
std::string sibling_name(const std::string& path, const char* extension)
{
    const size_t n = path.size();
    const auto upper = [&](size_t i) { return std::toupper(static_cast<unsigned char>(path[i])); };
    if (n < 4 || path[n - 4] != '.' || upper(n - 3) != 'T' || upper(n - 2) != 'V' ||
        upper(n - 1) != 'G')
        return path + "." + extension;
    std::string ending = extension;
    if (std::islower(static_cast<unsigned char>(path[n - 1])))
        for (char& c : ending)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path.substr(0, n - 3) + ending;
}

}   // namespace

save_names save_names_for(const std::string& golfer_path)
{
    save_names names;
    names.golfer = file_to_save_into(golfer_path);
    if (names.golfer.empty()) {
        names.failure = "Save failed: can't find the file " + golfer_path + " links to (" +
                        std::strerror(last_system_error()) + ")";
        return names;
    }
    names.backup = sibling_name(names.golfer, "TVQ");
    names.lock = sibling_name(names.golfer, "TVL");
    names.fresh = names.golfer + ".new";
    names.unfinished = names.golfer + ".tmp";
    names.backup_fresh = names.backup + ".new";
    return names;
}
