// What only the safe save, the recovery and the golfer's lock share inside
// records: the steps that both a save and a restore take, and the names
// beside the file a save writes into. Not for use outside src/records.
#pragma once

#include <string>

#include "records/safe_save.h"

// The name with `extension` beside the file a save of `path` writes into,
// in place of the file's own extension (see save_names_for); empty, with the
// error noted, when a link's target cannot be named.
std::string name_beside_saved_file(const std::string& path, const char* extension);

// Copies a file's bytes and permissions under a name that must not exist
// yet, synced (see write_new_file); false with the error noted.
[[nodiscard]] bool copy_as_new_file(const std::string& from, const std::string& to);
// Puts the whole new file in place: the old file becomes the backup, then
// the new one takes the file's name, and the folder is synced.
[[nodiscard]] save_result install_new_file(const save_names& names);
// The folder synced after the last rename of a file put in place, or the
// result saying that it was not.
[[nodiscard]] save_result synced_in_place(const std::string& target);
