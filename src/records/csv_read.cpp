// Reading comma-separated text: a parser that walks the text once, row by
// row, keeping the line it is on, so that every row and every fault carries
// the line a person finds it on. Each byte is looked at a bounded number of
// times and each field's bytes are copied once.
#include <cstdio>
#include <utility>

#include "records/csv.h"

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string shown_byte(char c)
{
    if (c > ' ' && c < 127)
        return std::string("\"") + c + "\"";
    char name[16];
    std::snprintf(name, sizeof name, "the byte 0x%02X", static_cast<unsigned char>(c));
    return name;
}

}   // namespace

csv_row_reader::csv_row_reader(std::string_view text_, char separator_)
    : text(text_), separator(separator_)
{
    if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
        at = utf8_byte_order_mark.size();
}

bool csv_row_reader::next_row(csv_row& row)
{
    skip_blank_lines();
    if (at == text.size())
        return false;
    row.line = line;
    size_t count = 0;   // the fields of this row; those after them, of an earlier row, go
    for (;;) {
        if (count == row.fields.size())
            row.fields.emplace_back();
        std::string& field = row.fields[count++];
        field.clear();
        if (!read_field(field)) {
            row.fields.resize(count);
            return false;
        }
        if (at == text.size() || text[at] != separator) {
            row.fields.resize(count);
            if (at < text.size())
                skip_line_end();
            return true;
        }
        ++at;
    }
}

bool csv_row_reader::at_line_end() const
{
    return at < text.size() && (text[at] == '\n' || text[at] == '\r');
}

// Moves past the line end at `at`: LF, CRLF or a lone CR.
void csv_row_reader::skip_line_end()
{
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        ++at;
    ++at;
    ++line;
}

void csv_row_reader::skip_blank_lines()
{
    for (;;) {
        size_t end = at;
        while (end < text.size() && is_blank(text[end]))
            ++end;
        if (end < text.size() && text[end] != '\n' && text[end] != '\r')
            return;
        at = end;
        if (at == text.size())
            return;
        skip_line_end();
    }
}

bool csv_row_reader::fail(size_t fault_line, const std::string& message)
{
    error_line = fault_line;
    error = message;
    return false;
}

bool csv_row_reader::fail_on_nul()
{
    return fail(line, "a NUL byte, which CSV text never holds (a spreadsheet's own file, or "
                      "text saved as UTF-16?)");
}

bool csv_row_reader::read_field(std::string& field)
{
    const size_t start = at;
    size_t first = at;
    while (first < text.size() && is_blank(text[first]))
        ++first;
    if (first < text.size() && text[first] == '"') {
        at = first + 1;
        return read_quoted_field(field);
    }
    while (at < text.size() && text[at] != separator && !at_line_end()) {
        if (text[at] == '\0')
            return fail_on_nul();
        if (text[at] == ',')
            ++commas_outside_quotes;
        ++at;
    }
    field.assign(text.substr(start, at - start));
    return true;
}

// From just after the opening quote to the separator or line end after the
// closing one; a doubled quote inside stands for one quote.
bool csv_row_reader::read_quoted_field(std::string& field)
{
    const size_t opening_line = line;
    for (;;) {
        if (at == text.size())
            return fail(opening_line, "the double quote that opens a field here is never closed");
        const char c = text[at];
        if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            at += 2;
        } else if (c == '"') {
            ++at;
            return end_quoted_field();
        } else if (c == '\0') {
            return fail_on_nul();
        } else {
            count_line_end_inside(c);
            field += c;
            ++at;
        }
    }
}

// A line break inside a quoted field stays in the field; the lines are
// still counted, a CRLF as one.
void csv_row_reader::count_line_end_inside(char c)
{
    const bool crlf = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    if ((c == '\r' && !crlf) || c == '\n')
        ++line;
}

bool csv_row_reader::end_quoted_field()
{
    while (at < text.size() && is_blank(text[at]))
        ++at;
    if (at == text.size() || text[at] == separator || at_line_end())
        return true;
    return fail(line, "a field in double quotes goes on after its closing quote with " +
                          shown_byte(text[at]) +
                          " (a double quote inside a field is written twice)");
}

csv_text read_csv(std::string_view text, char separator)
{
    csv_text result;
    csv_row_reader reader(text, separator);
    csv_row row;
    while (reader.next_row(row))
        result.rows.push_back(std::move(row));
    result.error_line = reader.error_line;
    result.error = reader.error;
    return result;
}

char csv_separator_of(std::string_view text)
{
    csv_row_reader reader(text, ';');
    csv_row header;
    const bool read = reader.next_row(header);
    return read && header.fields.size() > 1 && reader.commas_outside_quotes == 0 ? ';' : ',';
}
