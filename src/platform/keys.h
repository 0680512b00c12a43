// The program's key codes, the one home of them for the key decoder and
// every screen. Characters are their own (upper-cased) code; extended keys
// are the negative of their PC scan code, F1 = -59 and ALT-F1 = -104.
#pragma once

#include <cstdint>

namespace key {
constexpr int16_t none = 0;
constexpr int16_t backspace = 8;
constexpr int16_t tab = 9;
constexpr int16_t enter = 13;
constexpr int16_t esc = 27;
constexpr int16_t shift_tab = -15;
constexpr int16_t main_menu = -58;
constexpr int16_t f1 = -59, f2 = -60, f3 = -61, f4 = -62, f5 = -63;
constexpr int16_t f6 = -64, f7 = -65, f8 = -66, f9 = -67, f10 = -68;
constexpr int16_t home = -71, up = -72, pgup = -73, left = -75;
constexpr int16_t right = -77, end = -79, down = -80, pgdn = -81;
constexpr int16_t ins = -82, del = -83;
constexpr int16_t alt_f1 = -104, alt_f2 = -105, alt_f3 = -106, alt_f4 = -107;
constexpr int16_t alt_f5 = -108, alt_f6 = -109, alt_f7 = -110, alt_f8 = -111;
constexpr int16_t alt_f9 = -112, alt_f10 = -113;
constexpr int16_t ctrl_left = -115, ctrl_right = -116;
constexpr int16_t f11 = -133;

// F1 .. F10 and ALT-F1 .. ALT-F10 by number (1 .. 10).
constexpr int16_t f(int n)
{
    return static_cast<int16_t>(f1 + 1 - n);
}
constexpr int16_t alt_f(int n)
{
    return static_cast<int16_t>(alt_f1 + 1 - n);
}
static_assert(f(10) == f10 && alt_f(10) == alt_f10, "function keys run downward by one");
}   // namespace key
