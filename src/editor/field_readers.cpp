// The readers of a list row's fields: each takes the cells of edit_row,
// checks them and gives the value (0 when the field is blank). A field that
// fails gets its message with a beep and the cursor, and gives -1.
#include <cstdio>
#include <string>

#include "editor/editor_internal.h"
#include "records/program_state.h"

namespace editor {

namespace {

// The cells of a field, NUL-terminated; the NUL is the stop character that
// ends every number.
struct field_text {
    char text[course_length + 1];
    explicit field_text(field_descriptor field)
    {
        read_field(field, text);
        text[field.last - field.first + 1] = '\0';
    }
};

bool all_blank(const char* text)
{
    for (; *text != '\0'; ++text)
        if (*text != ' ')
            return false;
    return true;
}

bool blanks_and_digits(const char* text)
{
    for (; *text != '\0'; ++text)
        if (*text != ' ' && (*text < '0' || *text > '9'))
            return false;
    return true;
}

// The number after any leading blanks, up to the first character that is
// not a digit ("65 0" reads as 65; all blanks read as 0).
long leading_number(const char* text)
{
    while (*text == ' ')
        ++text;
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10 + (*text - '0');
    return value;
}

struct number_rule {
    char kind;
    int field;
    long low, high;
    const char* message;
};
const number_rule number_rules[] = {
    {'Y', yardage_field, 3000, 7000, "Yardage not 3000 - 7000"},
    {'W', raw_field, 50, 255, "Raw Score not 50 - 255"},
    {'A', adjusted_field, 50, 198, "Adjusted Score not 50 - 198"},
    {'S', slope_field, 55, 155, "Slope not 55 - 155"},
};

const number_rule& rule_of(char kind)
{
    for (const number_rule& rule : number_rules)
        if (rule.kind == kind)
            return rule;
    return number_rules[0];
}

int failed(const std::string& message, int field)
{
    field_error(message, field_columns[field].first);
    return -1;
}

std::string illegal_date_message()
{
    return "Illegal Date, must be 01/01/85 to " + mmddyy_text(program.today);
}

}   // namespace

// Only the yardage takes a typed 0, which means "not entered".
int read_number(char kind)
{
    const number_rule& rule = rule_of(kind);
    const field_text cells(field_columns[rule.field]);
    if (all_blank(cells.text))
        return 0;
    if (!blanks_and_digits(cells.text))
        return failed(rule.message, rule.field);
    const long value = leading_number(cells.text);
    if (kind == 'Y' && value == 0)
        return 0;
    if (value < rule.low || value > rule.high)
        return failed(rule.message, rule.field);
    return static_cast<int>(value);
}

// Whole strokes in columns 47-48 and tenths in column 50, in tenths; the
// "." of column 49 is not looked at.
int read_rating()
{
    const field_text whole(field_columns[rating_whole_field]);
    const field_text tenths(field_columns[rating_tenths_field]);
    if (all_blank(whole.text) && all_blank(tenths.text))
        return 0;
    const char* message = "Rating not 50.0 - 90.0";
    if (!blanks_and_digits(whole.text) || !blanks_and_digits(tenths.text))
        return failed(message, rating_whole_field);
    const long value = leading_number(whole.text) * 10 + leading_number(tenths.text);
    if (value < 500 || value > 900)
        return failed(message, rating_whole_field);
    return static_cast<int>(value);
}

// MM/DD/YY from 01/01/85 to today: a year 85..99 is 1985..1999 and 00..84
// is 2000..2084. A year with no digit is refused rather than read as 00.
int read_date()
{
    const field_text month_cells(field_columns[month_field]);
    const field_text day_cells(field_columns[day_field]);
    const field_text year_cells(field_columns[year_field]);
    if (all_blank(month_cells.text) && all_blank(day_cells.text) && all_blank(year_cells.text))
        return 0;
    if (!blanks_and_digits(month_cells.text) || !blanks_and_digits(day_cells.text) ||
        !blanks_and_digits(year_cells.text) || all_blank(year_cells.text))
        return failed(illegal_date_message(), month_field);
    const long month = leading_number(month_cells.text);
    const long day = leading_number(day_cells.text);
    const long year = leading_number(year_cells.text);
    const int year_offset = static_cast<int>(year >= 85 ? year - 85 : year + 15);
    const bool valid = month >= 1 && month <= 12 && day >= 1 &&
                       day <= days_in_month(static_cast<int>(month), year_offset);
    if (!valid)
        return failed(illegal_date_message(), month_field);
    const uint16_t packed =
        pack_date_fields(year_offset, static_cast<int>(month), static_cast<int>(day));
    if (packed > program.today)
        return failed(illegal_date_message(), month_field);
    return packed;
}

}   // namespace editor
