// Writing and reading the format line of a data file (see format_line.h):
// the version compared as its digits, so that any number of them is told
// apart from the versions this program knows without overflowing.
#include "records/format_line.h"

#include "records/csv.h"

namespace {

constexpr std::string_view maker = "TARVIK ";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the line that ends at `at` is followed by the next: after LF, CRLF
// or a lone CR; npos when something else stands at `at`.
size_t after_line_end(std::string_view text, size_t at)
{
    if (at == text.size())
        return at;
    if (text[at] == '\n')
        return at + 1;
    if (text[at] == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
    return std::string_view::npos;
}

}   // namespace

std::string format_line(std::string_view format_name, int version)
{
    return std::string(maker) + std::string(format_name) + " " + std::to_string(version) + "\n";
}

format_line_reading read_format_line(std::string_view text, std::string_view format_name,
                                     int newest_version)
{
    format_line_reading reading;
    size_t at = text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark
                    ? utf8_byte_order_mark.size()
                    : 0;
    const std::string opening = std::string(maker) + std::string(format_name) + " ";
    if (text.substr(at, opening.size()) != opening)
        return reading;
    at += opening.size();
    const size_t digits = at;
    while (at < text.size() && is_digit(text[at]))
        ++at;
    const size_t rest = after_line_end(text, at);
    if (at == digits || rest == std::string_view::npos)
        return reading;
    std::string_view number = text.substr(digits, at - digits);
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    if (number.empty())
        return reading;
    const std::string newest = std::to_string(newest_version);
    const bool higher = number.size() != newest.size() ? number.size() > newest.size()
                                                       : number > std::string_view(newest);
    reading.kind = higher ? format_line_reading::newer : format_line_reading::this_format;
    reading.version = higher ? 0 : std::stoi(std::string(number));
    reading.version_digits = std::string(number);
    reading.rest = rest;
    return reading;
}
