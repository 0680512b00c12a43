// Writing the rounds as CSV text (see csv_export.h). Each round's standing
// comes from the windows the history display and the report make for it (the
// window of up to 20 rounds that ends at the round) and from the WHS history
// of all the rounds, so that a row's figures are the screens' own.
#include "displays/csv_export.h"

#include <algorithm>
#include <vector>

#include "displays/classic_history_rows.h"
#include "handicap/handicap.h"
#include "handicap/whs.h"
#include "records/csv.h"
#include "records/csv_rounds.h"

namespace displays {

namespace {

// 71.2 for 712, -0.5 for -5.
std::string tenths_text(int tenths)
{
    return decimal_text(tenths, 1);
}

// The classic differential and the index after the round, as the history
// display shows them (the index reduced where it shows a 't').
void add_classic_fields(std::vector<std::string>& fields, const golfer_rounds& golfer, int j,
                        const round_digest& digest)
{
    const classic_round_standing after = classic_standing_after(golfer, j, digest);
    fields.push_back(tenths_text(after.results.differential[after.position]));
    fields.push_back(after.row.has_index ? tenths_text(after.row.index) : "");
}

void add_whs_fields(std::vector<std::string>& fields, const whs_round& after)
{
    fields.push_back(after.acceptable ? tenths_text(after.differential) : "");
    fields.push_back(after.index.has_index ? tenths_text(after.index.value) : "");
}

}   // namespace

std::string rounds_as_csv(const golfer_rounds& golfer)
{
    std::vector<std::string> header = round_csv_header();
    const std::vector<std::string> computed = computed_csv_header();
    header.insert(header.end(), computed.begin(), computed.end());
    std::string text;
    append_csv_row(text, header, ',');
    const round_digest digest = digest_rounds(golfer, true);
    const std::vector<whs_round> whs = whs_history(golfer);
    std::vector<std::string> fields;
    for (int j = 0; j < golfer.count; ++j) {
        fields = round_csv_fields(golfer[j]);
        add_classic_fields(fields, golfer, j, digest);
        add_whs_fields(fields, whs[static_cast<size_t>(j)]);
        append_csv_row(text, fields, ',');
    }
    return text;
}

}   // namespace displays
