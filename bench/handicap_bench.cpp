// Timing of the handicap engine: one call on the present 20-round window,
// and the pass over a full golfer file that the playing history graph makes
// (one call per round). The golfer's rounds are made up but typical.
#include <benchmark/benchmark.h>

#include "handicap/handicap.h"
#include "records/program_state.h"

namespace {

// A full file of a man's rounds from 1985 to 2026, oldest first: every
// seventh a tournament, the early ones without slope, some without rating.
void make_full_file(bool all_tournaments_this_year)
{
    program = program_state{};
    allocate_round_arrays();
    program.golfer_sex = 'M';
    program.this_year = 2026 - 1985;
    program.round_count = program.max_rounds;
    for (int i = 0; i < program.round_count; ++i) {
        round_record& round = program.round_array[static_cast<size_t>(i)];
        const int year = all_tournaments_this_year ? 2026 : 1985 + i * 42 / program.round_count;
        round.date = pack_date(year, 1 + i % 12, 1 + i % 28);
        round.yardage = static_cast<int16_t>(5800 + (i * 37) % 900);
        round.adjusted_score = static_cast<uint8_t>(75 + (i * 13) % 26);
        round.raw_score = static_cast<uint8_t>(round.adjusted_score + i % 4);
        round.rating = i % 11 == 0 ? 0 : static_cast<int16_t>(680 + (i * 7) % 60);
        round.slope = i < 300 ? 0 : static_cast<uint8_t>(113 + (i * 5) % 28);
        round.tournament = all_tournaments_this_year || i % 7 == 0 ? 'T' : ' ';
    }
}

// The main menu's call: the last 20 rounds of a file of `state.range(0)`
// rounds, the window made once (where this year's rounds start is part of
// it); and the making of that window apart.
void handicap_present_window(benchmark::State& state)
{
    make_full_file(false);
    program.round_count = static_cast<int16_t>(state.range(0));
    const handicap_window window = present_window(program);
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute_handicap(window).index);
    }
}
BENCHMARK(handicap_present_window)->Arg(20)->Arg(max_rounds_capacity);

void handicap_present_window_made(benchmark::State& state)
{
    make_full_file(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(present_window(program).this_year_from);
    }
}
BENCHMARK(handicap_present_window_made);

// One call per round, as the history report and the playing history graph
// make them, with what the windows share worked out once per pass.
void history_pass(benchmark::State& state, bool all_tournaments_this_year)
{
    make_full_file(all_tournaments_this_year);
    for (auto _ : state) {
        const round_digest digest = digest_rounds(program, true);
        for (int i = 0; i < program.round_count; ++i) {
            benchmark::DoNotOptimize(compute_handicap(window_ending_at(program, i, &digest)).index);
        }
    }
}

void handicap_history_pass(benchmark::State& state) { history_pass(state, false); }
BENCHMARK(handicap_history_pass)->Unit(benchmark::kMillisecond);

// The worst file for the tournament scan: every round an eligible tournament.
void handicap_history_pass_all_tournaments(benchmark::State& state) { history_pass(state, true); }
BENCHMARK(handicap_history_pass_all_tournaments)->Unit(benchmark::kMillisecond);

}  // namespace
