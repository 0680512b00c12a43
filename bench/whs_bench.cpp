// Timing of the WHS index history: the whole pass over a full golfer file of
// 1985 rounds, as the WHS index history list makes it when it opens. The
// rounds are made up but typical; the spread dates are not in date order
// within a year, the weekly ones are.
#include <benchmark/benchmark.h>

#include "full_golfer.h"
#include "handicap/whs.h"
#include "records/program_state.h"

namespace {

void history_pass(benchmark::State& state, round_dates dates)
{
    make_full_golfer(dates);
    const golfer_rounds golfer = program.rounds_on_file();
    for (auto _ : state) {
        benchmark::DoNotOptimize(whs_history(golfer).back().index.value);
    }
}

void whs_history_spread_dates(benchmark::State& state)
{
    history_pass(state, round_dates::spread_over_1985_to_2026);
}
BENCHMARK(whs_history_spread_dates)->Unit(benchmark::kMillisecond);

void whs_history_weekly_dates(benchmark::State& state)
{
    history_pass(state, round_dates::weekly_from_1985);
}
BENCHMARK(whs_history_weekly_dates)->Unit(benchmark::kMillisecond);

}   // namespace
