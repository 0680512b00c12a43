// Small readings of a field's text that the readers of rounds and tees
// need: the field without its surrounding blanks, a header name whatever its
// case and the marks between its words, a whole number, and a course rating
// in tenths with a decimal point or comma.
#include <cctype>

#include "records/csv.h"

namespace {

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}   // namespace

std::string_view trim_blanks(std::string_view field)
{
    const size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

std::string header_key(std::string_view field)
{
    std::string key;
    for (char c : field)
        if (c != ' ' && c != '\t' && c != '-' && c != '_')
            key += lower(c);
    return key;
}

bool header_names(std::string_view field, std::string_view name)
{
    return header_key(field) == header_key(name);
}

std::optional<long> whole_number(std::string_view field)
{
    if (field.empty() || field.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : field) {
        if (!is_digit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> rating_tenths(std::string_view field, char separator)
{
    size_t at = 0;
    int whole = 0;
    for (; at < field.size() && is_digit(field[at]); ++at) {
        if (at == 6)
            return std::nullopt;
        whole = whole * 10 + (field[at] - '0');
    }
    if (at == 0)
        return std::nullopt;
    if (at == field.size())
        return whole * 10;
    const char mark = field[at];
    if (mark != '.' && !(mark == ',' && separator == ';'))
        return std::nullopt;
    const std::string_view decimals = field.substr(at + 1);
    if (decimals.empty() || !is_digit(decimals[0]) ||
        decimals.find_first_not_of('0', 1) != std::string_view::npos)
        return std::nullopt;
    return whole * 10 + (decimals[0] - '0');
}
