// Leaving a row: its text is read back field by field, checked, and stored
// in its round; a row left blank removes its round. And the date order
// check over the pairs of rounds around the shown page.
#include <algorithm>
#include <cstring>

#include "editor/editor_internal.h"
#include "records/round_checks.h"

namespace editor {

namespace {

// The fields of edit_row in their order; the numbers after a failed field
// are not read.
round_record read_row()
{
    round_record row = blank_round();
    row.date = static_cast<uint16_t>(read_date());
    read_field(field_columns[course_field], row.course);
    if (editing.entry_ok)
        row.yardage = static_cast<int16_t>(read_number('Y'));
    if (editing.entry_ok)
        row.raw_score = static_cast<uint8_t>(read_number('W'));
    if (editing.entry_ok)
        row.adjusted_score = static_cast<uint8_t>(read_number('A'));
    if (editing.entry_ok)
        row.rating = static_cast<int16_t>(read_rating());
    if (editing.entry_ok)
        row.slope = static_cast<uint8_t>(read_number('S'));
    read_field(field_columns[tournament_field], &row.tournament);
    return row;
}

// The column of the field a check across the fields names.
int column_of(round_field field)
{
    switch (field) {
    case round_field::date: return field_columns[month_field].first;
    case round_field::yardage: return field_columns[yardage_field].first;
    case round_field::adjusted_score: return field_columns[adjusted_field].first;
    }
    return 1;
}

// The checks across fields, each only while the ones before it passed.
void check_row(const round_record& row)
{
    const round_check check = check_round_fields(row);
    if (!check.message.empty())
        field_error(check.message, column_of(check.field));
}

// The first time a round's row is left since the date order check passed,
// what the round held before.
void note_left_round(rounds_to_change rounds, int index)
{
    for (const left_round& left : state.left_rounds)
        if (left.index == index)
            return;
    state.left_rounds.push_back({index, rounds[index]});
}

void report_out_of_order(int k)
{
    field_error("Date Out Of Order", 1);
    if (k == -1) {
        --state.list_top;
        state.redraw = true;
        editing.cursor_row = 5;
    } else if (k == list_rows - 1) {
        ++state.list_top;
        state.redraw = true;
        editing.cursor_row = 23;
    } else {
        editing.cursor_row = k + 5;
    }
}

}   // namespace

// The round keeps what it held until the whole row passes, so a failed
// check loses nothing that was stored; the text stays on screen for
// correction. A row with no round under it is never read.
void leave_row(rounds_to_change rounds)
{
    const int index = state.current_round;
    if (index < 0 || index >= rounds.count)
        return;
    const round_record row = read_row();
    rounds.changed = true;
    if (editing.entry_ok)
        check_row(row);
    if (!editing.entry_ok)
        return;
    note_left_round(rounds, index);
    rounds[index] = row;
    if (row.date == 0)
        remove_round(rounds, index);
    state.row_changed = false;
}

void remove_round(rounds_to_change rounds, int index)
{
    std::copy(rounds.rounds + index + 1, rounds.rounds + rounds.count, rounds.rounds + index);
    auto& left = state.left_rounds;
    left.erase(std::remove_if(left.begin(), left.end(),
                              [index](const left_round& l) { return l.index == index; }),
               left.end());
    for (left_round& l : left)
        if (l.index > index)
            --l.index;
    --rounds.count;
    --state.list_top;
    rounds.changed = true;
    state.redraw = true;
}

// No round may be dated later than the next one; a round without a date is
// never out of order. Only the pairs from the one above the page to the one
// below it are looked at. Dates compare as unsigned 16-bit numbers. When the
// check passes, the rounds left since the last one stand in order as far as
// F10 asks, and need no more looking after.
void check_date_order(rounds_to_change rounds)
{
    const int last_k = std::min<int>(rounds.count - 1, list_rows) - 1;
    for (int k = -1; k <= last_k && editing.entry_ok; ++k) {
        const int i = state.list_top + k;
        if (i < 0 || i + 1 > rounds.count - 1)
            continue;
        const uint16_t date = rounds[i].date;
        const uint16_t next = rounds[i + 1].date;
        if (!in_date_order(date, next))
            report_out_of_order(k);
    }
    if (editing.entry_ok)
        state.left_rounds.clear();
}

}   // namespace editor
