// Fuzz target: the reply reader and the key decoder after it, as the
// terminal backend has them, on any stream of terminal events, in a UTF-8
// locale and without one. Three bytes make an event: a flag byte (bit 0 a
// library key code, bits 1..7 the milliseconds since the last event, times
// 16) and a 16-bit code. No event may be lost (each is passed on as a key
// or kept in a reply), and every key that comes out of the decoder must be
// a key code the program knows: a character 1..255 or an extended key.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/key_decoder.h"
#include "platform/reply_reader.h"

namespace {

void check_key(int16_t code)
{
    if (code == 0 || code > 255 || code < -116)
        std::abort();
}

// The keys the reply reader passed on go to the decoder; returns how many.
size_t pass_on(reply_reader& replies, key_decoder& decoder)
{
    size_t passed = 0;
    for (; replies.has_key(); ++passed) {
        const timed_event key = replies.take_key();
        decoder.feed(key.event, key.at_ms);
        decoder.take_refused();
    }
    while (decoder.has_key())
        check_key(decoder.take_key());
    return passed;
}

void decode_all(const uint8_t* data, size_t size, bool utf8)
{
    reply_reader replies;
    replies.expect_cursor_report();
    key_decoder decoder(-1, -1, utf8);
    long now_ms = 0;
    size_t fed = 0, passed = 0;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        now_ms += (data[i] >> 1) * 16L;
        replies.tick(now_ms);
        decoder.tick(now_ms);
        const long code = data[i + 1] | data[i + 2] << 8;
        replies.feed({(data[i] & 1) != 0, code}, now_ms);
        ++fed;
        passed += pass_on(replies, decoder);
    }
    replies.tick(now_ms + reply_reader::gap_ms);
    passed += pass_on(replies, decoder);
    if (passed + replies.replies().size() != fed)
        std::abort();
    decoder.tick(now_ms + reply_reader::gap_ms + key_decoder::esc_digit_ms);
    while (decoder.has_key())
        check_key(decoder.take_key());
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    decode_all(data, size, true);
    decode_all(data, size, false);
    return 0;
}
