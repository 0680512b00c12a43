// One row of a tee table read into a tee (see tee_csv_columns.h): each field
// read and checked against its range, then the checks that tie fields
// together: a nine given whole or not at all, the 18 pars and the 18 stroke
// indexes likewise, the pars adding up, each stroke index on one hole.
#include <array>
#include <numeric>

#include "codepage/cp437_text.h"
#include "records/csv_round_fields.h"
#include "records/tee_csv_columns.h"

namespace {

using namespace tee_csv;

struct number_range {
    int low, high;
};
constexpr number_range par_range = {54, 80}, rating_range = {500, 900}, slope_range = {55, 155},
                       yardage_range = {1500, 9999}, nine_par_range = {27, 40},
                       nine_rating_range = {250, 450}, hole_par_range = {3, 6},
                       stroke_index_range = {1, tee_hole_count};

// A field's number: whether the field holds anything, and its value when it
// is one that passes.
struct number_reading {
    bool given = false;
    bool passed = false;
    int value = 0;   // 0 unless it passed
};

// A field's text in a message: as it stands when it looks like a number
// ("slope 200"), else in double quotes ("slope \"2OO\"").
std::string shown_value(std::string_view text)
{
    const bool number_like =
        text.size() <= 12 && text.find_first_not_of("0123456789.,+-") == std::string_view::npos;
    return number_like ? std::string(text) : quoted_field(text);
}

// "54 - 80", or in tenths "50.0 - 90.0".
std::string range_text(number_range range, bool tenths)
{
    const auto text = [&](int value) {
        return tenths ? decimal_text(value, 1) : std::to_string(value);
    };
    return text(range.low) + " - " + text(range.high);
}

// "front_rating is missing", "front_rating and front_slope are missing",
// "par_2 and 16 more are missing".
std::string missing_text(const std::vector<std::string>& names)
{
    if (names.size() == 1)
        return names[0] + " is missing";
    const std::string second =
        names.size() == 2 ? names[1] : std::to_string(names.size() - 1) + " more";
    return names[0] + " and " + second + " are missing";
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
        tee_record& tee = result.tee;
        read_course();
        read_tee_name();
        read_gender();
        // Par, rating and slope of the 18 holes: every tee has them.
        const number_reading par_read = is_missing(par) ? number_reading() : number(par, par_range);
        const number_reading rating =
            is_missing(course_rating) ? number_reading() : rating_of(course_rating, rating_range);
        const number_reading slope_read =
            is_missing(slope) ? number_reading() : number(slope, slope_range);
        tee.eighteen = {par_read.value, rating.value, slope_read.value};
        tee.yardage = number(yardage, yardage_range).value;
        tee.front_nine = read_nine(front_par);
        tee.back_nine = read_nine(back_par);
        if (tee.front_nine && tee.back_nine && par_read.passed)
            check_nines_add_up(par_read.value);
        tee.hole_pars = read_holes(first_hole_par, hole_par_range, "the par");
        if (tee.hole_pars && par_read.passed)
            check_hole_pars_add_up(par_read.value);
        tee.stroke_indexes = read_holes(first_stroke_index, stroke_index_range, "the stroke index");
        if (tee.stroke_indexes)
            check_each_stroke_index_once();
        return std::move(result);   // the reader is done with it
    }

private:
    const csv_row& row;
    const csv_column_map& map;
    char separator;
    tee_row result;

    std::string_view field(size_t column) const
    {
        return trim_blanks(csv_column_field(row, map, column));
    }
    const std::string& name(size_t column) const { return map.shown[column]; }
    void add(std::string problem) { result.problems.push_back(std::move(problem)); }

    bool is_missing(size_t column)
    {
        if (!field(column).empty())
            return false;
        add(name(column) + " is missing");
        return true;
    }

    std::string not_in_range(size_t column, number_range range, bool tenths) const
    {
        return name(column) + " " + shown_value(field(column)) + " is not " +
               range_text(range, tenths);
    }

    // Whole digits within the range; an empty field is not given.
    number_reading number(size_t column, number_range range)
    {
        number_reading reading;
        const std::string_view text = field(column);
        reading.given = !text.empty();
        if (!reading.given)
            return reading;
        const std::optional<long> value = whole_number(text);
        if (value && *value >= range.low && *value <= range.high)
            reading = {true, true, static_cast<int>(*value)};
        else
            add(not_in_range(column, range, false));
        return reading;
    }

    // A rating of one decimal (a decimal comma in a text of semicolons), in
    // tenths within the range; an empty field is not given.
    number_reading rating_of(size_t column, number_range range)
    {
        number_reading reading;
        const std::string_view text = field(column);
        reading.given = !text.empty();
        if (!reading.given)
            return reading;
        const std::optional<int> tenths = rating_tenths(text, separator);
        if (!tenths)
            add(name(column) + " " + shown_value(text) + " is not a rating of one decimal, " +
                range_text(range, true));
        else if (*tenths < range.low || *tenths > range.high)
            add(not_in_range(column, range, true));
        else
            reading = {true, true, *tenths};
        return reading;
    }

    void read_course()
    {
        if (is_missing(course))
            return;
        const course_reading reading = read_course_field(csv_column_field(row, map, course));
        if (!reading.message.empty()) {
            add(name(course) + " " + reading.message);
            return;
        }
        std::copy(reading.course, reading.course + course_name_length, result.tee.course);
        result.cut = reading.cut;
    }

