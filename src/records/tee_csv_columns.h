// The 49 columns of a tee table's CSV text in the order a writer writes
// them, and one row read into a tee with every check a tee passes. Only for
// the tee table's readers and writers in src/records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/csv.h"
#include "records/csv_columns.h"
#include "records/tee_record.h"

namespace tee_csv {
// clang-format off
enum column : size_t {
    course, tee, gender, par, course_rating, slope, yardage,
    front_par, front_rating, front_slope, back_par, back_rating, back_slope,
    first_hole_par,                                     // par_1 .. par_18
    first_stroke_index = first_hole_par + tee_hole_count,   // stroke_index_1 .. stroke_index_18
    column_count = first_stroke_index + tee_hole_count,
};
// clang-format on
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
