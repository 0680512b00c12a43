// Writing a tee table's text (see tee_csv.h): the tees in the order of their
// keys, each field as the CSV export writes a round's, so that the text reads
// back as the same tees. One walk over a tee's fields serves both the list
// of fields and the rows written straight onto a text, which a table of a
// thousand tees writes without a string for each field.
#include <algorithm>
#include <charconv>

#include "codepage/cp437_text.h"
#include "records/csv_round_fields.h"
#include "records/format_line.h"
#include "records/tee_csv.h"
#include "records/tee_csv_columns.h"

namespace {

// A number's digits, in room of the caller's; empty for "not given" where
// `zero_is_empty`.
class number_text {
public:
    std::string_view of(int value, bool zero_is_empty = false)
    {
        if (zero_is_empty && value == 0)
            return {};
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
        return {digits, static_cast<size_t>(end.ptr - digits)};
    }

private:
    char digits[16];
};

// Each field of a tee in the columns' order, handed to `put` as text that
// lives until `put` returns, and whether it is a name (which may need
// quotes) or a number (which never does).
template <class Put>
void for_each_tee_field(const tee_record& tee, Put&& put)
{
    number_text number;
    put(guarded_name(course_name_utf8(tee.course)), true);
    put(guarded_name(cp437_to_utf8(tee.tee)), true);
    put(std::string_view(&tee.gender, 1), false);
    put(number.of(tee.eighteen.par), false);
    put(decimal_text(tee.eighteen.rating, 1), false);
    put(number.of(tee.eighteen.slope), false);
    put(number.of(tee.yardage, true), false);
    for (const std::optional<tee_rating>* nine : {&tee.front_nine, &tee.back_nine}) {
        put(*nine ? number.of((*nine)->par) : std::string_view(), false);
        put(*nine ? std::string_view(decimal_text((*nine)->rating, 1)) : std::string_view(), false);
        put(*nine ? number.of((*nine)->slope) : std::string_view(), false);
    }
    for (const std::optional<hole_numbers>* holes : {&tee.hole_pars, &tee.stroke_indexes})
        for (size_t hole = 0; hole < static_cast<size_t>(tee_hole_count); ++hole)
            put(*holes ? number.of((**holes)[hole]) : std::string_view(), false);
}

// A tee's row onto the end of a text, without its line's end.
void append_tee_fields(std::string& text, const tee_record& tee)
{
    bool first = true;
    for_each_tee_field(tee, [&](std::string_view field, bool name) {
        if (!first)
            text += ',';
        first = false;
        if (name)
            append_csv_field(text, field, ',');
        else
            text += field;
    });
}

// The tees in the table's order, without copying them (a table, which is
// in that order already, as it stands).
std::vector<const tee_record*> in_key_order(const std::vector<tee_record>& tees)
{
    std::vector<const tee_record*> order;
    order.reserve(tees.size());
    for (const tee_record& tee : tees)
        order.push_back(&tee);
    const auto before = [](const tee_record* a, const tee_record* b) {
        return compare_tee_keys(*a, *b) < 0;
    };
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);
    return order;
}

// Room for the text of a table, made once: a row of every column given
// takes some 150 bytes.
std::string text_with_room_for(size_t tees)
{
    std::string text;
    text.reserve(256 * (tees + 2));
    return text;
}

}   // namespace

std::vector<std::string> tee_csv_header()
{
    std::vector<std::string> names;
    for (const csv_column& column : tee_csv_columns())
        names.push_back(column.names[0]);
    return names;
}

std::vector<std::string> tee_csv_fields(const tee_record& tee)
{
    std::vector<std::string> fields;
    for_each_tee_field(tee, [&](std::string_view field, bool) { fields.emplace_back(field); });
    return fields;
}

void sort_tees(std::vector<tee_record>& tees)
{
    std::sort(tees.begin(), tees.end(),
              [](const tee_record& a, const tee_record& b) { return compare_tee_keys(a, b) < 0; });
}

std::string tee_file_text(const std::vector<tee_record>& tees)
{
    std::string text = text_with_room_for(tees.size());
    text += format_line(tee_format_name, tee_format_version);
    append_csv_row(text, tee_csv_header(), ',');
    for (const tee_record* tee : in_key_order(tees)) {
        append_tee_fields(text, *tee);
        text += '\n';
    }
    return text;
}

std::vector<std::string> tee_computed_csv_header()
{
    return tee_computed_columns();
}

std::string tee_export_text(const std::vector<tee_record>& tees,
                            const std::function<tee_handicap_fields(const tee_record&)>& handicaps)
{
    std::vector<std::string> header = tee_csv_header();
    const std::vector<std::string>& computed = tee_computed_columns();
    header.insert(header.end(), computed.begin(), computed.end());
    std::string text = text_with_room_for(tees.size());
    append_csv_row(text, header, ',');
    for (const tee_record* tee : in_key_order(tees)) {
        append_tee_fields(text, *tee);
        const tee_handicap_fields computed_fields = handicaps(*tee);
        for (const std::string* field :
             {&computed_fields.course_handicap_exact, &computed_fields.course_handicap}) {
            text += ',';
            append_csv_field(text, *field, ',');
        }
        text += '\n';
    }
    return text;
}

std::string tee_key_text(const tee_record& tee)
{
    return course_name_utf8(tee.course) + " " + cp437_to_utf8(tee.tee) + " " + tee.gender;
}
