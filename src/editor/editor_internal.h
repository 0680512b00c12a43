// What the files of the round editor share among themselves: the fields of
// a list row and the operations each file gives the others (drawing, typing,
// reading, checking, moving, searching). The editor's state is in
// round_editor.h, with the run's; the rounds it changes are the ones its
// caller handed it, passed on to every operation that reads or changes them.
#pragma once

#include <cstdint>

#include "editor/round_editor.h"
#include "records/golfer_rounds.h"
#include "records/round_record.h"
#include "screen/screen.h"

namespace editor {

// The list: rows 4 to 24 show rounds list_top onward.
constexpr int first_list_row = 4;
constexpr int last_list_row = 24;
constexpr int list_rows = 21;
constexpr int tournament_col = 56;

// The 11 fields of a list row, left to right; the "/" of columns 3 and 6,
// the "." of column 49 and the blank columns between fields are not fields.
// clang-format off
enum field_index {
    month_field, day_field, year_field, course_field, yardage_field, raw_field,
    adjusted_field, rating_whole_field, rating_tenths_field, slope_field, tournament_field,
    field_count
};
// clang-format on
extern const field_descriptor field_columns[field_count];

// The field that holds a column, or the first one to the right of it.
int field_at(int col);
bool is_first_column(int col);
bool is_last_column(int col);

// Drawing (editor_screen.cpp).
void draw_editor_frame();
void draw_list(rounds_to_change rounds);
void draw_course_fields(int row, const round_record& round);
// The yardage, and the rating and slope, of a list row as the list draws them.
void draw_yardage(int row, int16_t yardage);
void draw_rating_and_slope(int row, int16_t rating, uint8_t slope);

// Typing and editing of the cursor's field (field_entry.cpp).
void type_character(int16_t code);
// A "/" typed in the month or the day goes on to the day or the year, a "."
// typed in the rating's whole strokes to its tenths; true when the key was
// such a separator (it then types nothing).
bool type_separator(int16_t code);
void delete_at_cursor();
void backspace();

// Readers of the fields of edit_row (field_readers.cpp): the value, 0 when
// blank, -1 when the field failed (its message has then been shown).
int read_date();
int read_number(char kind);
int read_rating();

// Leaving a row and the date order check (row_checks.cpp).
void leave_row(rounds_to_change rounds);
void check_date_order(rounds_to_change rounds);
// Removes round `index`: the rounds after it move up, the list with them.
void remove_round(rounds_to_change rounds, int index);

// Cursor moves within a row, between rows and by pages, and the list
// scrolled by a round when the cursor leaves it (movement.cpp), on a list of
// `round_count` rounds. Backspace and Del are edits of the field
// (field_entry.cpp).
void move_cursor(int16_t code, int round_count);
// Left: one column, or from a field's first column to the last column of the
// field before it (from the month to the row above).
void move_left();
void keep_cursor_on_list();

// The commands ALT-F1 to ALT-F9 and the refusal of a full array (commands.cpp):
// the key to act on, key::none when ALT-F1 or ALT-F2 was refused.
int16_t refuse_when_full(rounds_to_change rounds, int16_t code);
void run_command(rounds_to_change rounds, int16_t code);

// ALT-F9 (tee_ratings.cpp): the yardage, rating and slope of a tee of the
// course on the cursor's row written into the row.
void fill_from_tee();

// The course prompt and Find Next (course_search.cpp).
void course_prompt(rounds_to_change rounds);
// The next older round from `from` down whose course begins with the
// search text: a round index, or -1.
int find_next_course(rounds_to_change rounds, int from);

}   // namespace editor
