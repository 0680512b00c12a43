// Decoding of terminal keys into the program's key codes (see key_decoder.h).
#include "platform/key_decoder.h"

#include <langinfo.h>

#include <cstring>

#include "codepage/cp437.h"
#include "platform/curses_include.h"
#include "platform/keys.h"

namespace {

int digit_number(long code)
{
    return code == '0' ? 10 : static_cast<int>(code - '0');
}

bool is_digit(const key_event& event)
{
    return !event.function_key && event.code >= '0' && event.code <= '9';
}

}   // namespace

bool locale_is_utf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

key_decoder::key_decoder(long ctrl_left_code, long ctrl_right_code, bool utf8, long shift_f1_code)
    : ctrl_left(ctrl_left_code), ctrl_right(ctrl_right_code), utf8_locale(utf8),
      shift_f1(shift_f1_code)
{
}

bool key_decoder::take_refused()
{
    const bool was = refused;
    refused = false;
    return was;
}

void key_decoder::feed(const key_event& event, long now_ms)
{
    if (esc_pending) {
        after_esc(event, now_ms);
        return;
    }
    if (!event.function_key && event.code == key::esc) {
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
        const int n = digit_number(event.code);
        ready.push_back(elapsed <= alt_burst_ms ? key::alt_f(n) : key::f(n));
        return;
    }
    if (!event.function_key && event.code == '-' && elapsed <= esc_digit_ms) {
        ready.push_back(key::f11);   // for terminals that keep F11 for their full screen
        return;
    }
    ready.push_back(key::esc);
    if (!event.function_key && event.code == key::esc)
        return;   // Esc Esc is one Esc, at once
    decode(event);
}

void key_decoder::tick(long now_ms)
{
    if (esc_pending && now_ms - esc_time >= esc_digit_ms) {
        esc_pending = false;
        ready.push_back(key::esc);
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

// Characters: line ends become Enter, DEL and ^H Backspace; characters from
// 128 on as the locale says (see decode_upper_character); codes the text
// screen cannot hold are dropped.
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
        ready.push_back(key::enter);
    else if (c == 127 || c == 8)
        ready.push_back(key::backspace);
    else if (c >= 1 && c <= 126)
        ready.push_back(static_cast<int16_t>(c));
    else if (c >= 128)
        decode_upper_character(c);
}

// Under UTF-8, U+00B0 .. U+00B9 are characters (degree, plus-minus, the
// superscripts, AltGr+2 and AltGr+3 on German keyboards), never commands.
// Without it, a byte 0xB0 .. 0xB9 is Meta with a digit (as some terminals
// send Alt+digit) and becomes its ALT-F key.
void key_decoder::decode_upper_character(long c)
{
    if (utf8_locale) {
        const int ch = c <= 0x10ffff ? unicode_to_cp437(static_cast<char32_t>(c)) : -1;
        if (ch >= 128)
            ready.push_back(static_cast<int16_t>(ch));
        else
            refused = true;
        return;
    }
    if (c >= 0xb0 && c <= 0xb9)
        ready.push_back(key::alt_f(digit_number(c - 0x80)));
}

int16_t key_decoder::function_key_code(long code) const
{
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return key::f(static_cast<int>(code - KEY_F0));
    if (code >= KEY_F(49) && code <= KEY_F(58))   // xterm's Alt+F1 .. Alt+F10
        return key::alt_f(static_cast<int>(code - KEY_F(48)));
    if (code == KEY_F(11) || code == shift_f1)
        return key::f11;
    if (code == ctrl_left)
        return key::ctrl_left;
    if (code == ctrl_right)
        return key::ctrl_right;
    switch (code) {
    case KEY_UP: return key::up;
    case KEY_DOWN: return key::down;
    case KEY_LEFT: return key::left;
    case KEY_RIGHT: return key::right;
    case KEY_HOME:
    case KEY_A1: return key::home;
    case KEY_END:
    case KEY_C1: return key::end;
    case KEY_PPAGE:
    case KEY_A3: return key::pgup;
    case KEY_NPAGE:
    case KEY_C3: return key::pgdn;
    case KEY_IC: return key::ins;
    case KEY_DC: return key::del;
    case KEY_BTAB: return key::shift_tab;
    case KEY_BACKSPACE: return key::backspace;
    case KEY_ENTER: return key::enter;
    default: return key::none;
    }
}
