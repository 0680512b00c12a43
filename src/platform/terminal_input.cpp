// The terminal backend's input: the xterm key sequences a terminfo entry
// may lack, and the reading of what the terminal sends, in which the reply
// reader keeps the answers to the questions at start and the key decoder
// turns the rest into the program's keys. The reader sleeps while it waits.
#include <algorithm>

#include "platform/curses_include.h"
#include "platform/terminal_backend.h"

namespace {

struct xterm_key {
    const char* sequence;
    int code;
};

// Sequences that xterm-like terminals send and a terminfo entry may lack.
const xterm_key xterm_keys[] = {
    {"\033OP", KEY_F(1)},      {"\033OQ", KEY_F(2)},      {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},      {"\033[11~", KEY_F(1)},    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},    {"\033[14~", KEY_F(4)},    {"\033[15~", KEY_F(5)},
    {"\033[17~", KEY_F(6)},    {"\033[18~", KEY_F(7)},    {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},    {"\033[21~", KEY_F(10)},   {"\033[23~", KEY_F(11)},
    {"\033[1;3P", KEY_F(49)},  {"\033[1;3Q", KEY_F(50)},  {"\033[1;3R", KEY_F(51)},
    {"\033[1;3S", KEY_F(52)},  {"\033[15;3~", KEY_F(53)}, {"\033[17;3~", KEY_F(54)},
    {"\033[18;3~", KEY_F(55)}, {"\033[19;3~", KEY_F(56)}, {"\033[20;3~", KEY_F(57)},
    {"\033[21;3~", KEY_F(58)}, {"\033[A", KEY_UP},        {"\033[B", KEY_DOWN},
    {"\033[C", KEY_RIGHT},     {"\033[D", KEY_LEFT},      {"\033OA", KEY_UP},
    {"\033OB", KEY_DOWN},      {"\033OC", KEY_RIGHT},     {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME},      {"\033OH", KEY_HOME},      {"\033[1~", KEY_HOME},
    {"\033[7~", KEY_HOME},     {"\033[F", KEY_END},       {"\033OF", KEY_END},
    {"\033[4~", KEY_END},      {"\033[8~", KEY_END},      {"\033[2~", KEY_IC},
    {"\033[3~", KEY_DC},       {"\033[5~", KEY_PPAGE},    {"\033[6~", KEY_NPAGE},
    {"\033[Z", KEY_BTAB},
};

constexpr int own_ctrl_left = KEY_MAX + 1;
constexpr int own_ctrl_right = KEY_MAX + 2;
constexpr int own_shift_f1 = KEY_MAX + 3;

void define_missing_key(const char* sequence, int code)
{
    if (key_defined(sequence) == 0)
        define_key(sequence, code);
}

// The library's code for a sequence, defining it under our own code when the
// entry gives it none. Shift-F1 goes by xterm's sequence, not by kf13, which
// is another key on some terminals (Shift-F3 on rxvt).
int sequence_key_code(const char* sequence, int own_code)
{
    define_missing_key(sequence, own_code);
    const int code = key_defined(sequence);
    return code > 0 ? code : -1;
}

// The library's code for a terminfo key extension such as kLFT5, defining
// the xterm sequence under our own code when the entry lacks it.
int extension_key_code(const char* capability, const char* xterm_sequence, int own_code)
{
    const std::string sequence = terminfo_string(capability);
    if (!sequence.empty()) {
        const int code = key_defined(sequence.c_str());
        if (code > 0)
            return code;
    }
    return sequence_key_code(xterm_sequence, own_code);
}

}   // namespace

long monotonic_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void terminal_backend::define_keys()
{
    for (const xterm_key& k : xterm_keys)
        define_missing_key(k.sequence, k.code);
    decoder = key_decoder(extension_key_code("kLFT5", "\033[1;5D", own_ctrl_left),
                          extension_key_code("kRIT5", "\033[1;5C", own_ctrl_right),
                          locale_is_utf8(), sequence_key_code("\033[1;2P", own_shift_f1));
}

bool terminal_backend::read_input(long wait_ms)
{
    timeout(static_cast<int>(std::max(0L, wait_ms)));
    wint_t ch = 0;
    const int result = get_wch(&ch);
    if (result == ERR)
        return false;
    if (result == KEY_CODE_YES && ch == KEY_RESIZE)
        react_to_resize();
    else
        replies.feed({result == KEY_CODE_YES, static_cast<long>(ch)}, monotonic_ms());
    return true;
}

// The keys the reply reader let through go to the decoder; while the
// screen is too small to be seen, a key must not act unseen and is dropped.
void terminal_backend::pass_keys_on()
{
    while (replies.has_key()) {
        const timed_event key = replies.take_key();
        if (!large_enough())
            continue;
        decoder.feed(key.event, key.at_ms);
        if (decoder.take_refused())
            ::beep();
    }
}

void terminal_backend::await_answers(long most_ms)
{
    const long deadline = monotonic_ms() + most_ms;
    for (long now_ms = monotonic_ms(); now_ms < deadline && !answers_complete(replies.replies());
         now_ms = monotonic_ms()) {
        read_input(deadline - now_ms);
        replies.tick(monotonic_ms());
        pass_keys_on();
    }
}

// Waits for the next key until timeout_ms has passed, sleeping until input
// comes or an Esc held by the decoder or the reply reader is due.
int16_t terminal_backend::read_key(int timeout_ms)
{
    const long deadline = monotonic_ms() + timeout_ms;
    for (;;) {
        if (decoder.has_key())
            return decoder.take_key();
        long now_ms = monotonic_ms();
        replies.tick(now_ms);
        pass_keys_on();
        decoder.tick(now_ms);
        if (decoder.has_key())
            continue;
        long wait = deadline - now_ms;
        for (const long pending : {decoder.pending_ms(now_ms), replies.pending_ms(now_ms)})
            if (pending >= 0 && pending < wait)
                wait = pending;
        if (wait < 0)
            return 0;
        const bool came = read_input(wait);
        now_ms = monotonic_ms();
        if (!came && now_ms >= deadline && decoder.pending_ms(now_ms) != 0 &&
            replies.pending_ms(now_ms) != 0)
            return 0;
    }
}
