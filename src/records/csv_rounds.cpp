// Rounds from comma-separated text (see csv_rounds.h): the header row tells
// which field of a row holds which of the round's columns, and each row is
// read field by field and checked as the round editor checks a row that is
// left. A bad line gets one message, naming every field that failed.
#include "records/csv_rounds.h"

#include <array>
#include <cstdio>
#include <iterator>

#include "platform/cp437_text.h"
#include "records/csv.h"
#include "records/csv_round_fields.h"
#include "records/round_checks.h"

namespace {

// The round's columns, with the names a header may give each; the first is
// the column's own name, the one an export writes.
enum column { date, course, yardage, raw_score, adjusted_score, rating, slope, tournament };
constexpr int column_count = tournament + 1;
constexpr size_t no_field = static_cast<size_t>(-1);

struct column_entry {
    column id;
    bool required;
    std::array<const char*, 4> names;   // nullptr past the last
};
// clang-format off
const column_entry columns[column_count] = {
    {date, true, {"date", "played_at", "date_played", nullptr}},
    {course, true, {"course", "course_name", nullptr, nullptr}},
    {yardage, false, {"yardage", nullptr, nullptr, nullptr}},
    {raw_score, false, {"raw_score", "score", "gross", "gross_score"}},
    {adjusted_score, true, {"adjusted_score", "adjusted_gross_score", "ags", nullptr}},
    {rating, false, {"rating", "course_rating", nullptr, nullptr}},
    {slope, false, {"slope", "slope_rating", nullptr, nullptr}},
    {tournament, false, {"tournament", nullptr, nullptr, nullptr}},
};
// clang-format on

// The columns an export computes after the golfer file's own; read back,
// they are passed over without a word.
const char* const computed_columns[] = {"differential", "handicap_index", "whs_differential",
                                        "whs_index"};

bool names_column(std::string_view header_field, const column_entry& entry)
{
    for (const char* name : entry.names)
        if (name != nullptr && header_names(header_field, name))
            return true;
    return false;
}

// "adjusted_score (or adjusted_gross_score, ags)".
std::string names_of(const column_entry& entry)
{
    std::string text = entry.names[0];
    for (size_t i = 1; i < entry.names.size() && entry.names[i] != nullptr; ++i)
        text += (i == 1 ? " (or " : ", ") + std::string(entry.names[i]);
    return entry.names[1] != nullptr ? text + ")" : text;
}

// Where each column stands in a row, and the header's own name for it.
struct column_map {
    std::array<size_t, column_count> field;
    std::array<std::string, column_count> shown;   // trimmed, for messages
    size_t width = 0;                              // fields in the header
    std::vector<size_t> unused;                    // the other fields, but the computed ones
};

bool is_computed_column(std::string_view header_field)
{
    for (const char* name : computed_columns)
        if (header_names(header_field, name))
            return true;
    return false;
}

// Finds the columns in the header row; a column named twice, or a needed
// column not named, is an error of the header's line.
std::string map_columns(const csv_row& header, column_map& map)
{
    map.field.fill(no_field);
    map.width = header.fields.size();
    std::string problems;
    const auto add = [&](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    for (size_t i = 0; i < header.fields.size(); ++i) {
        bool used = false;
        for (const column_entry& entry : columns) {
            if (!names_column(header.fields[i], entry))
                continue;
            const size_t before = map.field[entry.id];
            if (before != no_field)
                add("the columns " + std::to_string(before + 1) + " and " + std::to_string(i + 1) +
                    " both hold the " + entry.names[0]);
            map.field[entry.id] = i;
            map.shown[entry.id] = std::string(trim_blanks(header.fields[i]));
            used = true;
        }
        if (!used && !is_computed_column(header.fields[i]))
            map.unused.push_back(i);
    }
    for (const column_entry& entry : columns)
        if (entry.required && map.field[entry.id] == no_field)
            add("no column " + names_of(entry));
    return problems;
}

// A header's name for a message: cut after 40 bytes, never inside a UTF-8
// character.
std::string shown_name(std::string_view name)
{
    constexpr size_t longest = 40;
    if (name.size() <= longest)
        return std::string(name);
    size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end)) + "...";
}

// "column Notes is not used" for each column the rounds are not read from;
// a column without a name only when a row holds something in it.
std::vector<csv_line_message> unused_columns(const std::vector<csv_row>& rows,
                                             const column_map& map)
{
    std::vector<csv_line_message> said;
    for (size_t at : map.unused) {
        const std::string_view name = trim_blanks(rows[0].fields[at]);
        if (!name.empty()) {
            said.push_back({0, "column " + shown_name(name) + " is not used"});
            continue;
        }
        for (size_t i = 1; i < rows.size(); ++i)
            if (at < rows[i].fields.size() && !trim_blanks(rows[i].fields[at]).empty()) {
                said.push_back(
                    {0, "column " + std::to_string(at + 1) + ", which has no name, is not used"});
                break;
            }
    }
    return said;
}

bool all_fields_empty(const csv_row& row)
{
    for (const std::string& field : row.fields)
        if (!trim_blanks(field).empty())
            return false;
    return true;
}

