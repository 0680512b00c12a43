// Rounds as comma-separated text for other programs: rows of fields written
// and read by RFC 4180, with a semicolon in place of the comma for the
// files whose header says so. The reader takes any bytes and either gives
// every row with the line it starts on or stops at the first fault with its
// line and what is wrong; it never guesses at a damaged text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
// The separator of every function below is ',' or ';'.

// Writing. A field is put in double quotes, its own quotes doubled, when it
// holds the separator, a double quote, CR or LF, and also when it would
// otherwise not read back as itself: a field that opens with a byte order
// mark, and the only field of a row when it is blank (a blank line is
// skipped on reading). Rows end in LF; nothing is written before the first.
void append_csv_row(std::string& out, const std::vector<std::string>& fields, char separator);
// One field of a row of two or more, quoted as append_csv_row quotes it, for
// a writer of many rows that puts the separators and the LF itself.
void append_csv_field(std::string& out, std::string_view field, char separator);

// Reading.
struct csv_row {
    size_t line = 0;                   // the line the row starts on, from 1
    std::vector<std::string> fields;   // as they stand, with the quotes of a quoted field taken off
};

struct csv_text {
    std::vector<csv_row> rows;   // every row before the fault, when there is one
    size_t error_line = 0;       // 0 when the whole text was read
    std::string error;           // what is wrong on error_line
};

// Reads every row of a text. A UTF-8 byte order mark at its start is
// skipped; a line ends with LF, CRLF or a lone CR (as older spreadsheets
// on the Mac write them); a line of nothing but blanks is skipped; blanks
// around a quoted field are not part of it, and a double quote inside an
// unquoted field is taken as it stands. A faulty text stops at the fault:
// a quoted field never closed (reported on the line it opens on), anything
// but blanks, the separator or a line end after a closing quote, a NUL byte.
csv_text read_csv(std::string_view text, char separator);

// The same reading one row at a time, for a reader that keeps a row only
// while it looks at it: a large text then never stands in memory twice.
// The text must outlive the reader.
class csv_row_reader {
public:
    csv_row_reader(std::string_view text, char separator);
    // The next row that is not blank into `row`, its fields' room reused;
    // false at the end of the text or at a fault, which error then says.
    bool next_row(csv_row& row);

    size_t error_line = 0;   // 0 while there is no fault
    std::string error;
    size_t commas_outside_quotes = 0;   // in the fields read so far

private:
    std::string_view text;
    char separator;
    size_t at = 0;
    size_t line = 1;

    bool at_line_end() const;
    void skip_line_end();
    void skip_blank_lines();
    bool fail(size_t fault_line, const std::string& message);
    bool fail_on_nul();
    bool read_field(std::string& field);
    bool read_quoted_field(std::string& field);
    void count_line_end_inside(char c);
    bool end_quoted_field();
};

// The separator of a text: a semicolon when its header row (the first that
// is not blank) holds at least one semicolon outside quotes and no comma
// outside quotes, read with semicolons; a comma otherwise.
char csv_separator_of(std::string_view text);

// Helpers for interpreting fields.
// The field without the spaces and tabs around it.
std::string_view trim_blanks(std::string_view field);
// The key a header name is matched by: its text in lower case without the
// blanks, hyphens and underscores that spreadsheets and programs put between
// its words ("Course Rating", "course-rating" and "COURSE_RATING" all give
// "courserating").
std::string header_key(std::string_view field);
// Whether a header field names this column: the same key ("  Course Name "
// names course_name, "Adjusted-Score" adjusted_score).
bool header_names(std::string_view field, std::string_view name);
// A whole number of 1 to 9 digits and nothing else (no sign, no blanks);
// nullopt for any other field. Inline: every number field of a read passes
// through here, and the optional a call returns costs more than its digits.
inline std::optional<long> whole_number(std::string_view field)
{
    if (field.empty() || field.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
// A course rating in tenths of a stroke: digits, then perhaps a decimal
// point (or, in a text separated by semicolons, a decimal comma) and
// decimals of which only the first may be other than 0: "71.2" and "71,2"
// are 712, "71" is 710, "71.20" is 712. Anything else ("71.25", "7a", an
// empty field, blanks, a sign, more than 6 digits before the point) is no
// rating: nullopt. The caller takes the blanks off and tells an empty
// field (no rating) from a wrong one.
std::optional<int> rating_tenths(std::string_view field, char separator);

// Text names (course names) in a field that a spreadsheet opens. A name
// that starts with =, +, -, @, a tab or a CR would be run as a formula, so
// it is written with a ' in front, the spreadsheets' own mark of a text; so
// is a name that starts with ', so that taking the mark off again gives
// back every name as it was. Numbers are never guarded: -1.5 stays a number.
std::string guarded_name(std::string_view name);
// The name of a field written by guarded_name: one leading ' taken off when
// the character after it is one that the guard puts a ' before.
std::string_view unguarded_name(std::string_view field);
