// Reading the fields of a round from comma-separated text (see
// csv_round_fields.h): the forms of a date, digits, the tournament words and
// the course name's code page bytes, each checked as the round editor checks
// what is typed into its row.
#include "records/csv_round_fields.h"

#include <cctype>
#include <cstring>

#include "codepage/cp437_text.h"
#include "records/csv.h"

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The number that `fewest` to `most` digits at the start of `text` make,
// taken off it; false when there are fewer or more digits.
bool take_digits(std::string_view& text, size_t fewest, size_t most, long& value)
{
    // Stops at the first digit past `most`, so a long run of digits is refused without being read
    // through. When too few digits are found they are already off `text`, so a caller has to give
    // up on false, as the date readers do.
    size_t n = 0;
    value = 0;
    while (n < text.size() && is_digit(text[n])) {
        value = value * 10 + (text[n] - '0');
        ++n;
        if (n > most)
            return false;
    }
    text.remove_prefix(n);
    return n >= fewest;
}

bool take_mark(std::string_view& text, char mark)
{
    if (text.empty() || text[0] != mark)
        return false;
    text.remove_prefix(1);
    return true;
}

// YYYY-MM-DD; false when the text is not of that form.
bool read_iso_date(std::string_view text, long& year, long& month, long& day)
{
    // The marks between the numbers are required and `text` must end up empty, so "2024-3-5" is
    // read but "2024-03-05 10:00" is not. A failure part way can leave `year` or `month` set.
    return take_digits(text, 4, 4, year) && take_mark(text, '-') &&
           take_digits(text, 1, 2, month) && take_mark(text, '-') && take_digits(text, 1, 2, day) &&
           text.empty();
}

// Two numbers of one or two digits, each followed by `mark`, and a year of
// two or four digits: MM/DD/YY and DD.MM.YYYY and their like. False when the
// text is not of that form.
bool read_parts_and_year(std::string_view text, char mark, long& first, long& second, long& year)
{
    if (!(take_digits(text, 1, 2, first) && take_mark(text, mark) &&
          take_digits(text, 1, 2, second) && take_mark(text, mark)))
        return false;
    const size_t year_digits = text.size();
    if ((year_digits != 2 && year_digits != 4) || !take_digits(text, 2, 4, year) || !text.empty())
        return false;
    if (year_digits == 2)
        year = year_of_two_digits(year);
    return true;
}

// MM/DD/YY or MM/DD/YYYY; false when the text is of neither form.
bool read_us_date(std::string_view text, long& year, long& month, long& day)
{
    return read_parts_and_year(text, '/', month, day, year);
}

// DD.MM.YY or DD.MM.YYYY, the day first as always with dots; false when the
// text is of neither form.
bool read_dotted_date(std::string_view text, long& year, long& month, long& day)
{
    return read_parts_and_year(text, '.', day, month, year);
}

// Whether the text is one of the words, whatever the case of its letters.
bool is_one_of(std::string_view text, std::initializer_list<std::string_view> words)
{
    const auto same = [&](std::string_view word) {
        if (word.size() != text.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
                return false;
        return true;
    };
    for (std::string_view word : words)
        if (same(word))
            return true;
    return false;
}

}   // namespace

field_reading read_date_field(std::string_view field, uint16_t today)
{
    field_reading reading;
    const std::string_view text = trim_blanks(field);
    if (text.empty())
        return reading;
    long year = 0, month = 0, day = 0;
    if (!read_iso_date(text, year, month, day) && !read_us_date(text, year, month, day) &&
        !read_dotted_date(text, year, month, day)) {
        reading.message = "not a date of the forms read: YYYY-MM-DD, MM/DD/YY, MM/DD/YYYY, "
                          "DD.MM.YY or DD.MM.YYYY";
        return reading;
    }
    reading.message = check_date(year, month, day, today);
    if (reading.message.empty())
        reading.value =
            pack_date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    return reading;
}

field_reading read_number_field(std::string_view field, number_kind kind, char separator)
{
    field_reading reading;
    const std::string_view text = trim_blanks(field);
    if (text.empty())
        return reading;
    bool number = false;
    if (kind == number_kind::rating) {
        const std::optional<int> tenths = rating_tenths(text, separator);
        number = tenths.has_value();
        reading.value = tenths.value_or(0);
    } else {
        const std::optional<long> whole = whole_number(text);
        number = whole.has_value();
        reading.value = whole.value_or(0);
    }
    reading.message = number ? check_number(kind, reading.value) : number_message(kind);
    if (!reading.message.empty())
        reading.value = 0;
    return reading;
}

field_reading read_tournament_field(std::string_view field)
{
    field_reading reading;
    const std::string_view text = trim_blanks(field);
    if (is_one_of(text, {"t", "y", "yes", "1", "true"}))
        reading.value = 'T';
    else if (text.empty() || is_one_of(text, {"n", "no", "0", "false"}))
        reading.value = ' ';
    else
        reading.message = "not T, Y, yes, 1 or true (a tournament round), nor N, no, 0, false or "
                          "empty (not one)";
    return reading;
}

course_reading read_course_field(std::string_view field)
{
    course_reading reading;
    std::memset(reading.course, ' ', course_name_length);
    const std::string_view name = unguarded_name(field);
    const size_t end = name.find_last_not_of(" \t");
    const cp437_conversion bytes =
        utf8_to_cp437(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
    if (bytes.failure != cp437_conversion::none) {
        reading.message = cp437_failure_text(bytes);
        return reading;
    }
    reading.cut = bytes.text.size() > static_cast<size_t>(course_name_length);
    for (size_t i = 0; i < bytes.text.size() && i < static_cast<size_t>(course_name_length); ++i) {
        const char c = bytes.text[i];
        reading.course[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return reading;
}

std::string course_name_utf8(const char (&course)[course_name_length])
{
    std::string text = cp437_to_utf8(std::string_view(course, course_name_length));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string course_cut_warning(const char (&course)[course_name_length])
{
    return "the course name is cut to its first 23 characters, \"" + course_name_utf8(course) +
           "\"";
}

std::string quoted_field(std::string_view field)
{
    constexpr size_t longest = 24;
    std::string text = "\"";
    for (size_t i = 0; i < field.size() && i < longest; ++i)
        text += field[i] >= ' ' && field[i] < 127 ? field[i] : '?';
    return text + (field.size() > longest ? "...\"" : "\"");
}
