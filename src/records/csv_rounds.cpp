// Rounds from comma-separated text (see csv_rounds.h): the header row tells
// which field of a row holds which of the round's columns, and each row is
// read field by field and checked as the round editor checks a row that is
// left. A bad line gets one message, naming every field that failed.
#include "records/csv_rounds.h"

#include <cstdio>

#include "records/csv.h"
#include "records/csv_columns.h"
#include "records/csv_round_fields.h"
#include "records/round_checks.h"

namespace {

// The round's columns, with the names a header may give each; the first is
// the column's own name, the one an export writes.
enum column { date, course, yardage, raw_score, adjusted_score, rating, slope, tournament };

// clang-format off
const std::vector<csv_column> columns = {
    {{"date", "played_at", "date_played"}, true},
    {{"course", "course_name"}, true},
    {{"yardage"}, false},
    {{"raw_score", "score", "gross", "gross_score"}, false},
    {{"adjusted_score", "adjusted_gross_score", "ags"}, true},
    {{"rating", "course_rating"}, false},
    {{"slope", "slope_rating"}, false},
    {{"tournament"}, false},
};
// clang-format on

// The columns an export computes after the golfer file's own; read back,
// they are passed over without a word.
const std::vector<std::string> computed_columns = {"differential", "handicap_index",
                                                   "whs_differential", "whs_index"};

// One row read into a round, with what it says of its faults.
class row_reader {
public:
    row_reader(const csv_row& row_, const csv_column_map& map_, char separator_, uint16_t today_)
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
    const csv_column_map& map;
    char separator;
    uint16_t today;

    std::string_view field(column id) const { return csv_column_field(row, map, id); }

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
        std::copy(reading.course, reading.course + course_name_length, round.course);
        cut = reading.cut;
    }
};

}   // namespace

std::vector<std::string> round_csv_header()
{
    std::vector<std::string> names;
    for (const csv_column& entry : columns)
        names.push_back(entry.names[0]);
    return names;
}

std::vector<std::string> computed_csv_header()
{
    return computed_columns;
}

std::string csv_date_text(uint16_t date)
{
    if (date == 0)
        return "";
    // YYYY-MM-DD, digit by digit: the export writes one for every round.
    const int year = date_year(date), month = date_month(date), day = date_day(date);
    const char text[10] = {static_cast<char>('0' + year / 1000 % 10),
                           static_cast<char>('0' + year / 100 % 10),
                           static_cast<char>('0' + year / 10 % 10),
                           static_cast<char>('0' + year % 10),
                           '-',
                           static_cast<char>('0' + month / 10),
                           static_cast<char>('0' + month % 10),
                           '-',
                           static_cast<char>('0' + day / 10),
                           static_cast<char>('0' + day % 10)};
    return std::string(text, sizeof text);
}

std::vector<std::string> round_csv_fields(const round_record& round)
{
    const auto number_or_empty = [](int value) { return value == 0 ? "" : std::to_string(value); };
    return {csv_date_text(round.date),
            guarded_name(course_name_utf8(round.course)),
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
    csv_column_map map;
    if (!csv.rows.empty()) {
        const std::string header_problems =
            map_csv_columns(csv.rows[0], columns, computed_columns, map);
        read.unused_columns = unused_csv_columns(csv.rows, map);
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
            read.errors.push_back({row.line, too_many_fields_text(row, map.width)});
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
            read.warnings.push_back({row.line, course_cut_warning(round.course)});
    }
    if (!csv.error.empty())
        read.errors.push_back({csv.error_line, csv.error});
    return read;
}
