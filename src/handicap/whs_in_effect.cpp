// The WHS index in effect on a day, whether or not a round was played on
// it: the one issued after the last round of an earlier day.
#include "handicap/whs.h"

int whs_last_round_before(const golfer_rounds& golfer, uint16_t date)
{
    for (int i = golfer.count - 1; i >= 0; --i) {
        const uint16_t played = golfer[i].date;
        if (played != 0 && played < date)
            return i;
    }
    return -1;
}

std::optional<int32_t> whs_index_in_effect_on(const std::vector<whs_round>& history,
                                              const golfer_rounds& golfer, uint16_t date)
{
    const int round = whs_last_round_before(golfer, date);
    if (round < 0)
        return std::nullopt;
    const whs_index& index = history[static_cast<size_t>(round)].index;
    if (!index.has_index)
        return std::nullopt;
    return index.value;
}
