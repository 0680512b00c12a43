// The text screen kit: the 80 x 25 cells that every text screen writes and
// reads back, number and date fields, the key reader with its clock, list
// scrolling, the title line, and the message line.
// Columns and rows are counted from 1; an attribute of 0 leaves the cells'
// colours as they are.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"

// The three parts of the kit that live for the whole run; they are held with
// the rest of the run's state and reset with it (reset_run_state).

// The cells as the program holds them; the platform only shows them.
struct text_screen {
    screen_cell cells[screen_cell_count];
    int cursor_col = 1, cursor_row = 1;
    cursor_shape shape = cursor_shape::underline;
};
extern text_screen& screen;

// While a graph screen shows, the clock's time goes onto its picture through
// this drawer, which erases the previous text and draws the new one, instead
// of into row 1 (nullptr: the text screen).
using canvas_clock_drawer = void (*)(const std::string& previous, const std::string& now);

// The key reader's memory: the time and date texts the clock drew last, and
// where it draws the time.
struct key_reader {
    std::string clock_text, clock_date_text;
    canvas_clock_drawer canvas_clock = nullptr;
};
extern key_reader& keyboard;

// The editing of fields on a row, shared by the main menu's name and sex
// fields, the round editor and the field error report.
struct field_editing {
    int cursor_col = 1, cursor_row = 1;   // where the cursor stands
    int edit_row = 1;                     // the row whose fields are read
    bool entry_ok = true;                 // no field check failed on this key
    bool insert_mode = false;             // Ins: typing shifts the field right
};
extern field_editing& editing;

// First and last column of a field on one row (the row is `edit_row`).
struct field_descriptor {
    int first, last;
};

// Cells.
void put_char(int col, int row, uint8_t ch);
uint8_t get_char(int col, int row);
uint8_t get_attr(int col, int row);
void clear_screen(uint8_t attr);
void place_cursor(int col, int row);
void set_cursor_shape(cursor_shape shape);
void show_screen();   // sends what changed to the display

// The formats of a number field: a whole number in 1 to 5 cells, right
// aligned; tenths in 4 cells (71.2) or 5 (-12.5); hundredths in 5 (12.34).
enum class number_format {
    whole1 = 1,
    whole2,
    whole3,
    whole4,
    whole5,
    tenths4,
    tenths5,
    hundredths5
};

// Fields.
void put_text(int col, int row, const char* text, int max_len, uint8_t attr);
void put_date(int col, int row, uint16_t date, uint8_t attr);
void put_number(int col, int row, int16_t value, number_format format, char blank, uint8_t attr);
void paint(int col, int row, int count, uint8_t attr);
void read_field(field_descriptor field, char* out);
// Editing a field in place on a row: shift_left moves the characters of
// columns first+1 .. last one column left and blanks column last;
// shift_right moves those of first .. last-1 one column right, losing the
// character of column last.
void shift_left(int first, int last, int row);
void shift_right(int first, int last, int row);
// The text of a number field, as put_number writes it (also used for the
// report file); a date field's is date_text, beside the round record.
std::string number_text(int16_t value, number_format format, char blank);

// Keyboard, clock and title line.
// Waits for one key with the clock running and returns its code: letters
// upper-cased, extended keys as the negative of their scan code.
int16_t wait_key();
// The time drawn by `drawer` from now on (nullptr: into row 1 again).
void set_canvas_clock(canvas_clock_drawer drawer);
// F10 and Esc: the keys that leave a list, a graph or a text viewer.
bool leaves_screen(int16_t code);
// The key loop of a list screen: reads keys until one that leaves the screen
// or moves the list, moves `top`, the first of `page` rows of a list of
// `count` (Up and Down by one, PgUp and PgDn by `step`, Home to 0, End to
// count - page), and returns that key. A screen with a key of its own (Enter)
// names it as `also`, which is returned too. The screen keeps `top` within
// the list itself.
int16_t scroll_keys(int& top, int count, int page, int step, int16_t also = 0);
// The same for a screen with several keys of its own.
int16_t scroll_keys(int& top, int count, int page, int step, std::initializer_list<int16_t> also);
void draw_title();

// The course prompt: asks on the message line for the start of a course
// name and gives the text keyed (without trailing blanks, one character at
// least), or nothing after Esc, which clears the message line. The cursor
// goes back to the editing's cursor_col and cursor_row.
std::optional<std::string> ask_course_start();

// Messages.
void show_message(const std::string& text, bool beep);
// A failed field check: the message with a beep, entry_ok cleared, and the
// cursor sent to column `col` of edit_row.
void field_error(const std::string& text, int col);
void clear_message();
