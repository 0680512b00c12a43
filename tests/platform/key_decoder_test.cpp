// Terminal keys decoded into the program's key codes, through the headless
// backend and the key reader: function keys, the Alt+digit and Esc-digit
// alternatives, a lone Esc, and characters.
#include <gtest/gtest.h>

#include "platform/curses_include.h"
#include "test_support.h"

namespace {

using key_decoder_test = program_test;

key_event fkey(long code)
{
    return {true, code};
}
key_event ch(long code)
{
    return {false, code};
}

TEST_F(key_decoder_test, terminal_keys_become_command_keys)
{
    struct decode_case {
        key_event event;
        int16_t command_key;
    };
    const decode_case cases[] = {
        {fkey(KEY_F(1)), -59},
        {fkey(KEY_F(10)), -68},
        {fkey(KEY_F(11)), -133},
        {fkey(KEY_F(49)), -104},
        {fkey(KEY_F(58)), -113},
        {fkey(KEY_HOME), -71},
        {fkey(KEY_UP), -72},
        {fkey(KEY_PPAGE), -73},
        {fkey(KEY_LEFT), -75},
        {fkey(KEY_RIGHT), -77},
        {fkey(KEY_END), -79},
        {fkey(KEY_DOWN), -80},
        {fkey(KEY_NPAGE), -81},
        {fkey(KEY_IC), -82},
        {fkey(KEY_DC), -83},
        {fkey(KEY_BTAB), -15},
        {fkey(KEY_BACKSPACE), 8},
        {fkey(KEY_ENTER), 13},
        {ch('\r'), 13},
        {ch('\n'), 13},
        {ch(127), 8},
        {ch(8), 8},
        {ch('\t'), 9},
        {ch('a'), 'A'},
        {ch('~'), '~'},
        {ch(0xb1), -104},
        {ch(0xb0), -113},
    };
    long at = 0;
    for (const decode_case& c : cases)
        keys.push_terminal_event(c.event, at += 10);
    for (const decode_case& c : cases)
        EXPECT_EQ(wait_key(), c.command_key) << c.event.code;
}

TEST_F(key_decoder_test, esc_and_a_digit_are_alt_keys_in_a_burst_and_f_keys_after_a_pause)
{
    keys.push_terminal_event(ch(27), 1000);
    keys.push_terminal_event(ch('1'), 1002);   // Alt+1 arrives as one burst
    keys.push_terminal_event(ch(27), 3000);
    keys.push_terminal_event(ch('0'), 3400);   // Esc, then 0 within the second
    keys.push_terminal_event(ch(27), 5000);
    keys.push_terminal_event(ch('5'), 6500);   // too late: Esc, then 5
    keys.push_terminal_event(ch(27), 8000);
    keys.push_terminal_event(ch(27), 8100);   // a second Esc: one Esc at once
    keys.push_terminal_event(ch(27), 9000);
    keys.push_terminal_event(ch('x'), 9100);   // Esc, then the letter
    keys.push_terminal_event(ch(27), 10000);   // a lone Esc
    keys.push_terminal_event(ch(27), 11500);
    keys.push_terminal_event(ch('-'), 11900);   // Esc, then - within the second: F11
    keys.push_terminal_event(ch(27), 13000);
    keys.push_terminal_event(ch('-'), 14500);   // too late: Esc, then -
    keys.push_terminal_event(ch(27), 16000);    // a lone Esc, at the end of its second
    const int16_t expected[] = {-104, -68, 27, '5', 27, 27, 'X', 27, -133, 27, '-', 27};
    for (int16_t code : expected)
        EXPECT_EQ(wait_key(), code);
    EXPECT_THROW(wait_key(), key_script_ended);
}

TEST(key_decoder, a_pending_esc_tells_how_long_the_reader_may_sleep)
{
    key_decoder decoder(700, 701);
    EXPECT_EQ(decoder.pending_ms(0), -1);
    decoder.feed(ch(27), 100);
    EXPECT_FALSE(decoder.has_key());
    EXPECT_EQ(decoder.pending_ms(400), 700);
    decoder.tick(1099);
    EXPECT_FALSE(decoder.has_key());
    decoder.tick(1100);
    ASSERT_TRUE(decoder.has_key());
    EXPECT_EQ(decoder.take_key(), 27);
    decoder.feed(fkey(700), 2000);
    decoder.feed(fkey(701), 2001);
    EXPECT_EQ(decoder.take_key(), -115);
    EXPECT_EQ(decoder.take_key(), -116);
}

// Shift-F1 is F11 where the terminal sends it under a code of its own.
TEST(key_decoder, shift_f1_is_f11)
{
    key_decoder decoder(-1, -1, false, 702);
    decoder.feed(fkey(702), 0);
    ASSERT_TRUE(decoder.has_key());
    EXPECT_EQ(decoder.take_key(), key::f11);
}

}   // namespace

namespace {

// U+00B0 .. U+00B9 (AltGr+2 and AltGr+3 on German keyboards among them):
// under UTF-8 they are characters, the code page's where it has them and no
// key otherwise; without UTF-8 the same codes are 8-bit Meta digits.
TEST(key_decoder_locale, degree_to_superscript_one_are_characters_only_under_utf8)
{
    struct locale_case {
        long code;
        int16_t utf8_key;   // 0: refused
        int16_t meta_key;
    };
    const locale_case cases[] = {
        {0xb0, 0xf8, key::alt_f10}, {0xb1, 0xf1, key::alt_f1}, {0xb2, 0xfd, key::alt_f2},
        {0xb3, 0, key::alt_f3},     {0xb4, 0, key::alt_f4},    {0xb5, 0xe6, key::alt_f5},
        {0xb6, 0, key::alt_f6},     {0xb7, 0xfa, key::alt_f7}, {0xb8, 0, key::alt_f8},
        {0xb9, 0, key::alt_f9},
    };
    for (const locale_case& c : cases) {
        key_decoder utf8(-1, -1, true), eight_bit(-1, -1, false);
        utf8.feed({false, c.code}, 0);
        eight_bit.feed({false, c.code}, 0);
        EXPECT_EQ(utf8.has_key() ? utf8.take_key() : 0, c.utf8_key) << c.code;
        EXPECT_EQ(utf8.take_refused(), c.utf8_key == 0) << c.code;
        ASSERT_TRUE(eight_bit.has_key()) << c.code;
        EXPECT_EQ(eight_bit.take_key(), c.meta_key) << c.code;
        EXPECT_FALSE(eight_bit.take_refused());
    }
    key_decoder utf8(-1, -1, true);   // outside the code page, and beyond Unicode
    for (long code : {0x20ac, 0x9b, 0x110000})
        utf8.feed({false, code}, 0);
    EXPECT_FALSE(utf8.has_key());
    EXPECT_TRUE(utf8.take_refused());
}

}   // namespace
