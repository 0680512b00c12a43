// The benchmarks' full golfer file (see full_golfer.h).
#include "full_golfer.h"

#include "program/program.h"
#include "records/date_arithmetic.h"
#include "records/program_state.h"

// Resets the run state, then works out every round from its number alone, with no random source,
// so equal arguments give equal rounds from run to run. Callers set their own fields, such as the
// title date or a smaller round count, after this call because of that reset.
void make_full_golfer(round_dates dates, bool all_tournaments_this_year)
{
    reset_run_state();
    allocate_round_arrays();
    program.golfer_sex = 'M';
    program.this_year = 2026 - 1985;
    program.round_count = program.max_rounds;
    uint16_t weekly = pack_date(1985, 3, 1);
    for (int i = 0; i < program.round_count; ++i, weekly = add_days(weekly, 7)) {
        round_record& round = program.round_array[static_cast<size_t>(i)];
        // The flag wins over `dates`: all rounds then fall in 2026, whichever spread was asked
        // for.
        if (all_tournaments_this_year)
            round.date = pack_date(2026, 1 + i % 12, 1 + i % 28);
        else if (dates == round_dates::weekly_from_1985)
            round.date = weekly;
        else
            round.date = pack_date(1985 + i * 42 / program.round_count, 1 + i % 12, 1 + i % 28);
        for (char& c : round.course)
            c = ' ';
        round.course[0] = static_cast<char>('A' + i % 26);
        round.yardage = static_cast<int16_t>(5800 + (i * 37) % 900);
        round.adjusted_score = static_cast<uint8_t>(75 + (i * 13) % 26);
        round.raw_score = static_cast<uint8_t>(round.adjusted_score + i % 4);
        // A 0 stands for a missing rating, as it does for a missing slope below.
        round.rating = i % 11 == 0 ? 0 : static_cast<int16_t>(680 + (i * 7) % 60);
        round.slope = i < 300 ? 0 : static_cast<uint8_t>(113 + (i * 5) % 28);
        round.tournament = all_tournaments_this_year || i % 7 == 0 ? 'T' : ' ';
    }
}
