// Writing comma-separated text: one row at a time onto the end of a text,
// each field quoted exactly where reading it back would otherwise give
// something else.
#include "records/csv.h"

#include <algorithm>

namespace {

bool is_blank_text(std::string_view field)
{
    return field.find_first_not_of(" \t") == std::string_view::npos;
}

// A plain walk over the bytes: every field of an export passes through here.
bool needs_quotes(std::string_view field, char separator, bool only_field)
{
    for (const char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return field.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark ||
           (only_field && is_blank_text(field));
}

void append_field(std::string& out, std::string_view field, char separator, bool only_field)
{
    if (!needs_quotes(field, separator, only_field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}   // namespace

void append_csv_row(std::string& out, const std::vector<std::string>& fields, char separator)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += separator;
        append_field(out, fields[i], separator, fields.size() == 1);
    }
    out += '\n';
}

void append_csv_field(std::string& out, std::string_view field, char separator)
{
    append_field(out, field, separator, false);
}
