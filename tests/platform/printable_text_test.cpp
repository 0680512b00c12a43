// The plain screen's text: control bytes and bytes that are no printable
// UTF-8 character never reach the terminal.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(printable_text, control_bytes_and_broken_characters_show_as_question_marks)
{
    EXPECT_EQ(printable_text("a\033]0;x\007b\n"), "a?]0;x?b\n");
    EXPECT_EQ(printable_text("caf\xc3\xa9 \xc2\x9b \xff \x7f"), "caf\xc3\xa9 ?? ? ?");
    EXPECT_EQ(printable_text("\xe2\x94"), "??");   // a character cut short
}

}   // namespace
