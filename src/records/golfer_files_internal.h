// What only the save, the recovery and the lock of the golfer's files share
// inside records: the names a save works with, and the steps that both the
// save and a restore take. Not for use outside src/records.
#pragma once

#include <sys/types.h>

#include <string>

#include "records/golfer_save.h"

// The names the save works with: the file saved into (the target of a
// link), its backup and the golfer's lock file beside it, the new file's
// temporary name while it is written, its name once it is whole, and the
// backup's temporary name. `failure` says why they cannot be made (a link
// whose target cannot be named); nothing is saved then.
struct save_names {
    std::string golfer, backup, lock, unfinished, fresh, backup_fresh;
    std::string failure;
};
save_names save_names_for(const std::string& golfer_path);

// Copies a file's bytes and permissions under a name that must not exist
// yet, synced (see write_new_file); false with the error noted.
[[nodiscard]] bool copy_as_new_file(const std::string& from, const std::string& to);
// Puts the whole new file in place: the old file becomes the backup, then
// the new one takes the golfer name, and the folder is synced.
[[nodiscard]] save_result install_new_file(const save_names& names);
// The folder synced after the last rename of a file put in place, or the
// result saying that it was not.
[[nodiscard]] save_result synced_in_place(const std::string& golfer);
