// Course names between code page 437 and UTF-8, through the same table the
// screens show the cells with, so that a name reads the same on screen and
// in the text written for other programs.
#include "codepage/cp437_text.h"

#include <cstdio>

#include "codepage/cp437.h"
#include "codepage/utf8.h"

namespace {

// The byte the screens show as this character, or -1: printable ASCII
// stands for itself, every other byte for its sign.
int cp437_byte_of(char32_t code)
{
    if (code >= 0x20 && code < 0x7f)
        return static_cast<int>(code);
    return cp437_of_sign(code);
}

// Whether a character may stand in a message as itself: not a control
// character, nor one that shows nothing or turns the text around, and in the
// basic plane, which a terminal's font covers (a code beyond it is named
// by its number only).
bool shows_in_message(char32_t code)
{
    if (code >= 0x10000)
        return false;
    if (code < 0xa0)
        return code >= 0x20 && code < 0x7f;
    const bool invisible = (code >= 0x200b && code <= 0x200f) ||
                           (code >= 0x2028 && code <= 0x202e) ||
                           (code >= 0x2060 && code <= 0x206f) || code == 0xfeff;
    return !invisible;
}

}   // namespace

std::string cp437_to_utf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        if (c >= ' ' && c < 127)   // printable ASCII is itself in both
            utf8 += c;
        else
            utf8 += utf8_of(cp437_to_unicode(static_cast<uint8_t>(c)));
    }
    return utf8;
}

cp437_conversion utf8_to_cp437(std::string_view text)
{
    cp437_conversion result;
    for (size_t at = 0; at < text.size();) {
        const utf8_character character = decode_utf8(text, at);
        if (character.length == 0) {
            result.failure = cp437_conversion::not_utf8;
            result.byte = static_cast<unsigned char>(text[at]);
            result.offset = at;
            return result;
        }
        const int ch = cp437_byte_of(character.code);
        if (ch < 0) {
            result.failure = cp437_conversion::not_in_code_page;
            result.character = character.code;
            result.offset = at;
            return result;
        }
        result.text += static_cast<char>(ch);
        at += character.length;
    }
    return result;
}

std::string cp437_failure_text(const cp437_conversion& conversion)
{
    char text[64];
    if (conversion.failure == cp437_conversion::not_utf8) {
        std::snprintf(text, sizeof text, "is not UTF-8 text (byte 0x%02X at position %zu)",
                      static_cast<unsigned>(conversion.byte), conversion.offset + 1);
        return text;
    }
    const char32_t code = conversion.character;
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    const std::string named =
        shows_in_message(code) ? "\"" + utf8_of(code) + "\" (" + text + ")" : std::string(text);
    return "holds " + named + ", which TARVIK cannot store";
}
