// Rounds read from comma-separated text, as an import takes them: the
// columns found by their header names, and every row checked by the round
// editor's own checks, so that a round read from a file is one the editor
// would have kept. Every bad line gets its message; nothing is guessed at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/round_record.h"

// The largest text an import reads: far more than the most rounds a golfer
// holds, with room for the many other columns a score service writes.
constexpr size_t csv_import_limit = 4 * 1024 * 1024;

struct csv_line_message {
    size_t line = 0;   // from 1; 0 for the text as a whole
    std::string text;
};

struct csv_rounds {
    std::vector<round_record> rounds;         // in the text's order
    std::vector<csv_line_message> errors;     // in line order, one for each bad line
    std::vector<csv_line_message> warnings;   // course names cut to 23 characters
};

// Reads the rounds of a text. Its first row names the columns, in any order
// and case: date, course and adjusted_score are needed; yardage, raw_score,
// rating, slope and tournament are read too, and the common other names of
// them (played_at, course_name, ags, gross, course_rating, slope_rating, ...);
// other columns are passed over. A row of empty fields is skipped, and the
// fields a row leaves out at its end are empty. Dates are taken up to
// `today`.
csv_rounds read_csv_rounds(std::string_view text, uint16_t today);

// A course name as the text of a CSV file holds it: UTF-8, each byte as the
// character the screens show, without the trailing blanks.
std::string course_as_utf8(const round_record& round);

// The golfer file's own eight columns as a CSV file writes them, in the order
// the reader takes them back: their names, and a round's fields (the date as
// YYYY-MM-DD, the course in UTF-8, the rating with its tenths, "T" for a
// tournament), each empty where the round has none.
std::vector<std::string> round_csv_header();
std::vector<std::string> round_csv_fields(const round_record& round);
