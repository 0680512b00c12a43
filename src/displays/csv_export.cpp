// Writing the rounds as CSV text (see csv_export.h). Each round's standing
// comes from the windows the history display and the report make for it (the
// window of up to 20 rounds that ends at the round) and from the WHS history
// of all the rounds, so that a row's figures are the screens' own.
#include "displays/csv_export.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "displays/history_rows.h"
#include "handicap/handicap.h"
#include "handicap/whs.h"
#include "records/csv.h"
#include "records/csv_rounds.h"
#include "records/program_state.h"

namespace displays {

namespace {

// clang-format off
const std::vector<std::string> header = {
    "date", "course", "yardage", "raw_score", "adjusted_score", "rating", "slope", "tournament",
    "differential", "handicap_index", "whs_differential", "whs_index",
};
// clang-format on

// 71.2 for 712, -0.5 for -5.
std::string tenths_text(int tenths)
{
    return decimal_text(tenths, 1);
}

std::string number_or_empty(long value)
{
    return value == 0 ? "" : std::to_string(value);
}

std::string date_or_empty(uint16_t date)
{
    if (date == 0)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date_year(date), date_month(date),
                  date_day(date));
    return text;
}

// The eight fields the golfer file holds.
void add_round_fields(std::vector<std::string>& fields, const round_record& round)
{
    fields.push_back(date_or_empty(round.date));
    fields.push_back(course_as_utf8(round));
    fields.push_back(number_or_empty(round.yardage));
    fields.push_back(number_or_empty(round.raw_score));
    fields.push_back(std::to_string(round.adjusted_score));
    fields.push_back(round.rating == 0 ? "" : tenths_text(round.rating));
    fields.push_back(number_or_empty(round.slope));
    fields.push_back(round.tournament == 'T' ? "T" : "");
}

// The classic differential and the index after the round, as the history
// display shows them (the index reduced where it shows a 't').
void add_classic_fields(std::vector<std::string>& fields, const golfer_rounds& golfer, int j,
                        const round_digest& digest)
{
    const handicap_results results = compute_handicap(window_ending_at(golfer, j, &digest));
    const history_row standing = history_row_of(results);
    fields.push_back(tenths_text(results.differential[std::min(j, window_capacity - 1)]));
    fields.push_back(standing.has_index ? tenths_text(standing.index) : "");
}

void add_whs_fields(std::vector<std::string>& fields, const whs_round& after)
{
    fields.push_back(after.acceptable ? tenths_text(after.differential) : "");
    fields.push_back(after.index.has_index ? tenths_text(after.index.value) : "");
}

}   // namespace

std::string rounds_as_csv()
{
    std::string text;
    append_csv_row(text, header, ',');
    const golfer_rounds golfer = program.rounds_on_file();
    const round_digest digest = digest_rounds(golfer, true);
    const std::vector<whs_round> whs = whs_history(golfer);
    std::vector<std::string> fields;
    for (int j = 0; j < golfer.count; ++j) {
        fields.clear();
        add_round_fields(fields, golfer[j]);
        add_classic_fields(fields, golfer, j, digest);
        add_whs_fields(fields, whs[static_cast<size_t>(j)]);
        append_csv_row(text, fields, ',');
    }
    return text;
}

}   // namespace displays
