// The headless backend: keys and the terminal's answers come from a script,
// the time from a settable clock, beeps are counted and the shown cells can
// be inspected. Whole screens are tested through it key by key. When the
// script runs out while the program waits for a key, it throws
// key_script_ended, so that a test never hangs.
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "picture/picture_cells.h"
#include "platform/key_decoder.h"
#include "platform/platform.h"

struct key_script_ended : std::runtime_error {
    key_script_ended() : std::runtime_error("the key script ended") {}
};

// Thrown where the real program would end, with its exit code.
struct program_exit {
    int code;
};

class headless_backend : public platform_backend {
public:
    headless_backend();

    // The script.
    void push_key(int16_t code);
    // A key struck at a time in milliseconds from the clock's start.
    void push_key_at(int16_t code, long at_ms);
    void push_keys(std::initializer_list<int16_t> codes);
    void type_text(const std::string& text);   // each character as a key
    void push_tick();                          // the clock moves on a second
    // A raw terminal event at a time in milliseconds from the clock's start,
    // decoded as the terminal backend decodes it.
    void push_terminal_event(const key_event& event, long at_ms);
    // The terminal's answer to the questions at start, at a time in
    // milliseconds from the clock's start (see asks_questions).
    void push_terminal_reply(const std::string& reply, long at_ms);
    void push_plain_key(int key);
    // An orderly signal (a hang-up) that reaches the program at this point.
    void push_signal(int signal_number);
    void set_clock(int year, int month, int day, int hour, int minute, int second);

    // The terminal is asked the questions at start when the full screen
    // starts, as the terminal backend asks them for the automatic choice of
    // the graphs' way; its answers come as scripted, and the end of the
    // full screen waits for them as the terminal backend does.
    bool asks_questions = false;

    // What the program did.
    int beeps = 0;
    long waited_at_end_ms = -1;   // for the answers, when the full screen ended
    int shows = 0;
    bool screen_active = false;
    std::string plain_output;      // what went to standard error
    std::string question_output;   // what went to the terminal
    // Each new text of the message line (row 25) as it was shown, in order.
    std::vector<std::string> messages_shown;
    display_check display{true, "80 x 25, 16 colours (headless)"};
    screen_cell shown[screen_cell_count];
    int shown_cursor_col = 0, shown_cursor_row = 0;
    cursor_shape shown_shape = cursor_shape::underline;
    // The graph picture: whether a way to show it is there, whether it is
    // open, the picture last shown, the part sent with it, and the picture
    // as the character-cell way draws it into 80 x 25 cells.
    bool canvas_available = true;
    std::string canvas_refusal_text = "VGA graphics are not available on this system.";
    bool canvas_is_open = false;
    int canvas_shows = 0;
    std::unique_ptr<canvas_picture> canvas_shown;
    pixel_rect canvas_changed;
    std::vector<picture_cell> canvas_cells;
    // The answers the program never read: after its end, they land in the shell.
    std::string replies_left() const;

    display_check check_display() override;
    void print_plain(const std::string& text) override;
    void print_question(const std::string& text) override;
    int read_plain_key() override;
    void start_screen() override;
    void end_screen() override;
    void show(const screen_cell* cells, int cursor_col, int cursor_row,
              cursor_shape shape) override;
    int16_t read_key(int timeout_ms) override;
    clock_reading now() override;
    void beep() override;
    bool open_canvas() override;
    std::string canvas_refusal() override { return canvas_refusal_text; }
    void show_canvas(const canvas_picture& picture, const pixel_rect& changed) override;
    void close_canvas() override;
    [[noreturn]] void exit_program(int code) override;

private:
    struct script_item {
        enum { key, tick, event, orderly_signal, reply } kind;
        int16_t code;
        key_event raw;
        long at_ms;
        std::string reply_text;
    };
    bool next_event_before(long deadline_ms) const;
    void take_replies_before(long deadline_ms);

    std::deque<script_item> script;
    std::deque<int> plain_keys;
    key_decoder decoder;
    long long clock_start_s = 0;   // seconds since the epoch, UTC
    long clock_ms = 0;             // time passed since clock_start_s
    std::string replies;           // the answers read, in order
    long questions_asked_ms = 0;
};
