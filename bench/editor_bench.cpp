// Timing of the round editor per key on a full golfer file of 1985 rounds:
// long key scripts run through the headless backend, one the mix of a
// golfer's work (paging, scrolling, typing, rows left and checked, course
// searches) and one of nothing but scrolling by one round, which redraws
// the list and runs the date order check on every key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/round_editor.h"
#include "platform/headless.h"
#include "program/program.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

// A full file of rounds in date order, changed already in this run, so that
// every page change runs the date order check.
void make_full_file(headless_backend& backend)
{
    reset_run_state();
    set_platform(&backend);
    allocate_round_arrays();
    set_dates_of_today(2026, 12, 22);
    build_file_names("SMITH");
    program.golfer_sex = 'M';
    program.round_count = program.max_rounds;
    for (int i = 0; i < program.round_count; ++i) {
        round_record round = blank_round();
        round.date = pack_date(1990 + i / 300, 1 + i / 25 % 12, 1 + i % 25);
        const std::string name = "COURSE " + std::to_string(i % 40);
        name.copy(round.course, name.size());
        round.yardage = static_cast<int16_t>(6000 + i % 700);
        round.adjusted_score = static_cast<uint8_t>(80 + i % 15);
        round.rating = static_cast<int16_t>(690 + i % 50);
        round.slope = static_cast<uint8_t>(110 + i % 30);
        program.round_array[static_cast<size_t>(i)] = round;
    }
    program.golfer_modified = true;
}

void push(std::vector<int16_t>& script, int16_t code, int times = 1)
{
    script.insert(script.end(), static_cast<size_t>(times), code);
}

void push_text(std::vector<int16_t>& script, const std::string& text)
{
    for (char c : text)
        script.push_back(static_cast<int16_t>(c));
}

// One round of a golfer's work: through the file by pages, up by rounds,
// a course name changed and its row left, a course found and the next
// older ones, one search that finds nothing, and the last round dated
// yesterday, then today, and left (which keeps the date order).
void add_work_cycle(std::vector<int16_t>& script)
{
    push(script, key::home);
    push(script, key::pgdn, 30);
    push(script, key::end);
    push(script, key::up, 40);
    push(script, key::tab, 3);
    push_text(script, "NEW NAME");
    push(script, key::enter);
    push(script, key::alt_f5);
    push_text(script, "COURSE 7");
    push(script, key::enter);
    push(script, key::alt_f6, 5);
    push(script, key::alt_f5);
    push_text(script, "NOWHERE");
    push(script, key::enter);
    push(script, key::down, 30);
    push(script, key::right, 12);
    push(script, key::left, 12);
    push(script, key::end);
    push(script, key::alt_f7);
    push(script, key::alt_f8);
    push(script, key::enter);
}

std::vector<int16_t> work_script()
{
    std::vector<int16_t> script;
    for (int n = 0; n < 20; ++n)
        add_work_cycle(script);
    return script;
}

// Down from the top of the file to its end and Up back: every key past the
// page's edge scrolls the list by one round.
std::vector<int16_t> scrolling_script()
{
    std::vector<int16_t> script;
    push(script, key::home);
    push(script, key::down, max_rounds_capacity);
    push(script, key::up, max_rounds_capacity);
    return script;
}

void run_editor_on(benchmark::State& state, const std::vector<int16_t>& script)
{
    headless_backend backend;
    for (auto _ : state) {
        state.PauseTiming();
        backend.beeps = 0;
        make_full_file(backend);
        for (int16_t code : script)
            backend.push_key(code);
        state.ResumeTiming();
        try {
            editor::round_editor(program.rounds_on_file_to_change());
        } catch (const key_script_ended&) {
        }
    }
    set_platform(nullptr);
    state.counters["beeps"] = backend.beeps;   // one per search that finds nothing
    const auto keys = static_cast<double>(script.size());
    state.counters["keys"] = keys;
    state.counters["per_key"] = benchmark::Counter(
        keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_editor_work_keys(benchmark::State& state)
{
    run_editor_on(state, work_script());
}
BENCHMARK(BM_editor_work_keys)->Unit(benchmark::kMillisecond);

void BM_editor_scrolling_keys(benchmark::State& state)
{
    run_editor_on(state, scrolling_script());
}
BENCHMARK(BM_editor_scrolling_keys)->Unit(benchmark::kMillisecond);

}   // namespace
