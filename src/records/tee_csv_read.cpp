// Reading a tee table's text (see tee_csv.h): the rows read and checked one
// by one, then sorted by key, a key that stands twice refused at its later
// line; an import says every fault, the file only its first, for it keeps
// the tees of the lines that passed, read-only.
#include <algorithm>
#include <numeric>
#include <optional>

#include "records/csv_round_fields.h"
#include "records/format_line.h"
#include "records/tee_csv.h"
#include "records/tee_csv_columns.h"

namespace {

// A line that failed, with all that is wrong with it.
struct line_fault {
    size_t line = 0;
    std::vector<std::string> problems;
};

// The rows of a table as read, before a caller says what it found.
struct table_rows {
    std::vector<tee_record> tees;   // sorted by key
    std::vector<size_t> lines;
    std::vector<line_fault> faults;         // in line order
    std::vector<csv_line_message> cuts;     // in line order
    std::vector<csv_line_message> unused;   // line 0
    size_t header_line = 0;                 // 0 when the text has no header row
};

bool key_before(const tee_record& a, const tee_record& b)
{
    return compare_tee_keys(a, b) < 0;
}

// Sorts the tees read into the table's order, the first of a key kept and
// every later line of it refused. Tees read in that order already, each key
// once (a file as it is written), are taken as they stand.
void keep_first_of_each_key(std::vector<tee_record>& tees, std::vector<size_t>& lines,
                            table_rows& read)
{
    if (std::adjacent_find(tees.begin(), tees.end(), [](const tee_record& a, const tee_record& b) {
            return !key_before(a, b);
        }) == tees.end()) {
        read.tees = std::move(tees);
        read.lines = std::move(lines);
        return;
    }
    std::vector<size_t> order(tees.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return compare_tee_keys(tees[a], tees[b]) < 0; });
    read.tees.reserve(tees.size());
    for (size_t i : order) {
        if (!read.tees.empty() && same_tee_key(read.tees.back(), tees[i])) {
            read.faults.push_back({lines[i],
                                   {tee_key_text(tees[i]) + " stands on line " +
                                    std::to_string(read.lines.back()) + " already"}});
            continue;
        }
        read.tees.push_back(std::move(tees[i]));
        read.lines.push_back(lines[i]);
    }
}

// A table from its header row on, its lines counted after `lines_before`
// lines (the format line of a file). The rows are read one at a time, so
// that a large table stands in memory as tees only.
table_rows read_rows(std::string_view text, size_t lines_before)
{
    table_rows read;
    const char separator = csv_separator_of(text);
    csv_row_reader reader(text, separator);
    const auto fault_of_text = [&] {
        if (!reader.error.empty())
            read.faults.push_back({reader.error_line + lines_before, {reader.error}});
    };
    csv_row header;
    if (!reader.next_row(header)) {
        fault_of_text();
        return read;
    }
    read.header_line = header.line + lines_before;
    csv_column_map map;
    const std::string header_problems =
        map_csv_columns(header, tee_csv_columns(), tee_computed_columns(), map);
    std::vector<bool> filled;   // the unused columns that a row holds something in
    std::vector<tee_record> tees;
    std::vector<size_t> lines;
    // Room for a tee on every line, made once.
    const auto line_ends = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    tees.reserve(line_ends + 1);
    lines.reserve(line_ends + 1);
    csv_row row;
    while (reader.next_row(row)) {
        note_unused_fields(row, map, filled);
        const size_t line = row.line + lines_before;
        if (!header_problems.empty() || all_fields_empty(row))
            continue;
        if (row.fields.size() > map.width) {
            read.faults.push_back({line, {too_many_fields_text(row, map.width)}});
            continue;
        }
        tee_row tee = read_tee_row(row, map, separator);
        if (tee.cut)
            read.cuts.push_back({line, course_cut_warning(tee.tee.course)});
        if (!tee.problems.empty()) {
            read.faults.push_back({line, std::move(tee.problems)});
            continue;
        }
        tees.push_back(std::move(tee.tee));
        lines.push_back(line);
    }
    read.unused = unused_csv_columns(header, map, filled);
    if (!header_problems.empty()) {
        read.faults.push_back({read.header_line, {header_problems}});
        return read;
    }
    fault_of_text();
    keep_first_of_each_key(tees, lines, read);
    std::stable_sort(read.faults.begin(), read.faults.end(),
                     [](const line_fault& a, const line_fault& b) { return a.line < b.line; });
    return read;
}

std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    return text;
}

const char* const no_header_text = "the header row is missing";

// The first line of a file that keeps it from being written back as it
// stands: a fault, a column not used (on the header's line), a course name
// cut; at one line, in that order.
std::optional<csv_line_message> first_fault(const table_rows& read)
{
    std::optional<csv_line_message> first;
    const auto consider = [&](size_t line, const std::string& text) {
        if (!first || line < first->line)
            first = csv_line_message{line, text};
    };
    if (!read.faults.empty())
        consider(read.faults[0].line, read.faults[0].problems[0]);
    if (!read.unused.empty())
        consider(read.header_line, read.unused[0].text);
    if (!read.cuts.empty())
        consider(read.cuts[0].line, read.cuts[0].text);
    if (read.header_line == 0 && !first)
        consider(2, no_header_text);
    return first;
}

}   // namespace

tee_csv_reading read_tee_csv(std::string_view text)
{
    tee_csv_reading read;
    const format_line_reading format = read_format_line(text, tee_format_name, tee_format_version);
    if (format.kind == format_line_reading::newer) {
        read.errors.push_back({1, "a tee file of a newer TARVIK (format " + format.version_digits +
                                      "), which this one does not read"});
        return read;
    }
    const bool file = format.kind == format_line_reading::this_format;
    table_rows rows = read_rows(file ? text.substr(format.rest) : text, file ? 1 : 0);
    if (rows.header_line == 0 && rows.faults.empty())
        read.errors.push_back(file ? csv_line_message{2, no_header_text}
                                   : csv_line_message{0, "holds no rows: its first row names the "
                                                         "columns, course, tee, gender, par, "
                                                         "course_rating and slope among them"});
    for (const line_fault& fault : rows.faults)
        read.errors.push_back({fault.line, joined(fault.problems)});
    read.tees = std::move(rows.tees);
    read.lines = std::move(rows.lines);
    read.warnings = std::move(rows.cuts);
    read.unused_columns = std::move(rows.unused);
    return read;
}

tee_file_reading read_tee_file(std::string_view text, const std::string& file_name)
{
    tee_file_reading read;
    const format_line_reading format = read_format_line(text, tee_format_name, tee_format_version);
    if (format.kind == format_line_reading::foreign) {
        read.state = tee_file_state::foreign;
        read.message = file_name + " is not a TARVIK tee file";
        return read;
    }
    if (format.kind == format_line_reading::newer) {
        read.state = tee_file_state::newer;
        read.message = file_name + " is of a newer TARVIK (format " + format.version_digits +
                       "); its tees are not shown";
        return read;
    }
    table_rows rows = read_rows(text.substr(format.rest), 1);
    read.tees = std::move(rows.tees);
    const std::optional<csv_line_message> first = first_fault(rows);
    read.state = first ? tee_file_state::read_only : tee_file_state::fine;
    if (first)
        read.message = file_name + " line " + std::to_string(first->line) + ": " + first->text +
                       "; tees read-only";
    return read;
}
