// What a save cut short may leave of any data file that the safe save
// writes, found at start once the golfer's lock is taken, and putting it
// back. Only whole files are ever offered: a save writes its new file under
// a temporary name and names it TARGET.new only when it is whole, and what
// it left under the temporary names goes. What a file holds is said by its
// kind ("1920 rounds to 11/03/26"), so that the texts name it for a golfer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/safe_save.h"

// What a file's bytes hold, as its kind says it: whether they are a whole
// file of the kind, and what they hold then ("1920 rounds to 11/03/26",
// "no rounds").
struct file_holding {
    bool whole = false;
    std::string holds;
};

// One kind of data file as the recovery speaks of it: its name in the texts
// ("golfer file") and the function that says what a file's bytes hold.
struct data_file_kind {
    const char* name = "";
    file_holding (*holding_of)(const std::vector<uint8_t>& bytes) = nullptr;
};

// What a file found at start holds.
struct file_summary {
    std::string path;
    bool whole = false;   // a regular file that its kind takes as whole
    std::string holds;    // what it holds when whole
};

enum class leftover_kind {
    none,                     // nothing to offer
    new_file_beside_target,   // a whole TARGET.new beside the file
    target_missing,           // no file, but a whole TARGET.new or backup
};

struct leftover {
    leftover_kind kind = leftover_kind::none;
    save_names names;   // the names of the save that left it
    data_file_kind data_file;
    file_summary target, fresh, backup;   // the file saved into, TARGET.new, the backup
};

// Removes what a save writes before its new file is whole (its temporary
// name, the backup's), which is never of use.
void remove_unfinished_files(const save_names& names);
// What a save cut short left beside the file of `names`.
leftover find_leftover(const save_names& names, const data_file_kind& data_file);
// Puts a whole file that `find_leftover` found in place. Beside the file, the
// new file takes its name and the old file becomes the backup; when the file
// is missing, the new file takes its name, or the backup is copied under it
// (the backup stays), and the folder is synced. Only under the golfer's
// lock; a restore that fails takes away what it wrote.
[[nodiscard]] save_result restore_leftover(const leftover& found, const file_summary& chosen);

// What a save cut short left, in the lines that say it before anything is
// done about it: the new file beside the file with both files, or the
// missing file with what stands in its place, each file on a line of its own
// ("SMITH.TVQ holds 1920 rounds to 11/03/26"), so that the lines fit 80
// columns for a golfer of the current folder.
std::string leftover_text(const leftover& found);
