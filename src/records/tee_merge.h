// Tees read from an import merged into the golfer's table: a tee of a new
// key is added, one equal to the tee on file is left as it is, one that
// differs takes its place with a warning; and the summary line an import of
// tees ends with. Plain values in and out: the caller reads, saves and says.
#pragma once

#include <string>
#include <vector>

#include "records/csv_columns.h"
#include "records/tee_csv.h"
#include "records/tee_record.h"

struct tee_merge {
    std::vector<tee_record> tees;   // the table after the merge, sorted by key
    int added = 0;                  // of a key the table did not hold
    int replaced = 0;               // in place of a tee of the same key with other figures
    int already_on_file = 0;        // equal to the tee on file, left alone
    // "replaces PINE VALLEY BLUE M" at the line of the tee that replaces
    // one, in line order (for "tees.csv:4: warning: replaces ...").
    std::vector<csv_line_message> warnings;
};
tee_merge merge_tees(const std::vector<tee_record>& on_file, const tee_csv_reading& read);

// "1 tee", "5 tees".
std::string tees_text(long count);

// The summary of an import into `table_name` ("SMITH.TVC"), counting the
// tees added or replaced: "Imported 3 tees into SMITH.TVC (1 replaces a
// tee; 2 were already on file; the earlier file is SMITH.TVD)." The
// earlier file is named when the import wrote the table over one that was
// there (`earlier_file` empty when there was none).
std::string tee_import_summary(const tee_merge& merge, const std::string& table_name,
                               const std::string& earlier_file);
// The summary of a dry run: "5 tees would be imported into SMITH.TVC."
std::string tee_dry_run_summary(const tee_merge& merge, const std::string& table_name);
