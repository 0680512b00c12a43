// The caps of the WHS index computation written out with values below zero:
// each line must stay a true sum, with a minus sign (bracketed after an
// operator) where the screen's own columns write a plus index as "+1.5".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "displays/whs_working.h"

namespace {

// The lines of a full record's index whose average less the adjustment is
// `table_value`, against the low index `low_index`; only the caps are set,
// as the engine makes them.
std::vector<std::string> cap_lines(int32_t table_value, int32_t low_index)
{
    whs_index index;
    index.scores = whs_record_size;
    index.has_index = true;
    index.rule = whs_count_rule_for(whs_record_size);
    index.average = index.table_value = table_value;
    index.has_low = true;
    index.low_index = low_index;
    index.capped = whs_capped_index(table_value, low_index);
    index.value = index.capped.value;
    const std::vector<std::string> lines = displays::whs_working_lines(index, golfer_rounds{});
    return {lines.begin() + 4, lines.end()};   // after the low index line
}

TEST(whs_working, caps_of_values_below_zero_stay_true_sums)
{
    struct cap_case {
        int32_t table_value, low_index;
        std::vector<std::string> lines;
    };
    const cap_case cases[] = {
        {25, -15, {"Soft cap: 2.5 - (-1.5) = 4.0; 4.0 - 3.0 = 1.0; 2.5 - 0.50 = 2.00 -> 2.0"}},
        {-15, -50, {"Soft cap: -1.5 - (-5.0) = 3.5; 3.5 - 3.0 = 0.5; -1.5 - 0.25 = -1.75 -> -1.7"}},
        {60,
         -20,
         {"Soft cap: 6.0 - (-2.0) = 8.0; 8.0 - 3.0 = 5.0; 6.0 - 2.50 = 3.50 -> 3.5",
          "Hard cap: 3.5 - (-2.0) = 5.5, more than 5.0: -2.0 + 5.0 = 3.0"}},
        {-30, -40, {"No cap: -3.0 - (-4.0) = 1.0, not more than 3.0 above the low index"}},
    };
    for (const cap_case& c : cases)
        EXPECT_EQ(c.lines, cap_lines(c.table_value, c.low_index)) << c.table_value;
}

}   // namespace
