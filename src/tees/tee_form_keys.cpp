// The keys of the tee form's fields, as they act on a row of the round
// editor: typing in insert or overtype mode, "." in a rating, Backspace and
// Del within a field, and the cursor's moves from field to field and from
// row to row.
#include <algorithm>
#include <vector>

#include "screen/screen.h"
#include "tees/tee_form.h"

namespace tees {

namespace {

// Moves.

void go_to(int col, int row)
{
    editing.cursor_col = col;
    editing.cursor_row = row;
}

void go_to_last_column(int f)
{
    go_to(form_field_at(f).last(), form_field_at(f).row);
}

void move_right()
{
    const int f = cursor_field();
    if (editing.cursor_col < form_field_at(f).last())
        ++editing.cursor_col;
    else if (f + 1 < form_field_count())
        go_to_field(f + 1);
}

void move_left()
{
    const int f = cursor_field();
    if (editing.cursor_col > form_field_at(f).col)
        --editing.cursor_col;
    else if (f > 0)
        go_to_last_column(f - 1);
}

// The rows of the form that hold fields, top down.
std::vector<int> field_rows()
{
    std::vector<int> rows;
    for (const form_field& at : form_fields())
        if (std::find(rows.begin(), rows.end(), at.row) == rows.end())
            rows.push_back(at.row);
    return rows;
}

// Up and Down: to the field of the row above or below nearest the cursor's
// column, on that column where the field covers it.
void move_to_row(int step)
{
    const std::vector<int> rows = field_rows();
    const auto here = std::find(rows.begin(), rows.end(), editing.cursor_row) - rows.begin();
    const long to = here + step;
    if (to < 0 || to >= static_cast<long>(rows.size()))
        return;
    const int row = rows[static_cast<size_t>(to)], col = editing.cursor_col;
    int best = -1, best_distance = 0;
    for (int f = 0; f < form_field_count(); ++f) {
        const form_field& at = form_field_at(f);
        if (at.row != row)
            continue;
        const int distance = col < at.col ? at.col - col : std::max(col - at.last(), 0);
        if (best < 0 || distance < best_distance) {
            best = f;
            best_distance = distance;
        }
    }
    go_to(std::clamp(col, form_field_at(best).col, form_field_at(best).last()), row);
}

// Enter: the first field of the next row, from the last row the first field.
void next_row()
{
    const int row = editing.cursor_row;
    for (int f = 0; f < form_field_count(); ++f)
        if (form_field_at(f).row > row) {
            go_to_field(f);
            return;
        }
    go_to_field(0);
}

void first_field_of_last_row()
{
    const int last_row = form_field_at(form_field_count() - 1).row;
    for (int f = 0; f < form_field_count(); ++f)
        if (form_field_at(f).row == last_row) {
            go_to_field(f);
            return;
        }
}

void move_cursor(int16_t code)
{
    const int f = cursor_field(), count = form_field_count();
    switch (code) {
    case key::right: move_right(); break;
    case key::left: move_left(); break;
    case key::tab: go_to_field((f + 1) % count); break;
    case key::shift_tab: go_to_field((f + count - 1) % count); break;
    case key::up: move_to_row(-1); break;
    case key::down: move_to_row(1); break;
    case key::enter: next_row(); break;
    case key::home: go_to_field(0); break;
    case key::end: first_field_of_last_row(); break;
    default: break;
    }
}

// Edits.

// "." typed in a rating's whole strokes goes on to its tenths, a single
// digit typed there standing as the units: "7" becomes " 7". In the tenths
// it types nothing. True when the key was such a "."; it then types nothing.
bool type_rating_point(int16_t code)
{
    const int f = cursor_field();
    const form_field& at = form_field_at(f);
    if (code != '.' || !is_rating(at.tee_field))
        return false;
    if (at.width == 1)
        return true;
    const int col = at.col, row = at.row;
    const uint8_t typed = get_char(col, row);
    if (editing.cursor_col == col + 1 && typed >= '0' && typed <= '9') {
        put_char(col + 1, row, typed);
        put_char(col, row, ' ');
    }
    go_to_field(f + 1);
    return true;
}

// In insert mode the field's characters from the cursor on move one column
// right and the last one is lost; the cursor then moves on as Right does.
void type_character(int16_t code)
{
    const int last = form_field_at(cursor_field()).last();
    if (editing.insert_mode)
        shift_right(editing.cursor_col, last, editing.cursor_row);
    put_char(editing.cursor_col, editing.cursor_row, static_cast<uint8_t>(code));
    move_right();
}

// Within a field the character left of the cursor goes. From a field's
// first column the cursor steps back as Left does and blanks the character
// it lands on.
void backspace()
{
    const int f = cursor_field();
    const form_field& at = form_field_at(f);
    if (editing.cursor_col > at.col) {
        shift_left(editing.cursor_col - 1, at.last(), at.row);
        --editing.cursor_col;
    } else if (f > 0) {
        go_to_last_column(f - 1);
        put_char(editing.cursor_col, editing.cursor_row, ' ');
    }
}

}   // namespace

int cursor_field()
{
    for (int f = 0; f < form_field_count(); ++f) {
        const form_field& at = form_field_at(f);
        if (at.row == editing.cursor_row && editing.cursor_col >= at.col &&
            editing.cursor_col <= at.last())
            return f;
    }
    return 0;
}

void go_to_field(int f)
{
    go_to(form_field_at(f).col, form_field_at(f).row);
}

void edit_or_move(int16_t code)
{
    if (code >= 32 && code <= 126) {
        if (!type_rating_point(code))
            type_character(code);
    } else if (code == key::backspace) {
        backspace();
    } else if (code == key::del) {
        const form_field& at = form_field_at(cursor_field());
        shift_left(editing.cursor_col, at.last(), at.row);
    } else {
        move_cursor(code);
    }
}

}   // namespace tees
