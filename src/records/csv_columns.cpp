// The header row of a CSV text read into the places of its columns (see
// csv_columns.h), and the messages a reader says of a header or a row
// whatever the records it reads.
#include "records/csv_columns.h"

namespace {

bool names_column(std::string_view header_field, const csv_column& column)
{
    for (const std::string& name : column.names)
        if (header_names(header_field, name))
            return true;
    return false;
}

bool is_computed_column(std::string_view header_field, const std::vector<std::string>& computed)
{
    for (const std::string& name : computed)
        if (header_names(header_field, name))
            return true;
    return false;
}

// "adjusted_score (or adjusted_gross_score, ags)".
std::string names_of(const csv_column& column)
{
    std::string text = column.names[0];
    for (size_t i = 1; i < column.names.size(); ++i)
        text += (i == 1 ? " (or " : ", ") + column.names[i];
    return column.names.size() > 1 ? text + ")" : text;
}

// A header's name for a message: cut after 40 bytes, never inside a UTF-8
// character.
std::string shown_name(std::string_view name)
{
    constexpr size_t longest = 40;
    if (name.size() <= longest)
        return std::string(name);
    size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end)) + "...";
}

}   // namespace

std::string csv_message_text(std::string_view csv_name, const csv_line_message& message,
                             std::string_view kind)
{
    std::string text(csv_name);
    if (message.line != 0)
        text += ":" + std::to_string(message.line);
    return text + ": " + std::string(kind) + message.text;
}

std::string map_csv_columns(const csv_row& header, const std::vector<csv_column>& columns,
                            const std::vector<std::string>& computed, csv_column_map& map)
{
    map.field.assign(columns.size(), no_csv_field);
    map.shown.clear();
    for (const csv_column& column : columns)
        map.shown.push_back(column.names[0]);
    map.width = header.fields.size();
    map.unused.clear();
    std::string problems;
    const auto add = [&](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    for (size_t i = 0; i < header.fields.size(); ++i) {
        bool used = false;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!names_column(header.fields[i], columns[c]))
                continue;
            const size_t before = map.field[c];
            if (before != no_csv_field)
                add("the columns " + std::to_string(before + 1) + " and " + std::to_string(i + 1) +
                    " both hold the " + columns[c].names[0]);
            map.field[c] = i;
            map.shown[c] = std::string(trim_blanks(header.fields[i]));
            used = true;
        }
        if (!used && !is_computed_column(header.fields[i], computed))
            map.unused.push_back(i);
    }
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].needed && map.field[c] == no_csv_field)
            add("no column " + names_of(columns[c]));
    return problems;
}

std::string_view csv_column_field(const csv_row& row, const csv_column_map& map, size_t column)
{
    const size_t at = map.field[column];
    return at >= row.fields.size() ? std::string_view() : std::string_view(row.fields[at]);
}

std::vector<csv_line_message> unused_csv_columns(const std::vector<csv_row>& rows,
                                                 const csv_column_map& map)
{
    std::vector<csv_line_message> said;
    for (size_t at : map.unused) {
        const std::string_view name = trim_blanks(rows[0].fields[at]);
        if (!name.empty()) {
            said.push_back({0, "column " + shown_name(name) + " is not used"});
            continue;
        }
        for (size_t i = 1; i < rows.size(); ++i)
            if (at < rows[i].fields.size() && !trim_blanks(rows[i].fields[at]).empty()) {
                said.push_back(
                    {0, "column " + std::to_string(at + 1) + ", which has no name, is not used"});
                break;
            }
    }
    return said;
}

bool all_fields_empty(const csv_row& row)
{
    for (const std::string& field : row.fields)
        if (!trim_blanks(field).empty())
            return false;
    return true;
}

std::string too_many_fields_text(const csv_row& row, size_t width)
{
    return "holds " + std::to_string(row.fields.size()) + " fields where the header names " +
           std::to_string(width) + " (a field with a comma in it goes in double quotes)";
}
