// The backend in use and the memory of the last failing system call.
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

platform_backend* current_backend = nullptr;
int last_error_code = 0;

}  // namespace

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
    reading.year = time.tm_year + 1900;
    reading.month = time.tm_mon + 1;
    reading.day = time.tm_mday;
    reading.hour = time.tm_hour;
    reading.minute = time.tm_min;
    reading.second = time.tm_sec;
    reading.millisecond = millisecond;
    return reading;
}

void note_system_error(int code)
{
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
