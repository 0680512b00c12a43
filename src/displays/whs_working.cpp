// The texts of the WHS index computation. Values shown on their own are
// written as the WHS writes them ("+1.5" below zero); inside arithmetic a
// value below zero takes a minus sign, in brackets after an operator, so that
// every line is a true sum.
#include "displays/whs_working.h"

#include <cstdlib>

namespace displays {

namespace {

// A value of tenths or hundredths with its decimals, a minus sign below zero.
std::string signed_text(int32_t value, int32_t per_unit)
{
    // Only a per_unit of 100 gives two decimals; -15 in tenths becomes "-1.5".
    return decimal_text(value, per_unit == 100 ? 2 : 1);
}

std::string tenths(int32_t value)
{
    return signed_text(value, 10);
}

// A value after an operator: bracketed when below zero.
std::string operand(int32_t value, int32_t per_unit = 10)
{
    // Subtracting -15 tenths reads "11.6 - (-1.5)", so two signs never stand side by side.
    const std::string text = signed_text(value, per_unit);
    return value < 0 ? "(" + text + ")" : text;
}

std::string right_aligned(const std::string& text, size_t width)
{
    // Text already as wide as the column is returned whole. The comparison comes first because the
    // unsigned subtraction would wrap around on longer text.
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string counted_line(const whs_index& index)
{
    std::string line = "Counted, lowest first:";
    for (int k = 0; k < index.rule.counted; ++k)
        line += " " + whs_value_text(index.record[index.counted_order[k]].reduced(), 5);
    return line;
}

// "8 lowest of 20: 91.2 / 8 = 11.4".
std::string average_line(const whs_index& index)
{
    const std::string counted = std::to_string(index.rule.counted);
    return counted + " lowest of " + std::to_string(index.scores) + ": " +
           tenths(index.counted_sum) + " / " + counted + " = " + tenths(index.average);
}

// The adjustment is stored with its sign, as an amount to add, and is negated to be shown as a
// subtraction: -20 on an average of 9.4 reads "9.4 - 2.0 = 7.4".
std::string adjustment_line(const whs_index& index)
{
    const std::string scores = std::to_string(index.scores) + " scores";
    if (index.rule.adjustment == 0)
        return "No adjustment for " + scores;
    return "Adjustment for " + scores + ": " + tenths(index.average) + " - " +
           operand(-index.rule.adjustment) + " = " + tenths(index.table_value);
}

std::string low_index_line(const whs_index& index, const golfer_rounds& golfer)
{
    if (index.has_low)
        return "Low index: " + whs_value_text(index.low_index) + ", issued after the round of " +
               date_text(index.low_date);
    if (index.scores < whs_record_size)
        return "No low index: fewer than 20 scores";
    // The record runs oldest first, so its last entry is the newest score; the record is full
    // here, so that entry exists.
    const uint16_t newest = golfer[index.record[index.scores - 1].round].date;
    return "No low index: none issued in the 365 days before " + date_text(newest);
}

// "Soft cap: 11.6 - 6.5 = 5.1; 5.1 - 3.0 = 2.1; 11.6 - 1.05 = 10.55 -> 10.6".
std::string soft_cap_line(const whs_index& index)
{
    // Half of an excess in tenths may need a second decimal, so the half and the difference stay
    // in hundredths until the last step: an excess of 21 tenths halves to 105 hundredths, and 1160
    // - 105 = 1055.
    const whs_capped& c = index.capped;
    std::string line = "Soft cap: " + tenths(index.table_value) + " - " + operand(index.low_index) +
                       " = " + tenths(c.above_low) + "; " + tenths(c.above_low) +
                       " - 3.0 = " + tenths(c.soft_excess) + "; " + tenths(index.table_value) +
                       " - " + operand(c.soft_half_hundredths, 100) + " = " +
                       signed_text(c.soft_hundredths, 100) + " -> " + tenths(c.soft_value);
    // A tiny excess can vanish in the rounding: 11.6 against a low of 8.5 is 0.1 over, and 11.6 -
    // 0.05 = 11.55 -> 11.6 again.
    return c.cap == whs_cap::none ? line + ", no change" : line;
}

void add_cap_lines(std::vector<std::string>& lines, const whs_index& index)
{
    const whs_capped& c = index.capped;
    if (c.soft_excess == 0) {   // not more than 3.0 above: the soft cap does not start
        lines.push_back("No cap: " + tenths(index.table_value) + " - " + operand(index.low_index) +
                        " = " + tenths(c.above_low) + ", not more than 3.0 above the low index");
        return;
    }
    lines.push_back(soft_cap_line(index));
    // The hard cap is measured on the soft-capped value, so its line follows that one. With a low
    // index of 6.5, a table value of 20.1 is softened to 14.8, still 8.3 above, and ends at 6.5 +
    // 5.0 = 11.5.
    if (c.cap == whs_cap::hard)
        lines.push_back("Hard cap: " + tenths(c.soft_value) + " - " + operand(index.low_index) +
                        " = " + tenths(c.soft_value - index.low_index) + ", more than 5.0: " +
                        tenths(index.low_index) + " + 5.0 = " + tenths(c.value));
}

}   // namespace

// The headings stand over the fixed widths in whs_record_line, so the two change together.
const char whs_record_heading[] = " # DATE      DIFF  ESR   NET";

std::string whs_record_line(int number, const whs_record_entry& entry, const golfer_rounds& golfer,
                            const std::vector<whs_round>& history)
{
    const std::string reduction = entry.reduction == 0 ? "" : "-" + tenths(entry.reduction);
    // entry.round indexes both the golfer's rounds and the history, so both must cover the same
    // rounds.
    const bool set_off = history[static_cast<size_t>(entry.round)].reduction_set_off > 0;
    return right_aligned(std::to_string(number), 2) + " " + date_text(golfer[entry.round].date) +
           " " + whs_value_text(entry.differential, 5) + " " + right_aligned(reduction, 4) + " " +
           whs_value_text(entry.reduced(), 5) + " " + (entry.counts ? "*" : " ") +
           (set_off ? "E" : " ");
}

// Call only when the index has a value. At most seven lines result, which just fill the
// computation screen's rows 16 to 22 above the result in row 23.
std::vector<std::string> whs_working_lines(const whs_index& index, const golfer_rounds& golfer)
{
    std::vector<std::string> lines = {counted_line(index), average_line(index),
                                      adjustment_line(index), low_index_line(index, golfer)};
    if (index.has_low)
        add_cap_lines(lines, index);
    // The limit comes last and starts from the value the caps left, and it is tested even when
    // there is no low index.
    if (index.limited)
        lines.push_back("Limit: " + tenths(index.capped.value) +
                        " is more than 54.0, the highest index: 54.0");
    return lines;
}

}   // namespace displays
