// Rounds read from comma-separated text, as an import takes them: the
// columns found by their header names, and every row checked by the round
// editor's own checks, so that a round read from a file is one the editor
// would have kept. Every bad line gets its message; nothing is guessed at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv_columns.h"
#include "records/round_record.h"

// The largest text an import reads: far more than the most rounds a golfer
// holds, with room for the many other columns a score service writes.
constexpr size_t csv_import_limit = 4 * 1024 * 1024;

struct csv_rounds {
    std::vector<round_record> rounds;               // in the text's order
    std::vector<size_t> lines;                      // the line of each of the rounds
    std::vector<csv_line_message> errors;           // in line order, one for each bad line
    std::vector<csv_line_message> warnings;         // course names cut to 23 characters
    std::vector<csv_line_message> unused_columns;   // "column Notes is not used", line 0
};

// Reads the rounds of a text. Its first row names the columns, in any order,
// matched by header_key (case, blanks, hyphens and underscores do not count):
// date, course and adjusted_score are needed; yardage, raw_score, rating,
// slope and tournament are read too, and the common other names of them
// (played_at, course_name, ags, score, gross, course_rating, slope_rating,
// ...). Every other column is named in unused_columns, but for the computed
// columns an export writes, which are passed over without a word. A row of
// empty fields is skipped, and the fields a row leaves out at its end are
// empty. Dates are taken up to `today`.
csv_rounds read_csv_rounds(std::string_view text, uint16_t today);

// A date as a CSV file writes it, YYYY-MM-DD; empty for none.
std::string csv_date_text(uint16_t date);

// The golfer file's own eight columns as a CSV file writes them, in the order
// the reader takes them back: their names, and a round's fields (the date as
// YYYY-MM-DD, the course in UTF-8 with the guard of guarded_name, the rating
// with its tenths, "T" for a tournament), each empty where the round has
// none.
std::vector<std::string> round_csv_header();
std::vector<std::string> round_csv_fields(const round_record& round);
// The names of the columns an export computes after those eight, which the
// reader passes over in silence.
std::vector<std::string> computed_csv_header();
