// Merging imported tees into the table (see tee_merge.h): both lists in key
// order walked side by side, so that the table comes out sorted; and the
// summary lines in the words of the rounds' import.
#include "records/tee_merge.h"

#include <algorithm>
#include <numeric>

#include "records/import_outcome.h"

namespace {

std::string counted(int count, const char* one, const char* more)
{
    return std::to_string(count) + (count == 1 ? one : more);
}

// The imported tees in key order, as indexes into the reading.
std::vector<size_t> in_key_order(const tee_csv_reading& read)
{
    std::vector<size_t> order(read.tees.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return compare_tee_keys(read.tees[a], read.tees[b]) < 0; });
    return order;
}

// The parts in brackets of a summary: the tees that replace one, those
// already on file, each in the words of an import or of a dry run.
std::vector<std::string> counted_parts(const tee_merge& merge, bool dry_run)
{
    std::vector<std::string> parts;
    if (merge.replaced > 0)
        parts.push_back(dry_run
                            ? counted(merge.replaced, " would replace a tee", " would replace tees")
                            : counted(merge.replaced, " replaces a tee", " replace tees"));
    if (merge.already_on_file > 0)
        parts.push_back(
            dry_run
                ? counted(merge.already_on_file, " is already on file", " are already on file")
                : counted(merge.already_on_file, " was already on file", " were already on file"));
    return parts;
}

}   // namespace

tee_merge merge_tees(const std::vector<tee_record>& on_file, const tee_csv_reading& read)
{
    std::vector<tee_record> table = on_file;
    sort_tees(table);
    tee_merge merge;
    size_t at = 0;
    for (size_t i : in_key_order(read)) {
        const tee_record& tee = read.tees[i];
        while (at < table.size() && compare_tee_keys(table[at], tee) < 0)
            merge.tees.push_back(table[at++]);
        const bool same_key = at < table.size() && same_tee_key(table[at], tee);
        if (same_key && table[at] == tee) {
            ++merge.already_on_file;
        } else if (same_key) {
            ++merge.replaced;
            merge.warnings.push_back({read.lines[i], "replaces " + tee_key_text(tee)});
        } else {
            ++merge.added;
        }
        merge.tees.push_back(tee);
        at += same_key ? 1 : 0;
    }
    merge.tees.insert(merge.tees.end(), table.begin() + static_cast<std::ptrdiff_t>(at),
                      table.end());
    std::sort(merge.warnings.begin(), merge.warnings.end(),
              [](const csv_line_message& a, const csv_line_message& b) { return a.line < b.line; });
    return merge;
}

std::string tees_text(long count)
{
    return std::to_string(count) + (count == 1 ? " tee" : " tees");
}

std::string tee_import_summary(const tee_merge& merge, const std::string& table_name,
                               const std::string& earlier_file)
{
    const int imported = merge.added + merge.replaced;
    std::vector<std::string> parts = counted_parts(merge, false);
    if (imported > 0 && !earlier_file.empty())
        parts.push_back("the earlier file is " + earlier_file);
    return "Imported " + tees_text(imported) + " into " + table_name + in_brackets(parts) + ".";
}

std::string tee_dry_run_summary(const tee_merge& merge, const std::string& table_name)
{
    return tees_text(merge.added + merge.replaced) + " would be imported into " + table_name +
           in_brackets(counted_parts(merge, true)) + ".";
}
