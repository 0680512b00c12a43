// The one small interface between the program and the machine: showing the
// 80 x 25 cells, bringing keys, the time and the beep, the plain screen used
// before and after the full screen, and the end of the program. Two backends
// sit behind it: the ncurses terminal and the headless one used by tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "picture/canvas_picture.h"

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;
constexpr int screen_cell_count = screen_columns * screen_rows;

// One cell of the text screen: a code page 437 character and an attribute
// byte (background * 16 + foreground).
struct screen_cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
};

enum class cursor_shape { hidden, underline, block };

struct clock_reading {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
};

// A calendar time as the clock reads it.
clock_reading clock_reading_of(const std::tm& time, int millisecond);
// The system clock's local time now.
clock_reading system_clock_now();

// What start-up learns of the display: whether there is a terminal, whether
// it can show 80 x 25 cells in colour, and a line that says what was found.
struct display_check {
    bool usable = false;
    std::string found;
    bool is_terminal = true;   // standard input and output are a terminal
};

class platform_backend {
public:
    virtual ~platform_backend() = default;

    // The plain screen, before the full screen starts or after it ends:
    // messages and errors (on standard error), and the questions of the start
    // with the lines that explain them and what is said of the answer, which
    // are for the person at the terminal and go there also when standard
    // error is redirected.
    virtual display_check check_display() = 0;
    virtual void print_plain(const std::string& text) = 0;
    virtual void print_question(const std::string& text) = 0;
    virtual int read_plain_key() = 0;   // one key without echo

    // The full screen.
    virtual void start_screen() = 0;
    virtual void end_screen() = 0;
    virtual void show(const screen_cell* cells, int cursor_col, int cursor_row,
                      cursor_shape shape) = 0;
    // The next key as a `command_key` code (characters not yet upper-cased),
    // or 0 when timeout_ms passed first. Sleeps while it waits.
    virtual int16_t read_key(int timeout_ms) = 0;
    virtual clock_reading now() = 0;
    virtual void beep() = 0;

    // The graph picture, shown over the whole display in the way chosen when
    // it first opens. open_canvas is false when the display has no way to
    // show it; canvas_refusal then says why, for the message line.
    // show_canvas sends the picture; when it is on display already, only the
    // `changed` part goes out again (nothing when it is empty). close_canvas
    // brings back every text cell, its colours and the cursor as they were.
    virtual bool open_canvas() = 0;
    virtual std::string canvas_refusal() = 0;
    virtual void show_canvas(const canvas_picture& picture, const pixel_rect& changed) = 0;
    virtual void close_canvas() = 0;

    // Ends the program with the exit code; the full screen has been left.
    [[noreturn]] virtual void exit_program(int code) = 0;
};

platform_backend& platform();
void set_platform(platform_backend* backend);

// Ends the program through the backend with the exit code.
[[noreturn]] void end_program(int code);

// The error code of the last failing system call that the program noted
// (0 when none has failed), and its standard text.
void note_system_error(int code);
int last_system_error();
std::string system_error_text(int code);

// Text for the plain screen with every control byte, and every byte that is
// not part of a printable UTF-8 character, shown as '?'; line feeds stay.
std::string printable_text(const std::string& text);
