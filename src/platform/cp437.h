// Code page 437 characters as Unicode code points.
#pragma once

#include <cstdint>

char32_t cp437_to_unicode(uint8_t ch);
// The code page's character in its upper half (128 to 255) for a typed
// character, the code itself below 128, or -1 when the code page has none.
int unicode_to_cp437(char32_t code_point);
