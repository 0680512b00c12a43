// Tees from a CSV text merged into the golfer's tee table NAME.TVC, all or
// nothing, with the program's own lock and save: any bad row and nothing is
// written; a tee of a new key is added, one equal to the tee on file is
// skipped, one with other figures replaces it with a warning. Nothing here
// talks to the user: the outcome holds the lines to say and the exit code.
#pragma once

#include <string>
#include <string_view>

#include "records/import_outcome.h"

// Merges the tees of `csv` (named `csv_name` in the messages, which are
// "NAME:LINE: message") into the tee table beside the golfer file of
// `golfer_path`, which must exist. A table found wrong (of a newer TARVIK,
// not a tee file, a line that fails a check) is refused with the words a
// start gives it. With `dry_run` every check is made and nothing is written,
// not even a lock file. The warnings, on rows imported all the same: a
// course name cut, a tee that replaces the one on file.
import_outcome import_tees(std::string_view csv, const std::string& csv_name,
                           const std::string& golfer_path, bool dry_run);
