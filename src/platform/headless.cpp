// The headless backend used by tests (see headless.h).
#include "platform/headless.h"

#include <algorithm>
#include <ctime>

#include "platform/signals.h"
#include "platform/terminal_questions.h"

// Plays a scripted session in place of a real terminal: the push methods queue items, read_key
// takes them from the front, and the show and print methods record what the program puts out. Time
// is simulated, so no call here sleeps; clock_ms moves forward when an item, a pending Esc or a
// wait for replies calls for it. Since set_clock also puts clock_ms back to 0, it belongs before
// the timed part of a script. start_screen notes when the questions went out, and end_screen works
// out from that how long to wait for missing replies.
headless_backend::headless_backend()
{
    set_clock(2026, 12, 22, 10, 30, 0);
}

void headless_backend::push_key(int16_t code)
{
    script.push_back({script_item::key, code, {}, 0, {}});
}

// The time is a lower bound and does not sort the script: a key pushed for 500 ms but reached when
// the clock stands at 800 is read at 800.
void headless_backend::push_key_at(int16_t code, long at_ms)
{
    script.push_back({script_item::key, code, {}, at_ms, {}});
}

void headless_backend::push_keys(std::initializer_list<int16_t> codes)
{
    for (int16_t code : codes)
        push_key(code);
}

void headless_backend::type_text(const std::string& text)
{
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes key 233, not -23,
    // where char is signed.
    for (char c : text)
        push_key(static_cast<int16_t>(static_cast<unsigned char>(c)));
}

void headless_backend::push_tick()
{
    script.push_back({script_item::tick, 0, {}, 0, {}});
}

void headless_backend::push_terminal_event(const key_event& event, long at_ms)
{
    script.push_back({script_item::event, 0, event, at_ms, {}});
}

// The signal number travels in the item's code field; read_key hands it to note_ending_signal and
// returns 0.
void headless_backend::push_signal(int signal_number)
{
    script.push_back({script_item::orderly_signal, static_cast<int16_t>(signal_number), {}, 0, {}});
}

void headless_backend::push_terminal_reply(const std::string& reply, long at_ms)
{
    script.push_back({script_item::reply, 0, {}, at_ms, reply});
}

std::string headless_backend::replies_left() const
{
    std::string left;
    for (const script_item& item : script)
        if (item.kind == script_item::reply)
            left += item.reply_text;
    return left;
}

void headless_backend::push_plain_key(int key)
{
    plain_keys.push_back(key);
}

void headless_backend::set_clock(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // timegm takes the fields as UTC and now() converts back with gmtime_r, so the machine's time
    // zone never shifts the clock.
    clock_start_s = static_cast<long long>(timegm(&t));
    clock_ms = 0;
}

display_check headless_backend::check_display()
{
    return display;
}

void headless_backend::print_plain(const std::string& text)
{
    plain_output += text;
}

void headless_backend::print_question(const std::string& text)
{
    question_output += text;
}

int headless_backend::read_plain_key()
{
    if (plain_keys.empty())
        throw key_script_ended();
    const int key = plain_keys.front();
    plain_keys.pop_front();
    return key;
}

void headless_backend::start_screen()
{
    screen_active = true;
    questions_asked_ms = clock_ms;
}

// The answers that come before the deadline are read, up to the last one;
// the clock stands at the last read, or at the deadline when one is missing.
void headless_backend::take_replies_before(long deadline_ms)
{
    // Only replies at the very front count, so an unread key ahead of one holds it back. The limit
    // is strict: with a deadline of 200, a reply at 200 is too late.
    while (!answers_complete(replies) && !script.empty() &&
           script.front().kind == script_item::reply && script.front().at_ms < deadline_ms) {
        clock_ms = std::max(clock_ms, script.front().at_ms);
        replies += script.front().reply_text;
        script.pop_front();
    }
    if (!answers_complete(replies))
        clock_ms = std::max(clock_ms, deadline_ms);
}

