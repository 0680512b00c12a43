// Typing into the field under the cursor, in insert or overtype mode, the
// separators "/" of the date and "." of the rating, and the Del and Backspace
// keys. Each change of a cell marks the row changed, so that it is read back
// and checked when it is left.
#include "editor/editor_internal.h"

namespace editor {

// In insert mode the field's characters from the cursor on move one column
// right and the last one is lost. The tournament flag is "T" or a blank.
void type_character(int16_t code)
{
    const int col = editing.cursor_col, row = editing.cursor_row;
    const int last = field_columns[field_at(col)].last;
    if (editing.insert_mode)
        shift_right(col, last, row);
    uint8_t ch = static_cast<uint8_t>(code);
    if (col == tournament_col && ch != ' ')
        ch = 'T';
    put_char(col, row, ch);
    state.row_changed = true;
}

namespace {

// The part of a separated entry after which a typed key is its separator,
// the blank that fills a part typed with one digit, and the part it leads to.
struct separated_part {
    int field;
    uint8_t separator, fill;
    int next_field;
};

const separated_part separated_parts[] = {
    {month_field, '/', '0', day_field},
    {day_field, '/', '0', year_field},
    {rating_whole_field, '.', ' ', rating_tenths_field},
};

// A part of two columns with one digit typed, the cursor on its second
// column, gets the digit in its last column: "1" becomes "01" or " 1".
void fill_one_digit_part(const field_descriptor& part, uint8_t fill)
{
    const int row = editing.cursor_row;
    const uint8_t typed = get_char(part.first, row);
    if (editing.cursor_col != part.last || part.last != part.first + 1 || typed < '0' ||
        typed > '9')
        return;
    put_char(part.last, row, typed);
    put_char(part.first, row, fill);
    state.row_changed = true;
}

}   // namespace

// A separator typed in the part before it goes on to the part after it. Typed
// on the first column of the part after it, where a full part has just taken
// the cursor by itself, it leaves the cursor where it is. The separator never
// lands as a character there.
bool type_separator(int16_t code)
{
    const int f = field_at(editing.cursor_col);
    for (const separated_part& p : separated_parts) {
        if (code != p.separator)
            continue;
        if (f == p.field) {
            fill_one_digit_part(field_columns[p.field], p.fill);
            editing.cursor_col = field_columns[p.next_field].first;
            return true;
        }
        if (f == p.next_field && is_first_column(editing.cursor_col))
            return true;
    }
    return code == '/' && f == year_field;   // nothing follows the year
}

void delete_at_cursor()
{
    shift_left(editing.cursor_col, field_columns[field_at(editing.cursor_col)].last,
               editing.cursor_row);
    state.row_changed = true;
}

// Within a field the character left of the cursor goes. From a field's
// first column the cursor steps back as Left does and blanks the character
// it lands on, unless the step only scrolled the list (column 1 of row 4).
void backspace()
{
    const int col = editing.cursor_col;
    if (!is_first_column(col)) {
        shift_left(col - 1, field_columns[field_at(col)].last, editing.cursor_row);
        editing.cursor_col = col - 1;
        state.row_changed = true;
        return;
    }
    move_left();
    if (editing.cursor_row >= first_list_row) {
        put_char(editing.cursor_col, editing.cursor_row, ' ');
        state.row_changed = true;
    }
}

}   // namespace editor
