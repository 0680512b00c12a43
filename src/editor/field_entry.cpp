// Typing into the field under the cursor, in insert or overtype mode, and
// the Del and Backspace keys. Each change of a cell marks the row changed,
// so that it is read back and checked when it is left.
#include "editor/editor_internal.h"
#include "records/program_state.h"

// In insert mode the field's characters from the cursor on move one column
// right and the last one is lost. The tournament flag is "T" or a blank.
void type_character(int16_t code)
{
    const int col = program.cursor_col, row = program.cursor_row;
    const int last = field_columns[field_at(col)].last;
    if (program.insert_mode)
        shift_right(col, last, row);
    uint8_t ch = static_cast<uint8_t>(code);
    if (col == tournament_col && ch != ' ')
        ch = 'T';
    put_char(col, row, ch);
    program.row_changed = true;
}

void delete_at_cursor()
{
    shift_left(program.cursor_col, field_columns[field_at(program.cursor_col)].last,
               program.cursor_row);
    program.row_changed = true;
}

// Within a field the character left of the cursor goes. From a field's
// first column the cursor steps back as Left does and blanks the character
// it lands on, unless the step only scrolled the list (column 1 of row 4).
void backspace()
{
    const int col = program.cursor_col;
    if (!is_first_column(col)) {
        shift_left(col - 1, field_columns[field_at(col)].last, program.cursor_row);
        program.cursor_col = static_cast<int16_t>(col - 1);
        program.row_changed = true;
        return;
    }
    move_cursor(key::left);
    if (program.cursor_row >= first_list_row) {
        put_char(program.cursor_col, program.cursor_row, ' ');
        program.row_changed = true;
    }
}
