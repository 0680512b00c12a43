// The golfer's rounds as the records hand them out: the plain view that the
// engine and the screens read (the rounds in file order with what the rules
// need beside them, the sex and this year), and the rounds that the one
// screen that changes them is handed. Both own nothing.
#pragma once

#include <cassert>
#include <cstdint>

#include "records/round_record.h"

// Valid until the rounds change.
struct golfer_rounds {
    const round_record* rounds = nullptr;
    int count = 0;
    char sex = ' ';      // 'M' men, anything else women
    int this_year = 0;   // year field of today

    const round_record& operator[](int i) const
    {
        assert(i >= 0 && i < count);
        return rounds[i];
    }
};

// The rounds to change: the first `count` of the `capacity` places of
// `rounds`, in file order, and the mark that the golfer changed, set by each
// change that is kept (a row stored, a round removed or placed). It refers to
// where the rounds are kept, so a change made through it is made there at once.
struct rounds_to_change {
    round_record* rounds;
    int16_t& count;
    int16_t capacity;
    bool& changed;

    round_record& operator[](int i) const
    {
        assert(i >= 0 && i < capacity);
        return rounds[i];
    }
};
