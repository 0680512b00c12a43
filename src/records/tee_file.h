// The golfer's tee table as a file: NAME.TVC beside the file the golfer's
// save writes into, read whole into a table (a missing file is an empty one
// that may be written), saved through the safe save with the backup NAME.TVD,
// and what the recovery of a save cut short says of it.
#pragma once

#include <string>
#include <vector>

#include "records/file_recovery.h"
#include "records/safe_save.h"
#include "records/tee_table.h"

// NAME.TVC beside the file a save of the golfer file writes into (beside the
// target of a golfer file given as a link, as NAME.TVL is); empty when a
// link's target cannot be named.
std::string tee_file_path(const std::string& golfer_path);

// The names of the tee table's save: the backup NAME.TVD beside it.
save_names tee_save_names(const std::string& tee_path);

// NAME.TVC read whole, its messages naming it `file_name` ("SMITH.TVC"). A
// missing file is an empty table that may be written; one that cannot be
// read, or is no file at all, is no tees that are never written; otherwise
// what read_tee_file finds.
tee_table read_tee_table(const std::string& tee_path, const std::string& file_name);

// Writes the tees as NAME.TVC, only under the golfer's lock.
[[nodiscard]] save_result save_tee_file(const std::string& tee_path,
                                        const std::vector<tee_record>& tees);

// Whether the file holds a tee file of at least one tee (a table of no tees
// is not worth naming as the earlier file).
bool holds_tees(const std::string& path);

// The tee table as the recovery names it ("tee file") and what one holds:
// "12 tees", "no tees"; whole when every line of it reads as a tee file's.
extern const data_file_kind tee_file_kind;

// One of the golfer's data files as a start and an import meet what a save
// cut short left of it.
struct golfer_data_file {
    save_names names;
    data_file_kind kind;
};
// The golfer file, then the tee table: the order in which a start offers
// back what a save cut short left of them.
std::vector<golfer_data_file> golfer_data_files(const std::string& golfer_path);
