// The reply reader: the terminal's answers among the keys are kept whole
// and never become keys; every other character goes on as a key in order,
// with the time it came, also the Esc that starts an Alt key, a lone Esc
// and the start of a sequence that stops short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/curses_include.h"
#include "platform/reply_reader.h"

namespace {

struct burst {
    std::string characters;
    long at_ms;
};

struct outcome {
    std::string keys;   // the characters passed on, function keys as '#'
    std::string replies;
    std::vector<long> times;   // when each key passed on came
};

outcome read_bursts(const std::vector<burst>& bursts, bool cursor_report_asked)
{
    reply_reader reader;
    if (cursor_report_asked)
        reader.expect_cursor_report();
    outcome result;
    auto take = [&]() {
        while (reader.has_key()) {
            const timed_event key = reader.take_key();
            result.keys += key.event.function_key ? '#' : static_cast<char>(key.event.code);
            result.times.push_back(key.at_ms);
        }
    };
    for (const burst& b : bursts) {
        reader.tick(b.at_ms);
        take();
        for (char c : b.characters) {
            if (c == '#')
                reader.feed({true, KEY_F(1)}, b.at_ms);
            else
                reader.feed({false, static_cast<unsigned char>(c)}, b.at_ms);
        }
        take();
    }
    reader.tick(100000);
    take();
    result.replies = reader.replies();
    return result;
}

TEST(reply_reader, keeps_the_replies_whole_and_passes_every_other_character_on)
{
    struct row {
        std::vector<burst> bursts;
        bool cursor_report_asked;
        std::string keys, replies;
    };
    const row cases[] = {
        {{{"a\033[?62;4cb", 0}}, false, "ab", "\033[?62;4c"},
        {{{"\033_Gi=31;OK\033\\x", 0}}, false, "x", "\033_Gi=31;OK\033\\"},
        {{{"\033[?2;0;1000;800S\033[6;20;10t", 0}}, false, "", "\033[?2;0;1000;800S\033[6;20;10t"},
        // The cursor's position is a reply only while one is asked for.
        {{{"\033[25;2R", 0}}, true, "", "\033[25;2R"},
        {{{"\033[25;2R", 0}}, false, "\033[25;2R", ""},
        // Alt+1, Esc Esc, an arrow the library left as characters.
        {{{"\0331", 0}}, false, "\0331", ""},
        {{{"\033\033", 0}}, false, "\033\033", ""},
        {{{"\033[A", 0}}, false, "\033[A", ""},
        // A function key in the middle of a held start passes it on.
        {{{"\033[#", 0}}, false, "\033[#", ""},
        // A start that stops for longer than a burst was typed.
        {{{"\033[", 0}, {"?62;4c", 200}}, false, "\033[?62;4c", ""},
        // A reply in two bursts close together is still one.
        {{{"\033[?6", 0}, {"2;4c", 20}}, false, "", "\033[?62;4c"},
    };
    for (const row& r : cases) {
        const outcome got = read_bursts(r.bursts, r.cursor_report_asked);
        EXPECT_EQ(got.keys, r.keys) << r.bursts[0].characters.substr(1);
        EXPECT_EQ(got.replies, r.replies) << r.bursts[0].characters.substr(1);
    }
}

TEST(reply_reader, a_key_held_as_a_possible_reply_keeps_the_time_it_came)
{
    const outcome lone_esc = read_bursts({{"\033", 300}, {"", 400}}, false);
    EXPECT_EQ(lone_esc.keys, "\033");
    EXPECT_EQ(lone_esc.times, std::vector<long>{300});
    reply_reader reader;
    reader.feed({false, 27}, 1000);
    EXPECT_EQ(reader.pending_ms(1010), reply_reader::gap_ms - 10);
    EXPECT_FALSE(reader.has_key());
    reader.tick(1000 + reply_reader::gap_ms);
    EXPECT_TRUE(reader.has_key());
    EXPECT_EQ(reader.pending_ms(2000), -1);
}

}   // namespace
