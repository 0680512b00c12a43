// Course names between code page 437, the bytes they are stored in, and
// UTF-8, the text other programs read and write. Each byte stands for the
// character the screens show for it, so every byte but 0 (shown as a blank)
// comes back unchanged from UTF-8; a character the code page has no byte
// for, and text that is not UTF-8, are refused, never guessed at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The UTF-8 of code page text: each byte as the character the screens show,
// the signs of the bytes 1 .. 31 and 127 (a smiling face, a house) included
// and the byte 0 as a blank.
std::string cp437_to_utf8(std::string_view text);

// UTF-8 text as code page bytes, or the first place that has none: a
// character outside the code page (control characters among them, whose
// bytes the screens show as signs) or bytes that are not UTF-8.
struct cp437_conversion {
    enum failure_kind { none, not_utf8, not_in_code_page };
    failure_kind failure = none;
    std::string text;         // the code page bytes; all of them only when failure is none
    char32_t character = 0;   // with not_in_code_page: the character refused
    unsigned char byte = 0;   // with not_utf8: the first byte that is no UTF-8
    size_t offset = 0;        // where the refused character or bytes start in the input
};
cp437_conversion utf8_to_cp437(std::string_view text);

// What a failed conversion refused, for a message about the field it came
// from: `holds "€" (U+20AC), which TARVIK cannot store` or `is not UTF-8
// text (byte 0xE9 at position 4)`, the position counted in bytes from 1.
// Invisible and control characters are named by their code alone
// (`holds U+0009, ...`), so that the message never carries them.
std::string cp437_failure_text(const cp437_conversion& conversion);
