// The 49 columns of a tee table's CSV text in the order a writer writes
// them, and one row read into a tee with every check a tee passes. Only for
// the tee table's readers and writers in src/records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/csv.h"
#include "records/csv_columns.h"
#include "records/tee_checks.h"
#include "records/tee_record.h"

// The columns are the fields of a tee, in their order.
namespace tee_csv {
using namespace tee_fields;
constexpr size_t column_count = field_count;
}   // namespace tee_csv

// The columns with the other names a header may give them, and those an
// export computes after them.
const std::vector<csv_column>& tee_csv_columns();
const std::vector<std::string>& tee_computed_columns();

// One row of a tee table read into a tee.
struct tee_row {
    tee_record tee;
    // What is wrong, in the order of the columns, each check across columns
    // after the last of its columns; empty when the row is a tee. Each names its column as the
    // header does: "front_slope is missing: a nine has its par, rating and
    // slope or none".
    std::vector<std::string> problems;
    bool cut = false;   // the course name lost what stood after 23 characters
};
tee_row read_tee_row(const csv_row& row, const csv_column_map& map, char separator);
