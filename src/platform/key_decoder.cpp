// Decoding of terminal keys into the program's key codes (see key_decoder.h).
#include "platform/key_decoder.h"

#include "platform/curses_include.h"

namespace {

constexpr int16_t esc_key = 27;

int16_t digit_number(long code)
{
    return static_cast<int16_t>(code == '0' ? 10 : code - '0');
}

bool is_digit(const key_event& event)
{
    return !event.function_key && event.code >= '0' && event.code <= '9';
}

int16_t f_key(int16_t n) { return static_cast<int16_t>(-58 - n); }        // F1 = -59
int16_t alt_f_key(int16_t n) { return static_cast<int16_t>(-103 - n); }   // ALT-F1 = -104

}  // namespace

key_decoder::key_decoder(long ctrl_left_code, long ctrl_right_code)
    : ctrl_left(ctrl_left_code), ctrl_right(ctrl_right_code)
{
}

void key_decoder::feed(const key_event& event, long now_ms)
{
    if (esc_pending) {
        after_esc(event, now_ms);
        return;
    }
    if (!event.function_key && event.code == esc_key) {
        esc_pending = true;
        esc_time = now_ms;
        return;
    }
    decode(event);
}

void key_decoder::after_esc(const key_event& event, long now_ms)
{
    const long elapsed = now_ms - esc_time;
    esc_pending = false;
    if (is_digit(event) && elapsed <= esc_digit_ms) {
        const int16_t n = digit_number(event.code);
        ready.push_back(elapsed <= alt_burst_ms ? alt_f_key(n) : f_key(n));
        return;
    }
    ready.push_back(esc_key);
    if (!event.function_key && event.code == esc_key)
        return;   // Esc Esc is one Esc, at once
    decode(event);
}

void key_decoder::tick(long now_ms)
{
    if (esc_pending && now_ms - esc_time >= esc_digit_ms) {
        esc_pending = false;
        ready.push_back(esc_key);
    }
}

long key_decoder::pending_ms(long now_ms) const
{
    if (!esc_pending)
        return -1;
    const long left = esc_time + esc_digit_ms - now_ms;
    return left > 0 ? left : 0;
}

int16_t key_decoder::take_key()
{
    const int16_t code = ready.front();
    ready.pop_front();
    return code;
}

// Characters: line ends become Enter, DEL and ^H Backspace; an 8-bit Meta
// digit (as some terminals send Alt+digit) becomes its ALT-F key; codes the
// text screen cannot hold are dropped.
void key_decoder::decode(const key_event& event)
{
    if (event.function_key) {
        const int16_t code = function_key_code(event.code);
        if (code != 0)
            ready.push_back(code);
        return;
    }
    const long c = event.code;
    if (c == '\n' || c == '\r')
        ready.push_back(13);
    else if (c == 127 || c == 8)
        ready.push_back(8);
    else if (c >= 0xb0 && c <= 0xb9)
        ready.push_back(alt_f_key(digit_number(c - 0x80)));
    else if (c >= 1 && c <= 126)
        ready.push_back(static_cast<int16_t>(c));
}

int16_t key_decoder::function_key_code(long code) const
{
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return f_key(static_cast<int16_t>(code - KEY_F0));
    if (code >= KEY_F(49) && code <= KEY_F(58))   // xterm's Alt+F1 .. Alt+F10
        return alt_f_key(static_cast<int16_t>(code - KEY_F(48)));
    if (code == ctrl_left)
        return -115;
    if (code == ctrl_right)
        return -116;
    switch (code) {
    case KEY_UP: return -72;
    case KEY_DOWN: return -80;
    case KEY_LEFT: return -75;
    case KEY_RIGHT: return -77;
    case KEY_HOME: case KEY_A1: return -71;
    case KEY_END: case KEY_C1: return -79;
    case KEY_PPAGE: case KEY_A3: return -73;
    case KEY_NPAGE: case KEY_C3: return -81;
    case KEY_IC: return -82;
    case KEY_DC: return -83;
    case KEY_BTAB: return -15;
    case KEY_BACKSPACE: return 8;
    case KEY_ENTER: return 13;
    default: return 0;
    }
}
