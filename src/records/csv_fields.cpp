// Small readings of a field's text that the readers of rounds and tees
// need: the field without its surrounding blanks, a header name whatever its
// case and the marks between its words, and a course rating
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

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

}   // namespace

// A plain walk from both ends: every field of a read passes through here.
std::string_view trim_blanks(std::string_view field)
{
    size_t first = 0, end = field.size();
    while (first < end && is_blank(field[first]))
        ++first;
    while (end > first && is_blank(field[end - 1]))
        --end;
    return field.substr(first, end - first);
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
