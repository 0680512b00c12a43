// UTF-8 one character at a time: written from a code point, and read
// strictly (an overlong form, a surrogate, a code beyond U+10FFFF or a
// sequence cut short is no character, so that text from outside is either
// taken whole or refused).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct utf8_character {
    char32_t code = 0;
    size_t length = 0;   // the bytes it takes; 0 when the bytes there are not UTF-8
};

// The character whose first byte is text[at] (at must be inside the text).
utf8_character decode_utf8(std::string_view text, size_t at);

// The UTF-8 bytes of a code point up to U+10FFFF.
std::string utf8_of(char32_t code);
