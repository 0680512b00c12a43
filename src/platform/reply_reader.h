// The terminal's replies to the questions asked of it come in among the
// keys, as plain characters from the terminal library. The reply reader
// takes them out of that stream: a reply is kept whole and never becomes
// keys, and everything else goes on as keys, in order and with the time it
// came, so that no key typed while the replies arrive is lost. The replies
// it knows:
//   ESC [ ? ... c        the device attributes (the last answer of all)
//   ESC [ ? ... S        the largest sixel image (XTSMGRAPHICS)
//   ESC [ digits ; ... t the size of a cell in pixels
//   ESC [ row ; col R    the cursor's position, while one is asked for
//   ESC _ ... ESC \      the kitty graphics answer
// A reply's characters come in one burst: a start of one that stops for
// more than `gap_ms` was typed, and goes on as keys.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

struct timed_event {
    key_event event;
    long at_ms = 0;
};

class reply_reader {
public:
    void feed(const key_event& event, long now_ms);
    // A start of a reply that stopped short goes on as keys.
    void tick(long now_ms);
    // How long until tick() has something to do; -1 when nothing is held.
    long pending_ms(long now_ms) const;
    bool has_key() const { return !passed.empty(); }
    timed_event take_key();

    // A question of the cursor's position went out: its answer is a reply.
    void expect_cursor_report() { ++cursor_reports_asked; }
    // Every reply so far, in the order it came.
    const std::string& replies() const { return replies_text; }

    static constexpr long gap_ms = 50;

private:
    enum class match { no, partial, whole };
    match match_of(const std::string& text) const;
    void hold_or_pass(const timed_event& event);
    void pass_held();

    std::vector<timed_event> held;   // the start of a reply, as it came
    std::string held_text;
    std::deque<timed_event> passed;
    std::string replies_text;
    int cursor_reports_asked = 0;
};
