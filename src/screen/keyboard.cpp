// The key reader with its clock, and the shared key loop of the list screens.
// While it waits, the reader sleeps until a key arrives or the clock's second
// changes; it never spins.
#include <algorithm>
#include <cstdio>

#include "platform/signals.h"
#include "records/round_record.h"
#include "screen/screen.h"

namespace {

std::string two_digit_text(const char* format, int a, int b, int c)
{
    char text[16];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The time in row 1 from column 73 (on the picture of a graph screen) and
// the live date from column 1, each written only when it changed, in the
// colours the title line gave them.
void draw_clock(const clock_reading& now)
{
    const std::string time_text =
        two_digit_text("%2.2d:%2.2d:%2.2d", now.hour, now.minute, now.second);
    if (time_text != keyboard.clock_text) {
        if (keyboard.canvas_clock != nullptr)
            keyboard.canvas_clock(keyboard.clock_text, time_text);
        else
            put_text(73, 1, time_text.c_str(), 0, 0);
        keyboard.clock_text = time_text;
    }
    const std::string live_date = mmddyy_text(now.month, now.day, now.year);
    if (live_date != keyboard.clock_date_text) {
        put_text(1, 1, live_date.c_str(), 0, 0);
        keyboard.clock_date_text = live_date;
    }
}

int16_t upper_cased(int16_t code)
{
    return code >= 'a' && code <= 'z' ? static_cast<int16_t>(code - 'a' + 'A') : code;
}

// One key of a list: moves `top` as scroll_keys does; whether it was one
// that moves the list.
bool move_list_top(int16_t code, int& top, int count, int page, int step)
{
    switch (code) {
    case key::up: --top; return true;
    case key::down: ++top; return true;
    case key::pgup: top -= step; return true;
    case key::pgdn: top += step; return true;
    case key::home: top = 0; return true;
    case key::end: top = count - page; return true;
    default: return false;
    }
}

}   // namespace

void set_canvas_clock(canvas_clock_drawer drawer)
{
    keyboard.canvas_clock = drawer;
}

int16_t wait_key()
{
    int16_t code = 0;
    while (code == 0) {
        const clock_reading now = platform().now();
        draw_clock(now);
        show_screen();
        code = platform().read_key(1000 - now.millisecond);
        if (ending_signal() != 0)
            throw run_interrupted{ending_signal()};
    }
    code = upper_cased(code);
    // Ins flips insert mode; the cursor shows it as a block, except on the
    // screens that keep the cursor hidden.
    if (code == key::ins) {
        editing.insert_mode = !editing.insert_mode;
        if (screen.shape != cursor_shape::hidden)
            set_cursor_shape(editing.insert_mode ? cursor_shape::block : cursor_shape::underline);
    }
    return code;
}

bool leaves_screen(int16_t code)
{
    return code == key::f10 || code == key::esc;
}

int16_t scroll_keys(int& top, int count, int page, int step, int16_t also)
{
    return scroll_keys(top, count, page, step, {also});
}

int16_t scroll_keys(int& top, int count, int page, int step, std::initializer_list<int16_t> also)
{
    for (;;) {
        const int16_t code = wait_key();
        if (move_list_top(code, top, count, page, step) || leaves_screen(code) ||
            std::find(also.begin(), also.end(), code) != also.end())
            return code;
    }
}
