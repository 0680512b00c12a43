// The full golfer file the benchmarks run on: 1985 made-up but typical
// rounds of a man, oldest first, in the program state. Each benchmark sets
// whatever else of the state its screen needs.
#pragma once

enum class round_dates {
    spread_over_1985_to_2026,   // a few a month, year by year
    weekly_from_1985,           // one every seven days from 1 March 1985
};

// Every seventh round a tournament (every round, and all of them this year,
// with all_tournaments_this_year), the first 300 without slope, every
// eleventh without rating; this year is 2026.
void make_full_golfer(round_dates dates, bool all_tournaments_this_year = false);
