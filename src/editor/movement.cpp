// The cursor keys of the round editor: moves within a row from field to
// field, between rows, and by pages. A move above row 4 or below row 24
// scrolls the list by one round.
#include <algorithm>

#include "editor/editor_internal.h"

namespace editor {

namespace {

void go_to(int col, int row)
{
    editing.cursor_col = col;
    editing.cursor_row = row;
}

// To the first column of the next field; from the tournament flag to
// column 1 of the next row.
void tab_forward()
{
    const int f = field_at(editing.cursor_col);
    if (f == tournament_field)
        go_to(1, editing.cursor_row + 1);
    else
        go_to(field_columns[f + 1].first, editing.cursor_row);
}

// To the previous field (its last column for Left, its first for
// Shift-Tab); from the month field to the tournament flag of the row above.
void back_to_previous_field(bool to_last_column)
{
    const int f = field_at(editing.cursor_col);
    if (f == month_field) {
        go_to(tournament_col, editing.cursor_row - 1);
        return;
    }
    const field_descriptor previous = field_columns[f - 1];
    go_to(to_last_column ? previous.last : previous.first, editing.cursor_row);
}

// Column 1 of the row where PgDn and End land: the last row, or the row
// below the last round on a short list (the next pass brings it back).
int bottom_row(int round_count)
{
    return std::min(round_count + 4, last_list_row);
}

void page_to(int top, int row)
{
    state.list_top = top;
    go_to(1, row);
    state.redraw = true;
}

}   // namespace

void move_left()
{
    const int col = editing.cursor_col;
    if (is_first_column(col))
        back_to_previous_field(true);
    else
        go_to(col - 1, editing.cursor_row);
}

void move_cursor(int16_t code, int round_count)
{
    const int col = editing.cursor_col, row = editing.cursor_row;
    switch (code) {
    case key::right:
        if (is_last_column(col))
            tab_forward();
        else
            go_to(col + 1, row);
        break;
    case key::tab: tab_forward(); break;
    case key::left: move_left(); break;
    case key::shift_tab: back_to_previous_field(false); break;
    case key::up: go_to(col, row - 1); break;
    case key::down:
        if (row < round_count + 3)
            go_to(col, row + 1);
        break;
    case key::enter: go_to(1, row + 1); break;
    case key::pgup: page_to(state.list_top - 20, first_list_row); break;
    case key::pgdn: page_to(state.list_top + 20, bottom_row(round_count)); break;
    case key::home: page_to(0, first_list_row); break;
    case key::end: page_to(round_count - 20, bottom_row(round_count)); break;
    default: break;
    }
}

// A cursor moved off the list scrolls it by one round.
void keep_cursor_on_list()
{
    if (editing.cursor_row < first_list_row) {
        editing.cursor_row = first_list_row;
        --state.list_top;
        state.redraw = true;
    } else if (editing.cursor_row > last_list_row) {
        editing.cursor_row = last_list_row;
        ++state.list_top;
        state.redraw = true;
    }
}

}   // namespace editor
