// Placing new rounds by their dates (see round_placing.h). Each new round is
// placed among the rounds placed before it, which keeps the new rounds of one
// place in date order and those of one date in their own order.
#include "records/round_placing.h"

int place_of_date(const round_record* rounds, int count, uint16_t date)
{
    for (int i = count; i > 0; --i) {
        const uint16_t on_file = rounds[i - 1].date;
        if (on_file != 0 && on_file <= date)
            return i;
    }
    return 0;
}

void place_new_rounds(std::vector<round_record>& rounds, const std::vector<round_record>& added)
{
    rounds.reserve(rounds.size() + added.size());
    for (const round_record& round : added) {
        const int at = place_of_date(rounds.data(), static_cast<int>(rounds.size()), round.date);
        rounds.insert(rounds.begin() + at, round);
    }
}
