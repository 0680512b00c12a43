// Fuzz target: comma-separated text of any bytes. The separator is taken
// from its header, every row is read, the rows are written back and read
// again: the second reading must give the same rows, and writing them again
// the same text, or the writer and the reader disagree. The rounds an import
// reads from the text must each be one the round editor would keep, and
// written as an export writes them they must read back the same.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "records/csv.h"
#include "records/csv_rounds.h"
#include "records/round_checks.h"

namespace {

std::string written(const csv_text& read, char separator)
{
    std::string text;
    for (const csv_row& row : read.rows)
        append_csv_row(text, row.fields, separator);
    return text;
}

bool same_fields(const csv_text& a, const csv_text& b)
{
    if (a.rows.size() != b.rows.size())
        return false;
    for (size_t i = 0; i < a.rows.size(); ++i)
        if (a.rows[i].fields != b.rows[i].fields)
            return false;
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char separator = csv_separator_of(text);
    const csv_text first = read_csv(text, separator);
    if (first.error.empty() != (first.error_line == 0))
        std::abort();
    const std::string again = written(first, separator);
    const csv_text second = read_csv(again, separator);
    if (!second.error.empty() || !same_fields(first, second) || written(second, separator) != again)
        std::abort();
    const uint16_t today = pack_date(2026, 12, 22);
    const csv_rounds rounds = read_csv_rounds(text, today);
    std::string exported;
    append_csv_row(exported, round_csv_header(), ',');
    for (const round_record& round : rounds.rounds) {
        if (round.date == 0 || round.date > today || !check_round_fields(round).message.empty())
            std::abort();
        append_csv_row(exported, round_csv_fields(round), ',');
    }
    // Written as an export writes them (the names guarded), the rounds read
    // back the same, with nothing said.
    const csv_rounds read_again = read_csv_rounds(exported, today);
    if (!read_again.errors.empty() || !read_again.warnings.empty() ||
        !read_again.unused_columns.empty() || read_again.rounds.size() != rounds.rounds.size())
        std::abort();
    for (size_t i = 0; i < read_again.rounds.size(); ++i)
        if (round_image(read_again.rounds[i]) != round_image(rounds.rounds[i]))
            std::abort();
    return 0;
}