void headless_backend::end_screen()
{
    // Clearing screen_active below makes a second call skip the wait.
    if (screen_active && asks_questions) {
        const long from_ms = clock_ms;
        take_replies_before(clock_ms + answer_wait_at_end(questions_asked_ms, replies, clock_ms));
        waited_at_end_ms = clock_ms - from_ms;
    }
    screen_active = false;
}

void headless_backend::show(const screen_cell* cells, int cursor_col, int cursor_row,
                            cursor_shape shape)
{
    std::copy(cells, cells + screen_cell_count, shown);
    shown_cursor_col = cursor_col;
    shown_cursor_row = cursor_row;
    shown_shape = shape;
    ++shows;
    std::string message;
    // The bottom row is the message line: with 80 x 25 cells, indexes 1920 to 1999.
    for (int i = screen_cell_count - screen_columns; i < screen_cell_count; ++i)
        message += static_cast<char>(cells[i].ch);
    while (!message.empty() && message.back() == ' ')
        message.pop_back();
    // Repeated frames with one message add a single entry, but a message that returns after
    // another is listed again.
    if (messages_shown.empty() || messages_shown.back() != message)
        messages_shown.push_back(message);
}

bool headless_backend::next_event_before(long deadline_ms) const
{
    return !script.empty() && script.front().kind == script_item::event &&
           script.front().at_ms < deadline_ms;
}

// Raw events go through the decoder; a pending Esc is released at its
// deadline unless a raw event comes before it.
int16_t headless_backend::read_key(int /*timeout_ms*/)
{
    for (;;) {
        if (decoder.has_key())
            return decoder.take_key();
        const long pending = decoder.pending_ms(clock_ms);
        // With the clock at 1000 and 50 ms pending, an event at 1049 goes first and one at 1050
        // finds the Esc already released. Coming before the empty-script test, this still delivers
        // a last Esc.
        if (pending >= 0 && !next_event_before(clock_ms + pending)) {
            clock_ms += pending;
            decoder.tick(clock_ms);
            continue;
        }
        if (script.empty())
            throw key_script_ended();
        // Copied, because pop_front destroys the element.
        const script_item item = script.front();
        script.pop_front();
        if (item.kind == script_item::key) {
            clock_ms = std::max(clock_ms, item.at_ms);
            return item.code;
        }
        if (item.kind == script_item::reply) {
            clock_ms = std::max(clock_ms, item.at_ms);
            replies += item.reply_text;
            continue;
        }
        if (item.kind == script_item::tick) {
            clock_ms += 1000;
            return 0;
        }
        if (item.kind == script_item::orderly_signal) {
            note_ending_signal(item.code);
            return 0;
        }
        clock_ms = std::max(clock_ms, item.at_ms);
        decoder.feed(item.raw, clock_ms);
    }
}

clock_reading headless_backend::now()
{
    // A clock_ms of 61500 gives 61 whole seconds here and 500 ms below.
    const std::time_t seconds = static_cast<std::time_t>(clock_start_s + clock_ms / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return clock_reading_of(t, static_cast<int>(clock_ms % 1000));
}

void headless_backend::beep()
{
    ++beeps;
}

void headless_backend::exit_program(int code)
{
    end_screen();
    throw program_exit{code};
}

bool headless_backend::open_canvas()
{
    canvas_is_open = canvas_available;
    return canvas_available;
}

void headless_backend::show_canvas(const canvas_picture& picture, const pixel_rect& changed)
{
    if (canvas_shown == nullptr)
        canvas_shown = std::make_unique<canvas_picture>();
    *canvas_shown = picture;
    canvas_changed = changed;
    canvas_cells = picture_cells(picture, screen_columns, screen_rows);
    ++canvas_shows;
}

void headless_backend::close_canvas()
{
    // The last picture stays in canvas_shown after closing.
    canvas_is_open = false;
}
