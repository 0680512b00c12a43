// The golfer's rounds as the engine and the screens read them: the rounds in
// file order with what the rules need beside them (the sex and this year).
// A plain view; it owns nothing and is as valid as the array it points into.
#pragma once

#include <cassert>

#include "records/round_record.h"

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

struct program_state;
// The rounds on file in the shared program state, with its sex and this year.
golfer_rounds rounds_of(const program_state& state);
