// The header row of a CSV text read into the places of its columns (see
// csv_columns.h), and the messages a reader says of a header or a row
// whatever the records it reads.
#include "records/csv_columns.h"

namespace {

// The header keys of names, made once for a header of many fields.
std::vector<std::string> keys_of(const std::vector<std::string>& names)
{
    std::vector<std::string> keys;
    for (const std::string& name : names)
        keys.push_back(header_key(name));
    return keys;
}

// An empty key, as a blank header field gives, matches only when a name in the list has an empty
// key too.
bool is_one_of(const std::string& key, const std::vector<std::string>& keys)
{
    for (const std::string& name_key : keys)
        if (key == name_key)
            return true;
    return false;
}

// "adjusted_score (or adjusted_gross_score, ags)".
std::string names_of(const csv_column& column)
{
    // Needs at least one name: the first is the column's main name, and the others follow in
    // brackets.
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
    // name[end] is the first byte cut off. While it is a continuation byte (10xxxxxx) the cut
    // moves back, to leave out the whole character: with a two-byte character at bytes 39 and 40,
    // end goes from 40 to 39 and 39 bytes are kept.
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

// Gathers every problem of the header into one text, joined by "; ", rather than stopping at the
// first; an empty result means the header can be used. The map is reset first, so one from an
// earlier header may be passed in.
std::string map_csv_columns(const csv_row& header, const std::vector<csv_column>& columns,
                            const std::vector<std::string>& computed, csv_column_map& map)
{
    map.field.assign(columns.size(), no_csv_field);
    map.shown.clear();
    // Until a header field is matched, a column is shown by its main name; after that, by the
    // header's own spelling.
    for (const csv_column& column : columns)
        map.shown.push_back(column.names[0]);
    map.width = header.fields.size();
    map.unused.clear();
    std::string problems;
    const auto add = [&](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    std::vector<std::vector<std::string>> column_keys;
    for (const csv_column& column : columns)
        column_keys.push_back(keys_of(column.names));
    const std::vector<std::string> computed_keys = keys_of(computed);
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string key = header_key(header.fields[i]);
        bool used = false;
        // The search goes on after a match, so a field fills every column that lists its name.
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!is_one_of(key, column_keys[c]))
                continue;
            // A repeated column is a problem, told with places counted from 1: fields 0 and 2 give
            // "the columns 1 and 3". The later field takes the place, so a third one is reported
            // against the second.
            const size_t before = map.field[c];
            if (before != no_csv_field)
                add("the columns " + std::to_string(before + 1) + " and " + std::to_string(i + 1) +
                    " both hold the " + columns[c].names[0]);
            map.field[c] = i;
            map.shown[c] = std::string(trim_blanks(header.fields[i]));
            used = true;
        }
        // A header named in `computed` is known but not read, so it is left out of the unused ones
        // and no message mentions it.
        if (!used && !is_one_of(key, computed_keys))
            map.unused.push_back(i);
    }
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].needed && map.field[c] == no_csv_field)
            add("no column " + names_of(columns[c]));
    return problems;
}

// `column` is an index into the columns given to map_csv_columns. A row too short for the field
// reads as empty. The view points into the row and lasts only while that field is unchanged.
std::string_view csv_column_field(const csv_row& row, const csv_column_map& map, size_t column)
{
    const size_t at = map.field[column];
    return at >= row.fields.size() ? std::string_view() : std::string_view(row.fields[at]);
}

// rows[0] is taken as the header, so `rows` must not be empty.
std::vector<csv_line_message> unused_csv_columns(const std::vector<csv_row>& rows,
                                                 const csv_column_map& map)
{
    std::vector<bool> filled;
    for (size_t i = 1; i < rows.size(); ++i)
        note_unused_fields(rows[i], map, filled);
    return unused_csv_columns(rows[0], map, filled);
}

// `filled` runs parallel to map.unused, not to the row's fields: with unused fields 2 and 5,
// filled[1] speaks of field 5. Pass the same vector for row after row, empty at first; marks once
// set stay.
void note_unused_fields(const csv_row& row, const csv_column_map& map, std::vector<bool>& filled)
{
    filled.resize(map.unused.size());
    for (size_t u = 0; u < map.unused.size(); ++u) {
        const size_t at = map.unused[u];
        if (!filled[u] && at < row.fields.size() && !trim_blanks(row.fields[at]).empty())
            filled[u] = true;
    }
}

std::vector<csv_line_message> unused_csv_columns(const csv_row& header, const csv_column_map& map,
                                                 const std::vector<bool>& filled)
{
    std::vector<csv_line_message> said;
    for (size_t u = 0; u < map.unused.size(); ++u) {
        const size_t at = map.unused[u];
        const std::string_view name = trim_blanks(header.fields[at]);
        // A named column is reported even when it holds nothing; a nameless one only when some row
        // filled it, so that stray separators at the row ends raise no message. `filled` may be
        // shorter than map.unused, as it is when no row followed the header.
        if (!name.empty())
            said.push_back({0, "column " + shown_name(name) + " is not used"});
        else if (u < filled.size() && filled[u])
            said.push_back(
                {0, "column " + std::to_string(at + 1) + ", which has no name, is not used"});
    }
    return said;
}

// True also for a row of no fields, and for one of separators and blanks alone, such as ", ,".
bool all_fields_empty(const csv_row& row)
{
    for (const std::string& field : row.fields)
        if (!trim_blanks(field).empty())
            return false;
    return true;
}

// Only words the message: comparing the row's size with `width` is left to the caller.
std::string too_many_fields_text(const csv_row& row, size_t width)
{
    return "holds " + std::to_string(row.fields.size()) + " fields where the header names " +
           std::to_string(width) + " (a field with a comma in it goes in double quotes)";
}
