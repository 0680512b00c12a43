// Timing of the handicap engine: one call on the present 20-round window,
// and the pass over a full golfer file that the playing history graph makes
// (one call per round). The golfer's rounds are made up but typical.
#include <benchmark/benchmark.h>

#include "full_golfer.h"
#include "handicap/handicap.h"
#include "records/program_state.h"

namespace {

// The main menu's call: the last 20 rounds of a file of `state.range(0)`
// rounds, the window made once (where this year's rounds start is part of
// it); and the making of that window apart.
void handicap_present_window(benchmark::State& state)
{
    make_full_golfer(round_dates::spread_over_1985_to_2026);
    program.round_count = static_cast<int16_t>(state.range(0));
    const handicap_window window = present_window(program.rounds_on_file());
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute_handicap(window).index);
    }
}
BENCHMARK(handicap_present_window)->Arg(20)->Arg(max_rounds_capacity);

void handicap_present_window_made(benchmark::State& state)
{
    make_full_golfer(round_dates::spread_over_1985_to_2026);
    for (auto _ : state) {
        benchmark::DoNotOptimize(present_window(program.rounds_on_file()).this_year_from);
    }
}
BENCHMARK(handicap_present_window_made);

// One call per round, as the history report and the playing history graph
// make them, with what the windows share worked out once per pass.
void history_pass(benchmark::State& state, bool all_tournaments_this_year)
{
    make_full_golfer(round_dates::spread_over_1985_to_2026, all_tournaments_this_year);
    const golfer_rounds golfer = program.rounds_on_file();
    for (auto _ : state) {
        const round_digest digest = digest_rounds(golfer, true);
        for (int i = 0; i < golfer.count; ++i) {
            benchmark::DoNotOptimize(compute_handicap(window_ending_at(golfer, i, &digest)).index);
        }
    }
}

void handicap_history_pass(benchmark::State& state)
{
    history_pass(state, false);
}
BENCHMARK(handicap_history_pass)->Unit(benchmark::kMillisecond);

// The worst file for the tournament scan: every round an eligible tournament.
void handicap_history_pass_all_tournaments(benchmark::State& state)
{
    history_pass(state, true);
}
BENCHMARK(handicap_history_pass_all_tournaments)->Unit(benchmark::kMillisecond);

}   // namespace
