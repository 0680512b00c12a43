// The plain screen's text: control bytes and bytes that are no printable
// UTF-8 character never reach the terminal; and the UTF-8 it is read in.
#include <gtest/gtest.h>

#include "codepage/utf8.h"
#include "platform/platform.h"

namespace {

TEST(printable_text, control_bytes_and_broken_characters_show_as_question_marks)
{
    EXPECT_EQ(printable_text("a\033]0;x\007b\n"), "a?]0;x?b\n");
    EXPECT_EQ(printable_text("caf\xc3\xa9 \xc2\x9b \xff \x7f"), "caf\xc3\xa9 ?? ? ?");
    EXPECT_EQ(printable_text("\xe2\x94"), "??");   // a character cut short
}

// What utf8_of writes, of every length, reads back as the same character.
TEST(utf8, written_characters_read_back_whole)
{
    for (char32_t code : {U'A', U'\u00e9', U'\u2190', U'\U0001F600', U'\U0010FFFF'}) {
        const std::string bytes = utf8_of(code);
        const utf8_character read = decode_utf8(bytes, 0);
        EXPECT_EQ(read.code, code);
        EXPECT_EQ(read.length, bytes.size());
    }
    EXPECT_EQ(utf8_of(U'\U0001F600'), "\xf0\x9f\x98\x80");
}

}   // namespace
