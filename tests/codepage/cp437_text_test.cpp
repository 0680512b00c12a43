// Course names between the code page and UTF-8: every byte the screens show
// as a character comes back unchanged, and whatever the code page cannot
// hold, or what is not UTF-8, is refused with where and why.
#include <gtest/gtest.h>

#include "codepage/cp437_text.h"

namespace {

TEST(cp437_text, every_byte_comes_back_from_utf8_but_the_zero_shown_as_a_blank)
{
    for (int ch = 0; ch < 256; ++ch) {
        // The length is given explicitly so that byte 0 makes a string of one character; built
        // from a C string it would be empty.
        const std::string byte(1, static_cast<char>(ch));
        const cp437_conversion back = utf8_to_cp437(cp437_to_utf8(byte));
        ASSERT_EQ(back.failure, cp437_conversion::none) << ch;
        // Byte 0 is turned into an ordinary space on the way out, so it comes back as 0x20 and is
        // the one value that does not survive the round trip.
        EXPECT_EQ(back.text, ch == 0 ? std::string(" ") : byte) << ch;
    }
}

TEST(cp437_text, bytes_become_the_characters_the_screens_show)
{
    EXPECT_EQ(cp437_to_utf8("ST. ANDREWS 2"), "ST. ANDREWS 2");
    EXPECT_EQ(cp437_to_utf8("CAF\x82 \x80"), "CAF\xc3\xa9 \xc3\x87");   // é, Ç
    // Bytes in the control range have pictures too: 0x01 is a smiling face (U+263A) and 0x7F a
    // house (U+2302). 0xB3 is a vertical line, and 0xFF a no-break space, which stays distinct
    // from the plain blank.
    EXPECT_EQ(cp437_to_utf8("\x01\x7f\xb3\xff"), "\xe2\x98\xba\xe2\x8c\x82\xe2\x94\x82\xc2\xa0");
    EXPECT_EQ(utf8_to_cp437("K\xc3\x96LN \xc2\xbd").text, "K\x99LN \xab");   // Ö, ½
}

TEST(cp437_text, what_the_code_page_cannot_hold_is_refused_with_its_place)
{
    struct refusal {
        const char* utf8;
        cp437_conversion::failure_kind failure;
        // Counts bytes from zero and points at the start of the refused sequence, even when a
        // later byte is the bad one. The messages count from one, so offset 3 reads as position 4.
        size_t offset;
        const char* message;
    };
    // Well-formed UTF-8 whose character has no byte. U+007F belongs here although byte 0x7F
    // exists, because that byte stands for the house. The message quotes the euro sign and the
    // curly apostrophe, but gives control characters, the direction mark U+202E and the emoji by
    // number alone.
    const auto outside = cp437_conversion::not_in_code_page;
    // Malformed input: a lone Latin-1 byte, an overlong form, a surrogate, a sequence cut short, a
    // value above U+10FFFF and a stray continuation byte.
    const auto broken = cp437_conversion::not_utf8;
    // clang-format off
    const refusal cases[] = {
        {"PAR \xe2\x82\xac",       outside, 4, "holds \"\xe2\x82\xac\" (U+20AC), which TARVIK cannot store"},
        {"ST ANDREW\xe2\x80\x99S", outside, 9, "holds \"\xe2\x80\x99\" (U+2019), which TARVIK cannot store"},
        {"A\tB",                   outside, 1, "holds U+0009, which TARVIK cannot store"},
        {"A\x7f",                  outside, 1, "holds U+007F, which TARVIK cannot store"},
        {"\xc2\x9b",               outside, 0, "holds U+009B, which TARVIK cannot store"},
        {"AB\xe2\x80\xae",         outside, 2, "holds U+202E, which TARVIK cannot store"},
        {"\xf0\x9f\x98\x80",       outside, 0, "holds U+1F600, which TARVIK cannot store"},
        {"CAF\xe9",                broken,  3, "is not UTF-8 text (byte 0xE9 at position 4)"},
        {"\xc0\xaf",               broken,  0, "is not UTF-8 text (byte 0xC0 at position 1)"},
        {"A\xed\xa0\x80",          broken,  1, "is not UTF-8 text (byte 0xED at position 2)"},
        {"AB\xe2\x94",             broken,  2, "is not UTF-8 text (byte 0xE2 at position 3)"},
        {"\xf4\x90\x80\x80",       broken,  0, "is not UTF-8 text (byte 0xF4 at position 1)"},
        {"\x82",                   broken,  0, "is not UTF-8 text (byte 0x82 at position 1)"},
    };
    // clang-format on
    for (const refusal& c : cases) {
        const cp437_conversion result = utf8_to_cp437(c.utf8);
        EXPECT_EQ(result.failure, c.failure) << c.utf8;
        EXPECT_EQ(result.offset, c.offset) << c.utf8;
        EXPECT_EQ(cp437_failure_text(result), c.message) << c.utf8;
    }
}

}   // namespace
