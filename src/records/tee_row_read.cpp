// One row of a tee table read into a tee (see tee_csv_columns.h): each field
// read as its kind, then the checks of a tee (tee_checks.h), each fault
// worded with the column as the header names it and the field's text.
#include <climits>

#include "codepage/cp437_text.h"
#include "records/csv_round_fields.h"
#include "records/tee_checks.h"
#include "records/tee_csv_columns.h"

namespace {

using namespace tee_csv;

// A field's text in a message: as it stands when it looks like a number
// ("slope 200"), else in double quotes ("slope \"2OO\"").
std::string shown_value(std::string_view text)
{
    const bool number_like =
        text.size() <= 12 && text.find_first_not_of("0123456789.,+-") == std::string_view::npos;
    return number_like ? std::string(text) : quoted_field(text);
}

char upper_ascii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

class tee_row_reader {
public:
    tee_row_reader(const csv_row& row_, const csv_column_map& map_, char separator_)
        : row(row_), map(map_), separator(separator_)
    {
    }

    tee_row read()
    {
        result.tee = blank_tee();
        read_course();
        read_tee_name();
        read_gender();
        for (size_t column = par; column < column_count; ++column)
            read_number(column);
        for (const tee_fault& fault : check_tee(reading))
            result.problems.push_back(problem_of(fault));
        put_tee_numbers(reading, result.tee);
        return result;
    }

private:
    const csv_row& row;
    const csv_column_map& map;
    char separator;
    tee_row result;
    tee_reading reading;
    std::string course_fault, tee_fault_text;   // why the course or the tee's name is unreadable

    std::string_view field(size_t column) const
    {
        return trim_blanks(csv_column_field(row, map, column));
    }
    const std::string& name(size_t column) const { return map.shown[column]; }

    void mark(size_t column, tee_field_reading::kind_of kind, int number = 0)
    {
        reading[column] = {kind, number};
    }

    void read_course()
    {
        if (field(course).empty())
            return;
        const course_reading read = read_course_field(csv_column_field(row, map, course));
        if (!read.message.empty()) {
            mark(course, tee_field_reading::unreadable);
            course_fault = name(course) + " " + read.message;
            return;
        }
        mark(course, tee_field_reading::value);
        std::copy(read.course, read.course + course_name_length, result.tee.course);
        result.cut = read.cut;
    }

    // The tee's name as the course's is read: the export's guard taken off,
    // code page bytes, ASCII upper-cased; the blanks around it are not part
    // of it.
    void read_tee_name()
    {
        const std::string_view text = field(tee);
        if (text.empty())
            return;
        const cp437_conversion bytes = utf8_to_cp437(unguarded_name(text));
        if (bytes.failure != cp437_conversion::none) {
            tee_fault_text = name(tee) + " " + cp437_failure_text(bytes);
        } else if (bytes.text.size() > static_cast<size_t>(tee_name_length)) {
            tee_fault_text = name(tee) + " " + quoted_field(text) + " is longer than " +
                             std::to_string(tee_name_length) + " characters";
        } else {
            for (char c : bytes.text)
                result.tee.tee += upper_ascii(c);
            mark(tee, tee_field_reading::value);
            return;
        }
        mark(tee, tee_field_reading::unreadable);
    }

    void read_gender()
    {
        const std::string_view text = field(gender);
        if (text.size() == 1) {
            mark(gender, tee_field_reading::value, upper_ascii(text[0]));
            if (upper_ascii(text[0]) == 'M' || upper_ascii(text[0]) == 'F')
                result.tee.gender = upper_ascii(text[0]);
        } else if (!text.empty()) {
            mark(gender, tee_field_reading::unreadable);
        }
    }

    // Whole digits, or for a rating one decimal (a decimal comma in a text of
    // semicolons) in tenths; anything else is no number.
    void read_number(size_t column)
    {
        const std::string_view text = field(column);
        if (text.empty())
            return;
        std::optional<long> value;
        if (tee_field_range(column).tenths)
            value = rating_tenths(text, separator);
        else
            value = whole_number(text);
        if (value && *value >= INT_MIN && *value <= INT_MAX)
            mark(column, tee_field_reading::value, static_cast<int>(*value));
        else
            mark(column, tee_field_reading::unreadable);
    }

    std::string out_of_range(size_t column) const
    {
        const bool no_rating =
            tee_field_range(column).tenths && reading[column].kind == tee_field_reading::unreadable;
        return name(column) + " " + shown_value(field(column)) +
               (no_rating ? " is not a rating of one decimal, " : " is not ") +
               tee_range_text(column);
    }

    // "front_rating is missing", "front_rating and front_slope are missing",
    // "par_2 and 16 more are missing".
    std::string missing_text(const std::vector<size_t>& columns) const
    {
        if (columns.size() == 1)
            return name(columns[0]) + " is missing";
        const std::string second =
            columns.size() == 2 ? name(columns[1]) : std::to_string(columns.size() - 1) + " more";
        return name(columns[0]) + " and " + second + " are missing";
    }

    std::string number_text(size_t column) const
    {
        return name(column) + " " + std::to_string(reading[column].number);
    }

    std::string problem_of(const tee_fault& fault) const
    {
        const size_t column = fault.field;
        switch (fault.kind) {
        case tee_fault_kind::unreadable: return column == course ? course_fault : tee_fault_text;
        case tee_fault_kind::missing: return name(column) + " is missing";
        case tee_fault_kind::not_m_or_f:
            return name(column) + " " + shown_value(field(column)) + " is not M or F";
        case tee_fault_kind::out_of_range: return out_of_range(column);
        case tee_fault_kind::nine_partly_given:
            return missing_text(fault.missing) + ": a nine has its par, rating and slope or none";
        case tee_fault_kind::holes_partly_given:
            return missing_text(fault.missing) + ": a tee has " +
                   (column < first_stroke_index ? "the par" : "the stroke index") +
                   " of all 18 holes or none";
        case tee_fault_kind::nines_add_up:
            return number_text(front_par) + " and " + number_text(back_par) + " add up to " +
                   std::to_string(fault.sum) + ", not " + number_text(par);
        case tee_fault_kind::hole_pars_add_up:
            return name(fault.first) + " to " + name(fault.last) + " add up to " +
                   std::to_string(fault.sum) + ", not " + number_text(column);
        case tee_fault_kind::stroke_index_twice:
            return number_text(column) + " is also " + name(fault.first) +
                   ": each of 1 - 18 is the stroke index of one hole";
        }
        return {};
    }
};

}   // namespace

tee_row read_tee_row(const csv_row& row, const csv_column_map& map, char separator)
{
    tee_row_reader reader(row, map, separator);
    return reader.read();
}
