// Turns what the terminal library reports (a function-key code or a
// character) into the program's key codes, including the alternatives for
// keys that terminals and desktops often keep for themselves:
//   Alt+1 .. Alt+9, Alt+0        -> ALT-F1 .. ALT-F10
//   Esc, then within a second 1 .. 9, 0  -> F1 .. F10
//   Esc, then within a second -          -> F11
//   Shift-F1 (xterm's ESC [ 1 ; 2 P)     -> F11
// A lone Esc is an Esc once its second has passed, or at once when a second
// Esc follows. Characters are not upper-cased here; the key reader does it.
#pragma once

#include <cstdint>
#include <deque>

// Whether the locale's characters are UTF-8.
bool locale_is_utf8();

struct key_event {
    bool function_key = false;   // a terminal library key code, not a character
    long code = 0;
};

class key_decoder {
public:
    // The library codes that stand for Ctrl-Left, Ctrl-Right and Shift-F1
    // on this terminal, or -1 when it has none.
    explicit key_decoder(long ctrl_left_code = -1, long ctrl_right_code = -1, bool utf8 = false,
                         long shift_f1_code = -1);

    void feed(const key_event& event, long now_ms);
    // Releases a pending Esc whose second has passed.
    void tick(long now_ms);
    bool has_key() const { return !ready.empty(); }
    int16_t take_key();
    // Whether a character was refused since the last call.
    bool take_refused();
    // How long the reader may sleep before tick() has something to do;
    // -1 when nothing is pending.
    long pending_ms(long now_ms) const;

    // An Alt+digit arrives as Esc and the digit in one burst; a digit that
    // follows later was typed after a lone Esc.
    static constexpr long alt_burst_ms = 50;
    static constexpr long esc_digit_ms = 1000;

private:
    void decode(const key_event& event);
    void after_esc(const key_event& event, long now_ms);
    int16_t function_key_code(long code) const;

    void decode_upper_character(long c);

    long ctrl_left, ctrl_right;
    bool utf8_locale;
    long shift_f1;
    bool refused = false;
    bool esc_pending = false;
    long esc_time = 0;
    std::deque<int16_t> ready;
};
