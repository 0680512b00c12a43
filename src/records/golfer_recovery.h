// What a save cut short may leave, found at start once the golfer's lock is
// taken, and putting it back. Only whole files are ever offered: a save
// writes its new file under a temporary name and names it NAME.TVG.new only
// when it is whole, and what it left under the temporary names goes.
#pragma once

#include <cstdint>
#include <string>

#include "records/golfer_save.h"

// What a file found at start holds.
struct file_summary {
    std::string path;
    bool whole = false;   // a regular file of a golfer file's length
    long rounds = 0;
    uint16_t last_date = 0;   // the latest date of its rounds, 0 when none has one
};

enum class leftover_kind {
    none,                     // nothing to offer
    new_file_beside_golfer,   // a whole NAME.TVG.new beside the golfer file
    golfer_missing,           // no golfer file, but a whole NAME.TVG.new or NAME.TVQ
};

struct leftover {
    leftover_kind kind = leftover_kind::none;
    file_summary golfer, fresh, backup;   // the file saved into, NAME.TVG.new, NAME.TVQ
};

// Removes what a save writes before its new file is whole (its temporary
// name, the backup's), which is never of use.
void remove_unfinished_files(const std::string& golfer_path);
// What a save cut short left beside the golfer file.
leftover find_leftover(const std::string& golfer_path);
// Puts a whole file that `find_leftover` found in place. Beside the golfer
// file, the new file takes its name and the old file becomes the backup;
// when the golfer file is missing, the new file takes its name, or the
// backup is copied under it (the backup stays), and the folder is synced.
// Only under the golfer's lock; a restore that fails takes away what it
// wrote.
[[nodiscard]] save_result restore_leftover(const leftover& found, const file_summary& chosen);

// "SMITH.TVQ holds 1920 rounds to 11/03/26", "... holds no rounds", or that
// it is not a complete golfer file.
std::string holds_text(const file_summary& file);
// Two files a question or a refusal speaks of, each on a line of its own, so
// that the lines fit 80 columns for a golfer of the current folder.
std::string each_on_a_line(const file_summary& first, const file_summary& second);
// What a save cut short left, in the lines that say it before anything is
// done about it: the new file beside the golfer file with both files, or the
// missing golfer file with what stands in its place.
std::string leftover_text(const leftover& found);
