// The names a save works with (see safe_save.h). A data file given as a
// symbolic link is saved into the file it names, so its backup and new file
// stand beside that file, and two links to one file share them.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "records/safe_save_internal.h"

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

// The extension of the name given, "TVG" for SMITH.TVG; empty when its last
// component has none.
std::string own_extension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return path.substr(dot + 1);
}

bool same_letters(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

// An ending of the file's own extension (in either case) becomes the
// extension given, in the same case; any other name has ".EXTENSION"
// appended.
std::string sibling_name(const std::string& path, const std::string& own, const char* extension)
{
    const size_t n = path.size();
    const size_t k = own.size();
    bool own_ending = k > 0 && n > k && path[n - k - 1] == '.';
    for (size_t i = 0; own_ending && i < k; ++i)
        own_ending = same_letters(path[n - k + i], own[i]);
    if (!own_ending)
        return path + "." + extension;
    std::string ending = extension;
    if (std::islower(static_cast<unsigned char>(path[n - 1])))
        for (char& c : ending)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path.substr(0, n - k) + ending;
}

}   // namespace

std::string name_beside_saved_file(const std::string& path, const char* extension)
{
    const std::string target = file_to_save_into(path);
    return target.empty() ? target : sibling_name(target, own_extension(path), extension);
}

save_names save_names_for(const std::string& path, const char* backup_extension)
{
    save_names names;
    names.path = path;
    names.target = file_to_save_into(path);
    if (names.target.empty()) {
        names.failure = "Save failed: can't find the file " + path + " links to (" +
                        std::strerror(last_system_error()) + ")";
        return names;
    }
    names.backup = sibling_name(names.target, own_extension(path), backup_extension);
    names.fresh = names.target + ".new";
    names.unfinished = names.target + ".tmp";
    names.backup_fresh = names.backup + ".new";
    return names;
}
