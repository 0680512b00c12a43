// The courses and tees (F11) beside the handicap history display (F2), on
// the full golfer file of 1985 rounds with a table of 1,000 tees: the first
// frame of each (the screen opened and drawn, then F10) and one Down, as
// medians of runs taken in turn, one of each screen after the other, so
// that both meet the same state of the machine. The counters give the
// medians in microseconds and F11's over F2's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "displays/displays.h"
#include "full_golfer.h"
#include "platform/headless.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "tees/tees.h"

namespace {

constexpr int tee_count = 1000;
constexpr int downs = 200;

// 200 courses of five tees, each with its nines and its holes.
void make_table_of_tees()
{
    const char* const names[] = {"BLACK", "BLUE", "GOLD", "RED", "WHITE"};
    for (int k = 0; k < tee_count; ++k) {
        tee_record tee = blank_tee();
        char course[24];
        std::snprintf(course, sizeof course, "BENCH COURSE %03d", k / 5);
        std::copy(course, course + std::char_traits<char>::length(course), tee.course);
        tee.tee = names[k % 5];
        tee.gender = k % 5 == 3 ? 'F' : 'M';
        tee.eighteen = {72, 690 + k % 50, 113 + k % 30};
        tee.yardage = 6000 + k % 900;
        tee.front_nine = tee_rating{36, 345 + k % 20, 112 + k % 30};
        tee.back_nine = tee_rating{36, 345 + k % 25, 114 + k % 30};
        tee.hole_pars = hole_numbers{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4};
        tee.stroke_indexes =
            hole_numbers{7, 3, 15, 1, 11, 5, 17, 9, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14};
        put_tee(program.tees, tee);
    }
}

int16_t courses_and_tees_on_file()
{
    return tees::courses_and_tees(program.tees, program.rounds_on_file(),
                                  program.rounds_on_file_to_change());
}

// One run of a screen on `down_keys` Downs and F10, in microseconds.
double run_time(headless_backend& keys, const std::function<int16_t()>& screen, int down_keys)
{
    for (int i = 0; i < down_keys; ++i)
        keys.push_key(key::down);
    keys.push_key(key::f10);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(screen());
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each iteration runs F2 and F11 in turn, first frame only and with 200
// Downs; a Down costs the difference over 200.
void f11_beside_f2(benchmark::State& state, bool with_rounds)
{
    make_full_golfer(round_dates::spread_over_1985_to_2026);
    if (!with_rounds)
        program.round_count = 0;
    program.today_text = "12/22/26";
    keyboard.clock_text = "10:30:00";
    make_table_of_tees();
    headless_backend keys;
    set_platform(&keys);
    std::vector<double> f2_first, f11_first, f2_down, f11_down;
    for (auto _ : state) {
        if (with_rounds) {
            f2_first.push_back(run_time(keys, displays::history_display, 0));
            f2_down.push_back((run_time(keys, displays::history_display, downs) - f2_first.back()) /
                              downs);
        }
        f11_first.push_back(run_time(keys, courses_and_tees_on_file, 0));
        f11_down.push_back((run_time(keys, courses_and_tees_on_file, downs) - f11_first.back()) /
                           downs);
    }
    set_platform(nullptr);
    state.counters["F11_first_us"] = median(f11_first);
    state.counters["F11_down_us"] = median(f11_down);
    if (with_rounds) {
        state.counters["F2_first_us"] = median(f2_first);
        state.counters["F2_down_us"] = median(f2_down);
        state.counters["first_F11_over_F2"] = median(f11_first) / median(f2_first);
        state.counters["down_F11_over_F2"] = median(f11_down) / median(f2_down);
    }
}

// 1985 rounds (the present WHS index worked out from all of them) and
// 1,000 tees; and the tees alone, with no rounds and so no index.
BENCHMARK_CAPTURE(f11_beside_f2, with_1985_rounds, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(101);
BENCHMARK_CAPTURE(f11_beside_f2, with_no_rounds, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(101);

}   // namespace
