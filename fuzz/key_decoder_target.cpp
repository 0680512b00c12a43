// Fuzz target: the key decoder on any stream of terminal events, in a UTF-8
// locale and without one. Three bytes make an event: a flag byte (bit 0 a
// library key code, bits 1..7 the milliseconds since the last event, times
// 16) and a 16-bit code. Every key that comes out must be a key code the
// program knows: a character 1..255 or an extended key.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/key_decoder.h"

namespace {

void check_key(int16_t code)
{
    if (code == 0 || code > 255 || code < -116)
        std::abort();
}

void decode_all(const uint8_t* data, size_t size, bool utf8)
{
    key_decoder decoder(-1, -1, utf8);
    long now_ms = 0;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        now_ms += (data[i] >> 1) * 16L;
        decoder.tick(now_ms);
        const long code = data[i + 1] | data[i + 2] << 8;
        decoder.feed({(data[i] & 1) != 0, code}, now_ms);
        decoder.take_refused();
        while (decoder.has_key())
            check_key(decoder.take_key());
    }
    decoder.tick(now_ms + key_decoder::esc_digit_ms);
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
