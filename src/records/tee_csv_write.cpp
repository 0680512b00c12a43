// Writing a tee table's text (see tee_csv.h): the tees in the order of their
// keys, each field as the CSV export writes a round's, so that the text reads
// back as the same tees.
#include <algorithm>

#include "codepage/cp437_text.h"
#include "records/csv_round_fields.h"
#include "records/format_line.h"
#include "records/tee_csv.h"
#include "records/tee_csv_columns.h"

namespace {

std::string number_or_empty(int value)
{
    return value == 0 ? "" : std::to_string(value);
}

void add_nine(std::vector<std::string>& fields, const std::optional<tee_rating>& nine)
{
    fields.push_back(nine ? std::to_string(nine->par) : "");
    fields.push_back(nine ? decimal_text(nine->rating, 1) : "");
    fields.push_back(nine ? std::to_string(nine->slope) : "");
}

void add_holes(std::vector<std::string>& fields, const std::optional<hole_numbers>& holes)
{
    for (size_t hole = 0; hole < static_cast<size_t>(tee_hole_count); ++hole)
        fields.push_back(holes ? std::to_string((*holes)[hole]) : "");
}

// The tees in the table's order, without copying them.
std::vector<const tee_record*> in_key_order(const std::vector<tee_record>& tees)
{
    std::vector<const tee_record*> order;
    for (const tee_record& tee : tees)
        order.push_back(&tee);
    std::sort(order.begin(), order.end(), [](const tee_record* a, const tee_record* b) {
        return compare_tee_keys(*a, *b) < 0;
    });
    return order;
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
    std::vector<std::string> fields = {guarded_name(course_name_utf8(tee.course)),
                                       guarded_name(cp437_to_utf8(tee.tee)),
                                       std::string(1, tee.gender),
                                       std::to_string(tee.eighteen.par),
                                       decimal_text(tee.eighteen.rating, 1),
                                       std::to_string(tee.eighteen.slope),
                                       number_or_empty(tee.yardage)};
    add_nine(fields, tee.front_nine);
    add_nine(fields, tee.back_nine);
    add_holes(fields, tee.hole_pars);
    add_holes(fields, tee.stroke_indexes);
    return fields;
}

void sort_tees(std::vector<tee_record>& tees)
{
    std::sort(tees.begin(), tees.end(),
              [](const tee_record& a, const tee_record& b) { return compare_tee_keys(a, b) < 0; });
}

std::string tee_file_text(const std::vector<tee_record>& tees)
{
    std::string text = format_line(tee_format_name, tee_format_version);
    append_csv_row(text, tee_csv_header(), ',');
    for (const tee_record* tee : in_key_order(tees))
        append_csv_row(text, tee_csv_fields(*tee), ',');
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
    std::string text;
    append_csv_row(text, header, ',');
    for (const tee_record* tee : in_key_order(tees)) {
        std::vector<std::string> fields = tee_csv_fields(*tee);
        tee_handicap_fields computed_fields = handicaps(*tee);
        fields.push_back(std::move(computed_fields.course_handicap_exact));
        fields.push_back(std::move(computed_fields.course_handicap));
        append_csv_row(text, fields, ',');
    }
    return text;
}

std::string tee_key_text(const tee_record& tee)
{
    return course_name_utf8(tee.course) + " " + cp437_to_utf8(tee.tee) + " " + tee.gender;
}