    // The tee's name as the course's is read: the export's guard taken off,
    // code page bytes, ASCII upper-cased; the blanks around it are not part
    // of it.
    void read_tee_name()
    {
        if (is_missing(tee))
            return;
        const std::string_view text = field(tee);
        const cp437_conversion bytes = utf8_to_cp437(unguarded_name(text));
        if (bytes.failure != cp437_conversion::none)
            add(name(tee) + " " + cp437_failure_text(bytes));
        else if (bytes.text.size() > static_cast<size_t>(tee_name_length))
            add(name(tee) + " " + quoted_field(text) + " is longer than " +
                std::to_string(tee_name_length) + " characters");
        else
            for (char c : bytes.text)
                result.tee.tee += upper_ascii(c);
    }

    void read_gender()
    {
        if (is_missing(gender))
            return;
        const std::string_view text = field(gender);
        if (text.size() == 1 && (upper_ascii(text[0]) == 'M' || upper_ascii(text[0]) == 'F'))
            result.tee.gender = upper_ascii(text[0]);
        else
            add(name(gender) + " " + shown_value(text) + " is not M or F");
    }

    // A nine's par, rating and slope from the three columns from `first`;
    // one or two of them given is a fault.
    std::optional<tee_rating> read_nine(size_t first)
    {
        const number_reading nine_par = number(first, nine_par_range);
        const number_reading rating = rating_of(first + 1, nine_rating_range);
        const number_reading nine_slope = number(first + 2, slope_range);
        std::vector<std::string> missing;
        const number_reading* readings[] = {&nine_par, &rating, &nine_slope};
        for (size_t i = 0; i < 3; ++i)
            if (!readings[i]->given)
                missing.push_back(name(first + i));
        if (!missing.empty() && missing.size() < 3)
            add(missing_text(missing) + ": a nine has its par, rating and slope or none");
        if (!nine_par.passed || !rating.passed || !nine_slope.passed)
            return std::nullopt;
        return tee_rating{nine_par.value, rating.value, nine_slope.value};
    }

    // A number for each of the 18 holes from the columns from `first`; some
    // of them given and not all is a fault.
    std::optional<hole_numbers> read_holes(size_t first, number_range range, const char* what)
    {
        hole_numbers values{};
        std::vector<std::string> missing;
        bool all_passed = true;
        for (size_t hole = 0; hole < values.size(); ++hole) {
            const number_reading reading = number(first + hole, range);
            if (!reading.given)
                missing.push_back(name(first + hole));
            values[hole] = reading.value;
            all_passed = all_passed && reading.passed;
        }
        if (!missing.empty() && missing.size() < values.size())
            add(missing_text(missing) + ": a tee has " + what + " of all 18 holes or none");
        return all_passed ? std::optional<hole_numbers>(values) : std::nullopt;
    }

    void check_nines_add_up(int eighteen_par)
    {
        const int front = result.tee.front_nine->par, back = result.tee.back_nine->par;
        if (front + back != eighteen_par)
            add(name(front_par) + " " + std::to_string(front) + " and " + name(back_par) + " " +
                std::to_string(back) + " add up to " + std::to_string(front + back) + ", not " +
                name(par) + " " + std::to_string(eighteen_par));
    }

    // The pars of the holes from `from` up to `to` against the column that
    // holds their total.
    void check_sum(size_t from, size_t to, size_t total_column, int total)
    {
        const hole_numbers& pars = *result.tee.hole_pars;
        const int sum = std::accumulate(pars.begin() + from, pars.begin() + to, 0);
        if (sum != total)
            add(name(first_hole_par + from) + " to " + name(first_hole_par + to - 1) +
                " add up to " + std::to_string(sum) + ", not " + name(total_column) + " " +
                std::to_string(total));
    }

    void check_hole_pars_add_up(int eighteen_par)
    {
        constexpr size_t nine = tee_hole_count / 2;
        check_sum(0, tee_hole_count, par, eighteen_par);
        if (result.tee.front_nine)
            check_sum(0, nine, front_par, result.tee.front_nine->par);
        if (result.tee.back_nine)
            check_sum(nine, tee_hole_count, back_par, result.tee.back_nine->par);
    }

    // With each of the 18 in 1 .. 18, none twice means each exactly once;
    // the first repeat is named.
    void check_each_stroke_index_once()
    {
        const hole_numbers& indexes = *result.tee.stroke_indexes;
        std::array<size_t, tee_hole_count + 1> column_of{};
        for (size_t hole = 0; hole < indexes.size(); ++hole) {
            const size_t column = first_stroke_index + hole;
            size_t& earlier = column_of[static_cast<size_t>(indexes[hole])];
            if (earlier != 0) {
                add(name(column) + " " + std::to_string(indexes[hole]) + " is also " +
                    name(earlier) + ": each of 1 - 18 is the stroke index of one hole");
                return;
            }
            earlier = column;
        }
    }
};

}   // namespace

tee_row read_tee_row(const csv_row& row, const csv_column_map& map, char separator)
{
    tee_row_reader reader(row, map, separator);
    return reader.read();
}
