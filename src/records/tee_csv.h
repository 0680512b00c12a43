// The golfer's table of tees as text: the file NAME.TVC (its format line,
// then a header row and one tee a row, as a spreadsheet opens it) and the
// CSV text of an import or an export of tees. Reading checks every row as
// a tee must be and says what is wrong with the line and the column as the
// header names it; writing gives the tees in their order, each field as it
// reads back. Plain functions of texts and tees: nothing here touches a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv_columns.h"
#include "records/tee_record.h"

// The format line of NAME.TVC: "TARVIK TEES 1".
constexpr std::string_view tee_format_name = "TEES";
constexpr int tee_format_version = 1;

// Tees read from the CSV text of an import: the header on line 1 naming the
// columns in any order (matched as the rounds' import matches them; `rating`
// is course_rating), then one tee a row. A text that opens with the format
// line of a tee file is read as the file is, its lines counted from that
// line. The computed columns of an export are passed over without a word.
struct tee_csv_reading {
    std::vector<tee_record> tees;                   // sorted by key
    std::vector<size_t> lines;                      // the line of each of the tees
    std::vector<csv_line_message> errors;           // in line order, one for each bad line
    std::vector<csv_line_message> warnings;         // course names cut to 23 characters
    std::vector<csv_line_message> unused_columns;   // "column Notes is not used", line 0
};
tee_csv_reading read_tee_csv(std::string_view text);

// NAME.TVC as it was read, `file_name` ("SMITH.TVC") in its message.
enum class tee_file_state {
    fine,        // every line passed
    read_only,   // a line failed: the tees of the lines that passed, for this run read-only
    newer,       // of a newer TARVIK: no tees
    foreign,     // not a tee file: no tees
};
struct tee_file_reading {
    tee_file_state state = tee_file_state::foreign;
    std::vector<tee_record> tees;   // sorted by key
    // Empty when fine, else the one line to show:
    //   "SMITH.TVC line 4: slope 200 is not 55 - 155; tees read-only"
    //   "SMITH.TVC is of a newer TARVIK (format 2); its tees are not shown"
    //   "SMITH.TVC is not a TARVIK tee file"
    std::string message;
};
// The first fault of a read-only file is the first of its lines that fails
// a check, holds a column that is not used, or a course name too long to
// keep: writing any of those back would lose what the file holds.
tee_file_reading read_tee_file(std::string_view text, const std::string& file_name);

// Writing: the 49 columns in their order, and a tee's fields as the CSV
// export writes them (the course and tee names in UTF-8, guarded against
// spreadsheet formulas; ratings with their tenths; empty for what the tee
// does not give).
std::vector<std::string> tee_csv_header();
std::vector<std::string> tee_csv_fields(const tee_record& tee);

// The tees in the table's order (compare_tee_keys).
void sort_tees(std::vector<tee_record>& tees);

// The text of NAME.TVC: the format line, the header and the tees sorted, LF
// line ends; with no tees, the first two lines alone.
std::string tee_file_text(const std::vector<tee_record>& tees);

// An export of the tees: the header and the tees sorted, as NAME.TVC from
// its line 2, with the two computed columns course_handicap_exact and
// course_handicap at the end of each row, whose texts the caller gives for
// each tee (empty without an index).
struct tee_handicap_fields {
    std::string course_handicap_exact;   // two decimals: "30.72"
    std::string course_handicap;         // rounded, signed: "31", "-4"
};
std::vector<std::string> tee_computed_csv_header();
std::string tee_export_text(const std::vector<tee_record>& tees,
                            const std::function<tee_handicap_fields(const tee_record&)>& handicaps);

// A tee's key as messages name it: "PINE VALLEY BLUE M".
std::string tee_key_text(const tee_record& tee);
