// Timing of the course analyses on a full golfer file: each of the nine
// screens opened (all its rows worked out, the first page drawn) and left,
// and one scrolling key on the best rounds and the obstacle ratings.
#include <benchmark/benchmark.h>

#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "platform/headless.h"
#include "program/program.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

// 1985 rounds of a man, every one from tees of its own (the most rows the
// effect of the next course can have): 40 course names, yardages, ratings
// and slopes that vary round by round, some rounds without rating or slope.
void make_golfer_of_many_tees()
{
    reset_run_state();
    allocate_round_arrays();
    program.golfer_sex = 'M';
    program.this_year = 2026 - 1985;
    program.today_text = "12/22/26";
    program.round_count = program.max_rounds;
    for (int i = 0; i < program.round_count; ++i) {
        round_record& round = program.round_array[static_cast<size_t>(i)];
        round = blank_round();
        round.date = pack_date(1985 + i * 41 / program.round_count, 1 + i % 12, 1 + i % 28);
        round.course[0] = static_cast<char>('A' + i % 20);
        round.course[1] = static_cast<char>('A' + i / 20 % 2);
        round.yardage = static_cast<int16_t>(5600 + (i * 53) % 1300);
        round.adjusted_score = static_cast<uint8_t>(72 + (i * 17) % 31);
        round.rating = i % 13 == 0 ? 0 : static_cast<int16_t>(660 + (i * 11) % 90);
        round.slope = i % 17 == 0 ? 0 : static_cast<uint8_t>(95 + (i * 7) % 56);
        round.tournament = i % 9 == 0 ? 'T' : ' ';
    }
}

void open_screen(benchmark::State& state, int16_t (*screen)())
{
    make_golfer_of_many_tees();
    headless_backend keys;
    set_platform(&keys);
    for (auto _ : state) {
        keys.push_key(key::f10);
        screen();
    }
    set_platform(nullptr);
}

void open_effect_of_next_course(benchmark::State& s)
{
    open_screen(s, analyses::effect_of_next_course);
    s.counters["rows"] =
        static_cast<double>(analyses::next_course_rows(program.rounds_on_file()).rows.size());
}
BENCHMARK(open_effect_of_next_course)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, best_rounds, analyses::best_rounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, course_frequency, analyses::course_frequency)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, course_lengths, analyses::course_lengths)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, course_ratings, analyses::course_ratings)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, course_slopes, analyses::course_slopes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, course_difficulties, analyses::course_difficulties)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, obstacles_by_date, analyses::obstacle_ratings_by_date)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, obstacles_by_rating, analyses::obstacle_ratings_by_rating)
    ->Unit(benchmark::kMillisecond);

// The screen is opened once per iteration, then 1000 Down and Up keys each
// redraw its page; "per_key" is the time of one of them (the opening
// shares out over the keys).
void scrolling_keys(benchmark::State& state, int16_t (*screen)())
{
    make_golfer_of_many_tees();
    headless_backend keys;
    set_platform(&keys);
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i)
            keys.push_keys({key::down, key::up});
        keys.push_key(key::f10);
        screen();
    }
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    set_platform(nullptr);
}

BENCHMARK_CAPTURE(scrolling_keys, best_rounds, analyses::best_rounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrolling_keys, obstacles_by_rating, analyses::obstacle_ratings_by_rating)
    ->Unit(benchmark::kMillisecond);

}   // namespace
