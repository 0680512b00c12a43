// The round editor's entry and its key loop. Each pass reads one key, types
// it or moves the cursor, checks the row being left and the date order
// where the key leaves the row or the page, and runs the commands.
#include <algorithm>

#include "editor/editor_internal.h"
#include "editor/round_editor.h"
#include "records/program_state.h"

editor_pass_state edit_pass;

namespace {

bool is_printable(int16_t code)
{
    return code >= 32 && code <= 126;
}

// The keys after which the cursor is no longer on the row it was on.
bool leaves_row(int16_t code)
{
    const int col = program.cursor_col;
    switch (code) {
    case key::f10: case key::enter: case key::alt_f1: case key::alt_f2: case key::alt_f5:
    case key::alt_f6: case key::home: case key::end: case key::pgup: case key::pgdn:
    case key::up: case key::down:
        return true;
    case key::right: case key::tab: return col == tournament_col;
    case key::left: case key::backspace: return col == 1;
    case key::shift_tab: return col == 1 || col == 2;
    default: return false;
    }
}

// The keys that may show another page or leave the screen.
bool may_change_page(int16_t code)
{
    const int col = program.cursor_col, row = program.cursor_row;
    switch (code) {
    case key::f10: case key::alt_f1: case key::alt_f2: case key::alt_f5: case key::alt_f6:
    case key::home: case key::end: case key::pgup: case key::pgdn:
        return true;
    case key::up: return row == first_list_row;
    case key::down: return row == last_list_row;
    case key::right: case key::tab: return row == last_list_row && col == tournament_col;
    case key::left: case key::backspace: return row == first_list_row && col == 1;
    case key::shift_tab: return row == first_list_row && (col == 1 || col == 2);
    default: return false;
    }
}

void enter_editor()
{
    program.screen_kind = 'E';
    draw_title();
    draw_editor_frame();
    program.insert_mode = false;
    set_cursor_shape(cursor_shape::underline);
    program.cursor_col = 1;
    program.cursor_row = static_cast<int16_t>(std::min(program.round_count + 3, last_list_row));
    program.list_top = static_cast<int16_t>(program.round_count - list_rows);
    edit_pass = editor_pass_state{};
    edit_pass.redraw = true;
    program.row_changed = false;
}

void show_page()
{
    program.list_top = static_cast<int16_t>(
        std::max(std::min<int>(program.list_top, program.round_count - list_rows), 0));
    if (edit_pass.redraw) {
        draw_list();
        edit_pass.redraw = false;
    }
}

// An empty list reads no key: it always gets a new blank round.
void next_key()
{
    if (program.round_count == 0) {
        program.command_key = key::alt_f1;
        return;
    }
    program.cursor_row = std::min<int16_t>(program.cursor_row,
                                           static_cast<int16_t>(program.round_count + 3));
    place_cursor(program.cursor_col, program.cursor_row);
    program.edit_row = program.cursor_row;
    wait_key();
}

void edit_or_move(int16_t code)
{
    if (code == key::backspace)
        backspace();
    else if (code == key::del)
        delete_at_cursor();
    else
        move_cursor(code);
}

void one_pass()
{
    show_page();
    next_key();
    clear_message();
    edit_pass.current_round =
        static_cast<int16_t>(program.edit_row + program.list_top - first_list_row);
    if (is_printable(program.command_key)) {
        if (type_separator(program.command_key)) {
            program.command_key = key::none;
        } else {
            type_character(program.command_key);
            program.command_key = key::right;
        }
    }
    program.entry_ok = true;
    if (program.row_changed && program.round_count > 0 && leaves_row(program.command_key))
        leave_row();
    if (program.entry_ok && program.golfer_modified && may_change_page(program.command_key))
        check_date_order();
    edit_or_move(program.command_key);
    keep_cursor_on_list();
    refuse_when_full();
    run_command(program.command_key);
}

}  // namespace

void round_editor()
{
    enter_editor();
    do
        one_pass();
    while (program.command_key != key::f10);
    program.command_key = key::main_menu;
}
