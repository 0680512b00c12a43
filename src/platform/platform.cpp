// The backend in use and the memory of the last failing system call.
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "codepage/utf8.h"

namespace {

// Not owned: set_platform only stores the pointer, so a backend must outlive every call made
// through platform(), which throws while this is null.
platform_backend* current_backend = nullptr;
int last_error_code = 0;

}   // namespace

platform_backend& platform()
{
    if (current_backend == nullptr)
        throw std::logic_error("no platform backend is set");
    return *current_backend;
}

void set_platform(platform_backend* backend)
{
    current_backend = backend;
}

void end_program(int code)
{
    platform().exit_program(code);
    std::abort();   // no backend returns from exit_program
}

clock_reading clock_reading_of(const std::tm& time, int millisecond)
{
    clock_reading reading;
    // std::tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 reads as January
    // 2025.
    reading.year = time.tm_year + 1900;
    reading.month = time.tm_mon + 1;
    reading.day = time.tm_mday;
    reading.hour = time.tm_hour;
    reading.minute = time.tm_min;
    reading.second = time.tm_sec;
    reading.millisecond = millisecond;
    return reading;
}

clock_reading system_clock_now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::tm local{};
    localtime_r(&t.tv_sec, &local);
    // Whole milliseconds, rounded down: 987654321 ns gives 987.
    return clock_reading_of(local, static_cast<int>(t.tv_nsec / 1000000));
}

void note_system_error(int code)
{
    // Kept apart from errno, which later library calls may overwrite; a success does not reset it.
    last_error_code = code;
}

int last_system_error()
{
    return last_error_code;
}

std::string system_error_text(int code)
{
    return std::strerror(code);
}

namespace {

// The length of the printable UTF-8 character at text[i] (from U+00A0 on),
// or 0 when the bytes there are not one.
size_t printable_utf8_length(const std::string& text, size_t i)
{
    const utf8_character character = decode_utf8(text, i);
    return character.code >= 0xa0 ? character.length : 0;
}

}   // namespace

std::string printable_text(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size();) {
        // Unsigned, since a plain char may be negative from 0x80 on and would fail the test for
        // UTF-8 below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c >= 32 && c < 127)) {
            shown += static_cast<char>(c);
            ++i;
            continue;
        }
        const size_t length = c >= 0x80 ? printable_utf8_length(text, i) : 0;
        shown += length > 0 ? text.substr(i, length) : "?";
        // A refused byte advances by one, so decoding resumes at the very next byte: C3 A9 is kept
        // whole, while the control U+0085 (C2 85) becomes two question marks.
        i += length > 0 ? length : 1;
    }
    return shown;
}
