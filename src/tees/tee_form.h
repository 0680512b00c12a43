// What the files of the tee form share among themselves: the fields of the
// form and their drawing (tee_form_fields.cpp), the cursor's moves and
// typing among them (tee_form_keys.cpp), and the form read back into a tee
// with the messages of its faults (tee_form_reading.cpp). The form's cells are the
// working copy of what is typed; the cursor is the editing's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/round_record.h"
#include "records/tee_checks.h"
#include "records/tee_record.h"

namespace tees {

// A field of the form: its cells on one row and the field of a tee it
// holds (a rating is two: its whole strokes and its tenths).
struct form_field {
    int col, row, width;
    size_t tee_field;

    int last() const { return col + width - 1; }
};
// The fields in their order, the order of Tab.
const std::vector<form_field>& form_fields();
const form_field& form_field_at(int field);
int form_field_count();
// Whether a tee's field is a rating, the one number in tenths.
bool is_rating(size_t tee_field);
// The first of the form's fields that holds `tee_field`.
int form_field_of(size_t tee_field);

// Drawing (tee_form_fields.cpp): the frame with its title and the line
// under it, and a tee's values written into the fields.
void draw_form_frame(const std::string& title, const std::string& heading);
void put_tee_into_form(const tee_record& tee);
// The course of a round, as the round editor draws it, into the course field.
void put_course_into_form(const round_record& round);
// A number into its field as the form shows it, when the field is blank.
void fill_blank_number(size_t tee_field, int value);
// The cells of every field, to tell whether anything was typed.
std::string form_text();

// The keys of the fields (tee_form_keys.cpp), as the round editor's: typing
// (in insert or overtype mode, "." in a rating going on to its tenths),
// Backspace and Del, and the cursor keys, Tab, Shift-Tab, Enter, Home and
// End; the field the cursor is on, and the cursor put on a field's first
// column.
void edit_or_move(int16_t code);
int cursor_field();
void go_to_field(int field);

// Reading (tee_form_reading.cpp): the fields as a tee and their faults.
struct form_reading {
    tee_record tee;
    std::vector<tee_fault> faults;   // empty when the tee may be kept
    tee_reading fields;
};
form_reading read_form();
// The message of a fault, naming its field as the form does, and the field
// of the form it puts the cursor on.
std::string fault_message(const tee_fault& fault, const tee_reading& fields);
int field_of_fault(const tee_fault& fault);

}   // namespace tees
