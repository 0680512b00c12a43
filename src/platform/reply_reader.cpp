// The reply reader (see reply_reader.h). What it keeps true: `held` is
// empty or holds the characters of a possible reply, the first an Esc;
// everything fed before them has been passed on or kept as a reply.
#include "platform/reply_reader.h"

#include <algorithm>

#include "platform/keys.h"

namespace {

constexpr size_t longest_reply = 512;

bool is_parameter(char c)
{
    return (c >= '0' && c <= '9') || c == ';';
}

}   // namespace

// Whether the text (an Esc and what followed it) is a reply, the start of
// one, or neither.
reply_reader::match reply_reader::match_of(const std::string& text) const
{
    if (text.size() == 1)
        return match::partial;
    if (text.size() > longest_reply)
        return match::no;
    if (text[1] == '_') {   // a string up to ESC backslash
        const bool ended = text.size() >= 4 && text.compare(text.size() - 2, 2, "\033\\") == 0;
        return ended ? match::whole : match::partial;
    }
    if (text[1] != '[')
        return match::no;
    const bool private_reply = text.size() > 2 && text[2] == '?';
    const size_t first = private_reply ? 3 : 2;
    for (size_t i = first; i + 1 < text.size(); ++i)
        if (!is_parameter(text[i]))
            return match::no;
    const char last = text.back();
    if (text.size() == first || is_parameter(last))
        return match::partial;
    if (private_reply)
        return last == 'c' || last == 'S' ? match::whole : match::no;
    if (text.size() == first + 1)
        return match::no;   // a final character with no parameters is a key
    if (last == 't' || (last == 'R' && cursor_reports_asked > 0))
        return match::whole;
    return match::no;
}

void reply_reader::feed(const key_event& event, long now_ms)
{
    const timed_event timed{event, now_ms};
    if (event.function_key) {
        pass_held();
        passed.push_back(timed);
        return;
    }
    if (held.empty()) {
        hold_or_pass(timed);
        return;
    }
    held.push_back(timed);
    held_text += event.code > 0 && event.code < 128 ? static_cast<char>(event.code) : '\x80';
    switch (match_of(held_text)) {
    case match::partial: return;
    case match::whole:
        if (held_text.back() == 'R')
            --cursor_reports_asked;
        replies_text += held_text;
        held.clear();
        held_text.clear();
        return;
    case match::no:
        // The last character may itself begin a reply (a second Esc).
        held.pop_back();
        held_text.pop_back();
        pass_held();
        hold_or_pass(timed);
        return;
    }
}

void reply_reader::hold_or_pass(const timed_event& event)
{
    if (!event.event.function_key && event.event.code == key::esc) {
        held.push_back(event);
        held_text = "\033";
    } else {
        passed.push_back(event);
    }
}

void reply_reader::pass_held()
{
    passed.insert(passed.end(), held.begin(), held.end());
    held.clear();
    held_text.clear();
}

void reply_reader::tick(long now_ms)
{
    if (!held.empty() && now_ms - held.back().at_ms >= gap_ms)
        pass_held();
}

long reply_reader::pending_ms(long now_ms) const
{
    if (held.empty())
        return -1;
    return std::max(0L, held.back().at_ms + gap_ms - now_ms);
}

timed_event reply_reader::take_key()
{
    const timed_event event = passed.front();
    passed.pop_front();
    return event;
}
