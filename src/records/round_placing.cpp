// Placing a new round by its date (see round_placing.h). Each new round is
// placed among the rounds placed before it, which keeps the new rounds of one
// place in date order and those of one date in their own order.
#include "records/round_placing.h"

#include <algorithm>
#include <cassert>

namespace {

// The position a round dated `date` takes among `count` rounds.
int place_of_date(const round_record* rounds, int count, uint16_t date)
{
    for (int i = count; i > 0; --i) {
        const uint16_t on_file = rounds[i - 1].date;
        if (on_file != 0 && on_file <= date)
            return i;
    }
    return 0;
}

}   // namespace

int place_new_round(rounds_to_change rounds, const round_record& round)
{
    assert(rounds.count < rounds.capacity);
    const int at = place_of_date(rounds.rounds, rounds.count, round.date);
    std::copy_backward(rounds.rounds + at, rounds.rounds + rounds.count,
                       rounds.rounds + rounds.count + 1);
    rounds.rounds[at] = round;
    ++rounds.count;
    rounds.changed = true;
    return at;
}