// One row read into a round, with what it says of its faults.
class row_reader {
public:
    row_reader(const csv_row& row_, const column_map& map_, char separator_, uint16_t today_)
        : row(row_), map(map_), separator(separator_), today(today_)
    {
    }

    round_record read()
    {
        round_record round = blank_round();
        round.date = static_cast<uint16_t>(take(date, read_date_field(field(date), today)));
        read_course(round);
        round.yardage = static_cast<int16_t>(take_number(yardage, number_kind::yardage));
        round.raw_score = static_cast<uint8_t>(take_number(raw_score, number_kind::raw_score));
        round.adjusted_score =
            static_cast<uint8_t>(take_number(adjusted_score, number_kind::adjusted_score));
        round.rating = static_cast<int16_t>(take_number(rating, number_kind::rating));
        round.slope = static_cast<uint8_t>(take_number(slope, number_kind::slope));
        round.tournament =
            static_cast<char>(take(tournament, read_tournament_field(field(tournament))));
        if (problems.empty())
            problems = check_round_fields(round).message;
        return round;
    }

    std::string problems;   // every field's message, then the check across the fields
    bool cut = false;       // the course name lost what stood after 23 characters

private:
    const csv_row& row;
    const column_map& map;
    char separator;
    uint16_t today;

    std::string_view field(column id) const
    {
        const size_t at = map.field[id];
        return at >= row.fields.size() ? std::string_view() : std::string_view(row.fields[at]);
    }

    void add(const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; }

    long take(column id, const field_reading& reading)
    {
        if (!reading.message.empty())
            add(map.shown[id] + " " + quoted_field(trim_blanks(field(id))) + ": " +
                reading.message);
        return reading.value;
    }

    long take_number(column id, number_kind kind)
    {
        return take(id, read_number_field(field(id), kind, separator));
    }

    void read_course(round_record& round)
    {
        const course_reading reading = read_course_field(field(course));
        if (!reading.message.empty())
            add(map.shown[course] + " " + reading.message);
        std::copy(reading.course, reading.course + course_length, round.course);
        cut = reading.cut;
    }
};

std::string too_many_fields(const csv_row& row, size_t width)
{
    return "holds " + std::to_string(row.fields.size()) + " fields where the header names " +
           std::to_string(width) + " (a field with a comma in it goes in double quotes)";
}

std::string cut_warning(const round_record& round)
{
    return "the course name is cut to its first 23 characters, \"" + course_as_utf8(round) + "\"";
}

}   // namespace

std::string course_as_utf8(const round_record& round)
{
    std::string text = cp437_to_utf8(std::string_view(round.course, course_length));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> round_csv_header()
{
    std::vector<std::string> names;
    for (const column_entry& entry : columns)
        names.push_back(entry.names[0]);
    return names;
}

std::vector<std::string> computed_csv_header()
{
    return {std::begin(computed_columns), std::end(computed_columns)};
}

std::string csv_date_text(uint16_t date)
{
    if (date == 0)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date_year(date), date_month(date),
                  date_day(date));
    return text;
}

std::vector<std::string> round_csv_fields(const round_record& round)
{
    const auto number_or_empty = [](int value) { return value == 0 ? "" : std::to_string(value); };
    return {csv_date_text(round.date),
            guarded_name(course_as_utf8(round)),
            number_or_empty(round.yardage),
            number_or_empty(round.raw_score),
            std::to_string(round.adjusted_score),
            round.rating == 0 ? "" : decimal_text(round.rating, 1),
            number_or_empty(round.slope),
            round.tournament == 'T' ? "T" : ""};
}

csv_rounds read_csv_rounds(std::string_view text, uint16_t today)
{
    csv_rounds read;
    const char separator = csv_separator_of(text);
    const csv_text csv = read_csv(text, separator);
    if (csv.rows.empty() && csv.error.empty()) {
        read.errors.push_back({0, "holds no rows: its first row names the columns, date, "
                                  "course and adjusted_score among them"});
        return read;
    }
    column_map map;
    if (!csv.rows.empty()) {
        const std::string header_problems = map_columns(csv.rows[0], map);
        read.unused_columns = unused_columns(csv.rows, map);
        if (!header_problems.empty()) {
            read.errors.push_back({csv.rows[0].line, header_problems});
            return read;
        }
    }
    for (size_t i = 1; i < csv.rows.size(); ++i) {
        const csv_row& row = csv.rows[i];
        if (all_fields_empty(row))
            continue;
        // A row may end early (one typed without the computed columns of
        // an export): the fields it leaves out are empty. One with more
        // fields than the header has lost its columns' places.
        if (row.fields.size() > map.width) {
            read.errors.push_back({row.line, too_many_fields(row, map.width)});
            continue;
        }
        row_reader reader(row, map, separator, today);
        const round_record round = reader.read();
        if (!reader.problems.empty())
            read.errors.push_back({row.line, reader.problems});
        else if (!is_blank_round(round)) {
            read.rounds.push_back(round);
            read.lines.push_back(row.line);
        }
        if (reader.cut)
            read.warnings.push_back({row.line, cut_warning(round)});
    }
    if (!csv.error.empty())
        read.errors.push_back({csv.error_line, csv.error});
    return read;
}
