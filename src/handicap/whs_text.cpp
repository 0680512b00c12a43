// The WHS way of writing a value: a value below zero (a plus index) with a
// plus sign and no minus, one decimal, and "NH" for no index; right aligned
// in the width a screen's column gives.
#include "handicap/whs.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string right_aligned(std::string text, int width)
{
    const size_t wanted = static_cast<size_t>(std::max(width, 0));
    if (text.size() < wanted)
        text.insert(0, wanted - text.size(), ' ');
    return text;
}

}   // namespace

std::string whs_value_text(int32_t tenths, int width)
{
    return right_aligned((tenths < 0 ? "+" : "") + decimal_text(std::abs(tenths), 1), width);
}

std::string whs_index_text(const whs_index& index, int width)
{
    return index.has_index ? whs_value_text(index.value, width) : right_aligned("NH", width);
}
