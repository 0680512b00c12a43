// Timing of the handicap displays and the report on a full golfer file: the
// history report of 1985 rounds, the engine pass of one history page (20
// engine runs), and a whole redraw for one key of the history display and of
// the WHS index history.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "displays/classic_history_rows.h"
#include "displays/displays.h"
#include "full_golfer.h"
#include "platform/headless.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

// The full file, with the dates of the title line and the clock.
void make_full_file()
{
    make_full_golfer(round_dates::spread_over_1985_to_2026);
    program.today_text = "12/22/26";
    keyboard.clock_text = "10:30:00";
}

void history_report_of_a_full_file(benchmark::State& state)
{
    make_full_file();
    headless_backend keys;
    set_platform(&keys);
    char pattern[] = "/tmp/tarvik_bench_XXXXXX";
    const std::string directory = mkdtemp(pattern);
    program.report_path = directory + "/BENCH.TVX";
    for (auto _ : state) {
        keys.push_key('X');   // the key that closes the report's message
        displays::history_report();
    }
    std::remove(program.report_path.c_str());
    rmdir(directory.c_str());
    set_platform(nullptr);
}
BENCHMARK(history_report_of_a_full_file)->Unit(benchmark::kMillisecond);

// The engine pass of the page that the display shows first: the last 20
// rounds, each window scanning every round before it for tournaments.
void history_page_engine_pass(benchmark::State& state)
{
    make_full_file();
    for (auto _ : state) {
        const displays::classic_history_page page =
            displays::run_classic_history_page(program.round_count - 20);
        benchmark::DoNotOptimize(page.bottom.index);
    }
}
BENCHMARK(history_page_engine_pass)->Unit(benchmark::kMicrosecond);

// A display drawn once on entry and redrawn for each of 200 keys; the time
// per iteration divided by 201 is the time of one page.
void page_redraws(benchmark::State& state, int16_t (*display)())
{
    make_full_file();
    headless_backend keys;
    set_platform(&keys);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            keys.push_keys({key::up, key::down});
        keys.push_key(key::f10);
        benchmark::DoNotOptimize(display());
    }
    state.counters["per_page"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 201,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    set_platform(nullptr);
}

void history_display_redraws(benchmark::State& state)
{
    page_redraws(state, displays::history_display);
}
BENCHMARK(history_display_redraws)->Unit(benchmark::kMillisecond);

// The WHS index history makes its history once on entry; a key only lays out
// another page of it.
void whs_history_display_redraws(benchmark::State& state)
{
    page_redraws(state, displays::whs_history_display);
}
BENCHMARK(whs_history_display_redraws)->Unit(benchmark::kMillisecond);

}   // namespace
