// Code page 437, the character set of the screen's cells: as Unicode code
// points, as the letters of the terminal's line-drawing
// set, and as plain ASCII stand-ins for a terminal without Unicode.
#pragma once

#include <cstdint>
#include <string>

char32_t cp437_to_unicode(uint8_t ch);
// The code page's character in its upper half (128 to 255) for a typed
// character, the code itself below 128, or -1 when the code page has none.
int unicode_to_cp437(char32_t code_point);
// The byte other than printable ASCII (and the blank 0) that the screens
// show as this sign, or -1: every such sign lies above U+00A0, so that no
// control character ever matches one.
int cp437_of_sign(char32_t code);
// The VT100 line-drawing letter for the character, or 0 when it has none.
char cp437_line_drawing(uint8_t ch);
char cp437_stand_in(uint8_t ch);
