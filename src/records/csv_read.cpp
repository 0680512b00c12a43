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

class csv_parser {
public:
    csv_parser(std::string_view text_, char separator_) : text(text_), separator(separator_)
    {
        if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
            at = utf8_byte_order_mark.size();
    }

    // Reads the next row that is not blank; false at the end of the text
    // or at a fault, which error then describes.
    bool next_row(csv_row& row)
    {
        skip_blank_lines();
        if (at == text.size())
            return false;
        row.line = line;
        row.fields.clear();
        for (;;) {
            row.fields.emplace_back();
            if (!read_field(row.fields.back()))
                return false;
            if (at == text.size())
                return true;
            if (text[at] != separator) {
                skip_line_end();
                return true;
            }
            ++at;
        }
    }

    size_t error_line = 0;
    std::string error;
    size_t commas_outside_quotes = 0;   // in the fields read so far

private:
    std::string_view text;
    char separator;
    size_t at = 0;
    size_t line = 1;

    bool at_line_end() const { return at < text.size() && (text[at] == '\n' || text[at] == '\r'); }

    // Moves past the line end at `at`: LF, CRLF or a lone CR.
    void skip_line_end()
    {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        ++at;
        ++line;
    }

    void skip_blank_lines()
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

    bool fail(size_t fault_line, const std::string& message)
    {
        error_line = fault_line;
        error = message;
        return false;
    }

    bool fail_on_nul()
    {
        return fail(line, "a NUL byte, which CSV text never holds (a spreadsheet's own file, or "
                          "text saved as UTF-16?)");
    }

    bool read_field(std::string& field)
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

    // From just after the opening quote to the separator or line end after
    // the closing one; a doubled quote inside stands for one quote.
    bool read_quoted_field(std::string& field)
    {
        const size_t opening_line = line;
        for (;;) {
            if (at == text.size())
                return fail(opening_line,
                            "the double quote that opens a field here is never closed");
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
    void count_line_end_inside(char c)
    {
        const bool crlf = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        if ((c == '\r' && !crlf) || c == '\n')
            ++line;
    }

    bool end_quoted_field()
    {
        while (at < text.size() && is_blank(text[at]))
            ++at;
        if (at == text.size() || text[at] == separator || at_line_end())
            return true;
        return fail(line, "a field in double quotes goes on after its closing quote with " +
                              shown_byte(text[at]) +
                              " (a double quote inside a field is written twice)");
    }

    static std::string shown_byte(char c)
    {
        if (c > ' ' && c < 127)
            return std::string("\"") + c + "\"";
        char name[16];
        std::snprintf(name, sizeof name, "the byte 0x%02X", static_cast<unsigned char>(c));
        return name;
    }
};

}   // namespace

csv_text read_csv(std::string_view text, char separator)
{
    csv_text result;
    csv_parser parser(text, separator);
    csv_row row;
    while (parser.next_row(row))
        result.rows.push_back(std::move(row));
    result.error_line = parser.error_line;
    result.error = parser.error;
    return result;
}

char csv_separator_of(std::string_view text)
{
    csv_parser parser(text, ';');
    csv_row header;
    const bool read = parser.next_row(header);
    return read && header.fields.size() > 1 && parser.commas_outside_quotes == 0 ? ';' : ',';
}
