// Writing comma-separated text: one row at a time onto the end of a text,
// each field quoted exactly where reading it back would otherwise give
// something else.
#include "records/csv.h"

#include <algorithm>

namespace {

bool is_blank_text(const std::string& field)
{
    return field.find_first_not_of(" \t") == std::string::npos;
}

bool needs_quotes(const std::string& field, char separator, bool only_field)
{
    const bool special = std::any_of(field.begin(), field.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\r' || c == '\n';
    });
    return special || field.compare(0, utf8_byte_order_mark.size(), utf8_byte_order_mark) == 0 ||
           (only_field && is_blank_text(field));
}

void append_field(std::string& out, const std::string& field, char separator, bool only_field)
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
