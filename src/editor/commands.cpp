// The commands of the round editor: add, insert and delete a round, copy a
// course into the row, find a course and the next older one, the dates of
// yesterday and today, and a tee's ratings into the row; and the refusal to
// add to a full round array.
#include <algorithm>
#include <string>

#include "editor/editor_internal.h"
#include "records/program_state.h"   // today's and yesterday's dates

namespace editor {

namespace {

void add_round(rounds_to_change rounds)
{
    rounds[rounds.count] = blank_round();
    ++rounds.count;
    state.list_top = std::max(rounds.count - 20, 0);
    editing.cursor_col = 1;
    editing.cursor_row = std::min(rounds.count + 3, last_list_row);
    state.row_changed = true;
    state.redraw = true;
}

// The list placed so that round `index` stands on `row`, or as near to it
// as the page allows.
void show_round_near_row(int round_count, int index, int row)
{
    const int last_top = std::max(round_count - list_rows, 0);
    const int top = std::clamp(index - row + first_list_row, 0, last_top);
    state.list_top = top;
    editing.cursor_row = index - top + first_list_row;
}

// The blank round goes in place of the cursor's round, which moves down.
// On a list longer than the page the rounds above scroll up a row instead,
// unless the cursor is on the first row. The list is placed from the new
// round's index, so that the cursor is on it also when leaving the row has
// just removed a blank round (which moved the list by one).
void insert_round(rounds_to_change rounds)
{
    const int index = std::clamp<int>(state.current_round, 0, rounds.count);
    std::copy_backward(rounds.rounds + index, rounds.rounds + rounds.count,
                       rounds.rounds + rounds.count + 1);
    rounds[index] = blank_round();
    ++rounds.count;
    editing.cursor_col = 1;
    state.row_changed = true;
    state.redraw = true;
    int row = editing.cursor_row;
    if (row != first_list_row && rounds.count > list_rows)
        --row;
    show_round_near_row(rounds.count, index, row);
}

// Removing the cursor's round also drops its unchecked changes, so that no
// row is ever checked for a round that is gone.
void delete_round(rounds_to_change rounds)
{
    int16_t code = key::none;
    while (code != key::alt_f3 && code != key::esc) {
        show_message(
            "Warning!  Round will be deleted!  Key another ALT-F3 to delete, Esc to forget.", true);
        code = wait_key();
    }
    if (code == key::alt_f3) {
        remove_round(rounds, state.current_round);
        state.row_changed = false;
    }
    clear_message();
}

void copy_course(rounds_to_change rounds)
{
    course_prompt(rounds);
    if (state.found_round < 0)
        return;
    draw_course_fields(editing.edit_row, rounds[state.found_round]);
    state.row_changed = true;
    editing.cursor_col = 39;
    editing.cursor_row = editing.edit_row;
}

// The found round shown first, or on the last page where it lies there.
void land_on(int count, int found)
{
    state.list_top = found;
    state.redraw = true;
    editing.cursor_col = 10;
    int row = found + 4;
    if (count >= list_rows)
        row = found <= count - list_rows ? first_list_row : found + 25 - count;
    editing.cursor_row = row;
}

void put_date_of(uint16_t date)
{
    put_date(1, editing.edit_row, date, 0);
    state.row_changed = true;
    editing.cursor_col = 10;
    editing.cursor_row = editing.edit_row;
}

}   // namespace

int16_t refuse_when_full(rounds_to_change rounds, int16_t code)
{
    if ((code != key::alt_f1 && code != key::alt_f2) || rounds.count < rounds.capacity)
        return code;
    show_message("No more rounds can be added: TARVIK keeps at most " +
                     std::to_string(rounds.capacity) + " rounds.  Strike a key.",
                 true);
    wait_key();
    clear_message();
    return key::none;
}

void run_command(rounds_to_change rounds, int16_t code)
{
    switch (code) {
    case key::alt_f1:
        if (editing.entry_ok)
            add_round(rounds);
        break;
    case key::alt_f2:
        if (editing.entry_ok)
            insert_round(rounds);
        break;
    case key::alt_f3:
        if (editing.entry_ok)
            delete_round(rounds);
        break;
    case key::alt_f4: copy_course(rounds); break;
    case key::alt_f5:
        course_prompt(rounds);
        if (state.found_round >= 0)
            land_on(rounds.count, state.found_round);
        break;
    case key::alt_f6: {
        // From the round above the one the key was struck on, which leaving
        // a blank row may have removed since.
        const int found = find_next_course(rounds, state.current_round - 1);
        if (found >= 0)
            land_on(rounds.count, found);
        break;
    }
    case key::alt_f7: put_date_of(program.yesterday); break;
    case key::alt_f8: put_date_of(program.today); break;
    case key::alt_f9: fill_from_tee(); break;
    default: break;
    }
}

}   // namespace editor
