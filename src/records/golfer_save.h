// The golfer file's save and what the recovery of a save cut short says of
// it: its names (the backup NAME.TVQ beside the file the save writes into),
// its bytes saved through the safe save, and what a golfer file holds.
#pragma once

#include <string>
#include <vector>

#include "records/file_recovery.h"
#include "records/golfer_file.h"
#include "records/safe_save.h"

// The names of the golfer file's save: for a golfer file given as a link,
// its backup stands beside the file the link names.
save_names golfer_save_names(const std::string& golfer_path);

// Writes the golfer and the rounds as the golfer file of golfer_path, only
// under the golfer's lock.
[[nodiscard]] save_result save_golfer_file(const std::string& golfer_path,
                                           const golfer_header& golfer,
                                           const std::vector<round_record>& rounds);

// The golfer file as the recovery names it ("golfer file") and what one
// holds: "1920 rounds to 11/03/26", "no rounds"; whole when its length is a
// golfer file's.
extern const data_file_kind golfer_file_kind;
