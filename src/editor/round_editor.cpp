// The round editor's entry and its key loop. Each pass reads one key, types
// it or moves the cursor, checks the row being left and the date order
// where the key leaves the row or the page, and runs the commands, all on
// the rounds that the editor was handed.
#include <algorithm>

#include "editor/editor_internal.h"
#include "editor/round_editor.h"
#include "platform/signals.h"
#include "records/round_checks.h"
#include "records/round_placing.h"

namespace editor {

namespace {

bool is_printable(int16_t code)
{
    return code >= 32 && code <= 126;
}

// The keys after which the cursor is no longer on the row it was on.
bool leaves_row(int16_t code)
{
    const int col = editing.cursor_col;
    switch (code) {
    case key::f10:
    case key::enter:
    case key::alt_f1:
    case key::alt_f2:
    case key::alt_f5:
    case key::alt_f6:
    case key::home:
    case key::end:
    case key::pgup:
    case key::pgdn:
    case key::up:
    case key::down: return true;
    case key::right:
    case key::tab: return col == tournament_col;
    case key::left:
    case key::backspace: return col == 1;
    case key::shift_tab: return col == 1 || col == 2;
    default: return false;
    }
}

// The keys that may show another page or leave the screen.
bool may_change_page(int16_t code)
{
    const int col = editing.cursor_col, row = editing.cursor_row;
    switch (code) {
    case key::f10:
    case key::alt_f1:
    case key::alt_f2:
    case key::alt_f5:
    case key::alt_f6:
    case key::home:
    case key::end:
    case key::pgup:
    case key::pgdn: return true;
    case key::up: return row == first_list_row;
    case key::down: return row == last_list_row;
    case key::right:
    case key::tab: return row == last_list_row && col == tournament_col;
    case key::left:
    case key::backspace: return row == first_list_row && col == 1;
    case key::shift_tab: return row == first_list_row && (col == 1 || col == 2);
    default: return false;
    }
}

void enter_editor(rounds_to_change rounds)
{
    draw_title();
    draw_editor_frame();
    editing.insert_mode = false;
    set_cursor_shape(cursor_shape::underline);
    editing.cursor_col = 1;
    editing.cursor_row = std::min(rounds.count + 3, last_list_row);
    state.list_top = rounds.count - list_rows;
    state.redraw = true;
    state.current_round = 0;
    state.row_changed = false;
    state.left_rounds.clear();
}

void show_page(rounds_to_change rounds)
{
    state.list_top = std::max(std::min(state.list_top, rounds.count - list_rows), 0);
    if (state.redraw) {
        draw_list(rounds);
        state.redraw = false;
    }
}

// An empty list reads no key: it always gets a new blank round.
int16_t next_key(int round_count)
{
    if (round_count == 0)
        return key::alt_f1;
    editing.cursor_row = std::min(editing.cursor_row, round_count + 3);
    place_cursor(editing.cursor_col, editing.cursor_row);
    editing.edit_row = editing.cursor_row;
    return wait_key();
}

void edit_or_move(int16_t code, int round_count)
{
    if (code == key::backspace)
        backspace();
    else if (code == key::del)
        delete_at_cursor();
    else
        move_cursor(code, round_count);
}

// One key of the editor, as it was acted on: a typed character moves on as
// Right does, and a key whose checks failed is dropped (key::none), so that
// F10 leaves only when the row and the date order passed.
int16_t one_pass(rounds_to_change rounds)
{
    show_page(rounds);
    int16_t code = next_key(rounds.count);
    clear_message();
    state.current_round = editing.edit_row + state.list_top - first_list_row;
    if (is_printable(code)) {
        if (type_separator(code)) {
            code = key::none;
        } else {
            type_character(code);
            code = key::right;
        }
    }
    editing.entry_ok = true;
    if (state.row_changed && rounds.count > 0 && leaves_row(code))
        leave_row(rounds);
    if (editing.entry_ok && rounds.changed && may_change_page(code))
        check_date_order(rounds);
    if (!editing.entry_ok)
        return key::none;
    edit_or_move(code, rounds.count);
    keep_cursor_on_list();
    code = refuse_when_full(rounds, code);
    run_command(rounds, code);
    return code;
}

// Whether the round at `index` stands in date order with its neighbours.
bool stands_in_date_order(rounds_to_change rounds, int index)
{
    const uint16_t date = rounds[index].date;
    const bool after_previous = index == 0 || in_date_order(rounds[index - 1].date, date);
    const bool before_next =
        index + 1 >= rounds.count || in_date_order(date, rounds[index + 1].date);
    return after_previous && before_next;
}

// Moves the round at `from` to the place its date gives it among the others,
// as a new round is placed; the rounds left keep pointing at the rounds they
// name.
void move_to_its_date(rounds_to_change rounds, int from)
{
    const round_record round = rounds[from];
    std::copy(rounds.rounds + from + 1, rounds.rounds + rounds.count, rounds.rounds + from);
    --rounds.count;
    const int to = place_new_round(rounds, round);
    for (left_round& left : state.left_rounds) {
        if (left.index == from) {
            left.index = to;
            continue;
        }
        if (left.index > from)
            --left.index;
        if (left.index >= to)
            ++left.index;
    }
}

// Mends the round left last since the date order check passed that stands
// out of order by its own doing: a new round goes to its date's place, a
// round on file whose date was changed gets back what it held. A round whose
// date was not changed keeps its place, for rounds out of order on file are
// not the edit's doing. False when there is none.
bool mend_one_out_of_order(rounds_to_change rounds)
{
    for (auto left_at = state.left_rounds.rbegin(); left_at != state.left_rounds.rend();
         ++left_at) {
        const left_round& left = *left_at;
        round_record& round = rounds[left.index];
        if (stands_in_date_order(rounds, left.index))
            continue;
        if (is_blank_round(left.before)) {
            move_to_its_date(rounds, left.index);
            return true;
        }
        if (round.date != left.before.date) {
            round = left.before;
            return true;
        }
    }
    return false;
}

// When the run is ended from outside (a hang-up), the row under edit gets
// every check that leaving it would give, and the rounds left since the date
// order check last passed are put in date order, so that the save keeps
// what F10 would keep and loses nothing typed: a new round that passes its
// checks is kept, moved to its date's place when it stands out of order; a
// new row that fails them is still the blank round it was added as, and is
// dropped; a round on file whose edit fails a check stays as it was, and one
// whose edit moves its date out of order gets back what it held, the edits
// made last first. Mending one round can leave another out of order beside
// it (a date put back), so the rounds are looked at again until none needs
// mending; each round is put back once at most, and a round moved stands in
// order until one beside it is put back.
void keep_checked_rows(rounds_to_change rounds)
{
    const int index = editing.edit_row + state.list_top - first_list_row;
    if (index >= 0 && index < rounds.count) {
        const int count_before = rounds.count;
        state.current_round = index;
        editing.entry_ok = true;
        if (state.row_changed)
            leave_row(rounds);   // a row left blank removes its round, as leaving it does
        if (rounds.count == count_before && is_blank_round(rounds[index]))
            remove_round(rounds, index);
    }
    while (mend_one_out_of_order(rounds)) {
    }
}

}   // namespace

int16_t round_editor(rounds_to_change rounds)
{
    enter_editor(rounds);
    try {
        int16_t code = key::none;
        while (code != key::f10)
            code = one_pass(rounds);
    } catch (const run_interrupted&) {
        keep_checked_rows(rounds);
        throw;
    }
    return key::main_menu;
}

}   // namespace editor
