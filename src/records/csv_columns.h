// The columns of a CSV text found by the names in its header row, in any
// order and whatever the case and the marks between the words of a name:
// shared by the readers of rounds and of tees, so that both take the same
// headers and say the same of a header that is wrong.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv.h"

// A message of a reader about one line of its text.
struct csv_line_message {
    size_t line = 0;   // from 1; 0 for the text as a whole
    std::string text;
};

// "tees.csv:5: text", or "tees.csv: text" for the text as a whole; `kind`
// ("warning: ") goes before the text.
std::string csv_message_text(std::string_view csv_name, const csv_line_message& message,
                             std::string_view kind = {});

// A column a reader takes: its own name (the one a writer writes) first,
// then the other names a header may give it.
struct csv_column {
    std::vector<std::string> names;
    bool needed = false;
};

constexpr size_t no_csv_field = static_cast<size_t>(-1);

// Where each column stands in a row, and the header's own name for it.
struct csv_column_map {
    std::vector<size_t> field;        // for each column: its field in a row, or no_csv_field
    std::vector<std::string> shown;   // the header's name, trimmed (the column's own when absent)
    size_t width = 0;                 // fields in the header
    std::vector<size_t> unused;       // the other fields of the header, but the computed ones
};

// Finds the columns in the header row, matched by header_key. A header
// field that names one of `computed` (the columns an export computes) is
// passed over. Gives the problems of the header's line joined by "; ": a
// column named twice ("the columns 3 and 7 both hold the slope"), a needed
// column not named ("no column course (or course_name)"); empty when none.
std::string map_csv_columns(const csv_row& header, const std::vector<csv_column>& columns,
                            const std::vector<std::string>& computed, csv_column_map& map);

// The field of a row that holds a column; empty when the header has no such
// column or the row ends before it.
std::string_view csv_column_field(const csv_row& row, const csv_column_map& map, size_t column);

// "column Notes is not used" (line 0) for each unused column; a column
// without a name only when a row below the header holds something in it.
std::vector<csv_line_message> unused_csv_columns(const std::vector<csv_row>& rows,
                                                 const csv_column_map& map);
// The same for a reader that meets the rows one at a time: each row below
// the header noted as it comes, in `filled` (one mark for each unused
// column), then the messages from the header and the marks.
void note_unused_fields(const csv_row& row, const csv_column_map& map, std::vector<bool>& filled);
std::vector<csv_line_message> unused_csv_columns(const csv_row& header, const csv_column_map& map,
                                                 const std::vector<bool>& filled);

// A row that holds nothing but blanks, which a reader skips.
bool all_fields_empty(const csv_row& row);

// The message of a row with more fields than the header names.
std::string too_many_fields_text(const csv_row& row, size_t width);
