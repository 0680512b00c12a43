// The tee form (Ins and F1 on the list): a tee's every field, typed as the
// round editor's fields are; F10 checks the tee and keeps it in the table,
// Esc leaves it, asking first when a field changed; ALT-F4 takes the course
// of a round on file. A new tee of a course that rounds on file have starts
// with the last such round's rating, slope and yardage. A hang-up keeps the
// tee when it passes its checks, as F10 would.
#include <string>

#include "platform/signals.h"
#include "records/course_search.h"
#include "records/program_state.h"
#include "records/tee_lookup.h"
#include "screen/screen.h"
#include "tees/tee_form.h"
#include "tees/tees_internal.h"

namespace tees {

namespace {

// What the form works on: the table, the tee it opened on (its index, -1
// for a new tee) and the form's cells as they stood then.
struct tee_form_state {
    tee_table& table;
    const golfer_rounds& rounds;
    int index;
    tee_record before;
    std::string opened;

    bool new_tee() const { return index < 0; }
};

// A new tee is of the golfer's own gender, where the golfer has one.
tee_record new_tee_of_golfer()
{
    tee_record tee = blank_tee();
    tee.gender = program.golfer_sex == 'M' || program.golfer_sex == 'F' ? program.golfer_sex : ' ';
    return tee;
}

// Whether a round was played on the course of a tee: the round's course
// ends at a NUL byte, as the round editor draws it, and is blank after it.
bool played_on(const round_record& round, const char (&course)[course_name_length])
{
    bool ended = false;
    for (int i = 0; i < course_name_length; ++i) {
        ended = ended || round.course[i] == '\0';
        if ((ended ? ' ' : round.course[i]) != course[i])
            return false;
    }
    return true;
}

// A new tee of a course played before takes the rating, slope and yardage
// of the last round on it, into those of its fields that are still blank.
void start_from_rounds(const tee_form_state& form)
{
    const form_reading typed_in = read_form();
    if (!form.new_tee() || typed_in.fields[tee_fields::course].kind == tee_field_reading::blank)
        return;
    const tee_record& typed = typed_in.tee;
    for (int i = form.rounds.count - 1; i >= 0; --i) {
        const round_record& round = form.rounds[i];
        if (!played_on(round, typed.course))
            continue;
        fill_blank_number(tee_fields::course_rating, round.rating);
        fill_blank_number(tee_fields::slope, round.slope);
        fill_blank_number(tee_fields::yardage, round.yardage);
        return;
    }
}

// ALT-F4: the course of the newest round whose course begins with the text
// keyed at the course prompt; the cursor goes on to the tee's name.
void copy_course(const tee_form_state& form)
{
    const std::optional<std::string> text = ask_course_start();
    if (!text)
        return;
    const int found = find_course_back(form.rounds.rounds, form.rounds.count - 1, *text);
    if (found < 0) {
        show_message("No course on file matching " + *text, true);
        return;
    }
    clear_message();
    put_course_into_form(form.rounds[found]);
    go_to_field(form_field_of(tee_fields::tee));
    start_from_rounds(form);
}

// Why the tee of the form may not be kept, with the field to correct; an
// empty message when it may.
struct refusal {
    std::string message;
    int field = 0;
};

refusal refusal_of(const tee_form_state& form, const form_reading& read)
{
    if (!read.faults.empty()) {
        const tee_fault& fault = read.faults[0];
        return {fault_message(fault, read.fields), field_of_fault(fault)};
    }
    const int on_file = find_tee(form.table, read.tee);
    if (on_file >= 0 && on_file != form.index)
        return {tee_key_shown(read.tee) + " is already in the table",
                form_field_of(tee_fields::course)};
    return {};
}

// Keeps the tee of the form that passed: in its key's place, in place of
// the tee it was opened on. A tee kept as it was changes nothing.
int keep(const tee_form_state& form, const tee_record& tee)
{
    if (!form.new_tee() && tee == form.before)
        return form.index;
    if (!form.new_tee())
        delete_tee(form.table, form.index);
    return put_tee(form.table, tee);
}

// F10: the index of the tee kept, or -1 with the first fault's message and
// the cursor on its field.
int keep_if_checked(const tee_form_state& form)
{
    const form_reading read = read_form();
    const refusal refused = refusal_of(form, read);
    if (refused.message.empty())
        return keep(form, read.tee);
    const form_field& at = form_field_at(refused.field);
    editing.edit_row = at.row;
    field_error(refused.message, at.col);
    return -1;
}

// Esc: leaves at once when nothing was typed, else when the golfer says so.
bool may_leave(const tee_form_state& form)
{
    return form_text() == form.opened || ask_yes_no("Leave without keeping this tee? (Y/N)");
}

// When the run is ended from outside, a tee typed that passes its checks is
// kept as F10 would keep it; one that does not is dropped.
void keep_at_hang_up(const tee_form_state& form)
{
    if (form_text() == form.opened)
        return;
    const form_reading read = read_form();
    if (refusal_of(form, read).message.empty())
        keep(form, read.tee);
}

void open_form(tee_form_state& form)
{
    const std::string heading =
        form.new_tee() ? "A new tee" : "Changing " + tee_key_shown(form.before);
    draw_form_frame(form.new_tee() ? "ADD A TEE" : "CHANGE A TEE", heading);
    put_tee_into_form(form.before);
    form.opened = form_text();
    editing.insert_mode = false;
    set_cursor_shape(cursor_shape::underline);
    go_to_field(0);
}

constexpr int still_open = -2, left_without_keeping = -1;

// One key of the form: still_open, or what the form ends with.
int one_key(const tee_form_state& form)
{
    place_cursor(editing.cursor_col, editing.cursor_row);
    const int16_t code = wait_key();
    clear_message();
    const bool on_course = cursor_field() == form_field_of(tee_fields::course);
    if (code == key::f10) {
        const int kept = keep_if_checked(form);
        return kept >= 0 ? kept : still_open;
    }
    if (code == key::esc)
        return may_leave(form) ? left_without_keeping : still_open;
    if (code == key::alt_f4)
        copy_course(form);
    else
        edit_or_move(code);
    if (on_course && cursor_field() != form_field_of(tee_fields::course))
        start_from_rounds(form);
    return still_open;
}

}   // namespace

int tee_form(tee_table& table, const golfer_rounds& rounds, int index)
{
    tee_form_state form{table, rounds, index,
                        index < 0 ? new_tee_of_golfer() : table.tees[static_cast<size_t>(index)],
                        ""};
    open_form(form);
    try {
        int ended = still_open;
        while (ended == still_open)
            ended = one_key(form);
        return ended;
    } catch (const run_interrupted&) {
        keep_at_hang_up(form);
        throw;
    }
}

}   // namespace tees
