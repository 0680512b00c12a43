// The readers of a list row's fields: each takes the cells of edit_row,
// checks them and gives the value (0 when the field is blank). A field that
// fails gets its message with a beep and the cursor, and gives -1.
#include <cstdio>
#include <string>

#include "editor/editor_internal.h"
#include "records/field_text.h"
#include "records/program_state.h"
#include "records/round_checks.h"

namespace editor {

namespace {

// The cells of a field, NUL-terminated; the NUL is the stop character that
// ends every number.
struct field_text {
    char text[course_name_length + 1];
    explicit field_text(field_descriptor field)
    {
        read_field(field, text);
        text[field.last - field.first + 1] = '\0';
    }
};

// The record's number checks by the kind letter a field is read with, and
// the field a failure puts the cursor on.
struct number_field {
    char kind;
    number_kind checked_as;
    int field;
};
const number_field number_fields[] = {
    {'Y', number_kind::yardage, yardage_field},
    {'W', number_kind::raw_score, raw_field},
    {'A', number_kind::adjusted_score, adjusted_field},
    {'S', number_kind::slope, slope_field},
};

const number_field& field_of(char kind)
{
    for (const number_field& field : number_fields)
        if (field.kind == kind)
            return field;
    return number_fields[0];
}

int failed(const std::string& message, int field)
{
    field_error(message, field_columns[field].first);
    return -1;
}

}   // namespace

// Only the yardage takes a typed 0, which means "not entered".
int read_number(char kind)
{
    const number_field& number = field_of(kind);
    const field_text cells(field_columns[number.field]);
    if (field_all_blank(cells.text))
        return 0;
    if (!field_blanks_and_digits(cells.text))
        return failed(number_message(number.checked_as), number.field);
    const long value = field_leading_number(cells.text);
    const std::string message = check_number(number.checked_as, value);
    if (!message.empty())
        return failed(message, number.field);
    return static_cast<int>(value);
}

// Whole strokes in columns 47-48 and tenths in column 50, in tenths; the
// "." of column 49 is not looked at.
int read_rating()
{
    const field_text whole(field_columns[rating_whole_field]);
    const field_text tenths(field_columns[rating_tenths_field]);
    if (field_all_blank(whole.text) && field_all_blank(tenths.text))
        return 0;
    if (!field_blanks_and_digits(whole.text) || !field_blanks_and_digits(tenths.text))
        return failed(number_message(number_kind::rating), rating_whole_field);
    const long value = field_leading_number(whole.text) * 10 + field_leading_number(tenths.text);
    const std::string message = check_number(number_kind::rating, value);
    if (!message.empty())
        return failed(message, rating_whole_field);
    return static_cast<int>(value);
}

// MM/DD/YY from 01/01/85 to today (see read_date_text).
int read_date()
{
    const field_text month(field_columns[month_field]);
    const field_text day(field_columns[day_field]);
    const field_text year(field_columns[year_field]);
    const date_reading reading = read_date_text(month.text, day.text, year.text, program.today);
    if (!reading.message.empty())
        return failed(reading.message, month_field);
    return reading.date;
}

}   // namespace editor
