// Start-up to the first drawn main menu, one drawing of the main menu, and
// the end-of-run save, with the largest golfer file (1985 rounds).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "menu/main_menu.h"
#include "platform/headless.h"
#include "program/program.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/program_state.h"
#include "records/safe_save.h"
#include "screen/screen.h"

namespace {

// Fills the program state with max_rounds_capacity rounds, then writes its image into dir, which
// must already exist. The rounds stay in memory afterwards, and the menu and save benchmarks work
// on them without loading the file.
std::string make_largest_golfer(const std::string& dir)
{
    reset_run_state();
    allocate_round_arrays();
    std::memcpy(program.golfer_name, "BENCH GOLFER           ", 23);
    program.golfer_sex = 'M';
    for (int i = 0; i < max_rounds_capacity; ++i) {
        round_record round = blank_round();
        // Fifty rounds share a year, so with 1985 rounds the last (i = 1984) is dated 25 May 2026.
        round.date = pack_date(1987 + i / 50, 1 + (i / 4) % 12, 1 + i % 28);
        std::memcpy(round.course, "BENCH COURSE", 12);
        round.yardage = static_cast<int16_t>(6000 + i % 700);
        round.adjusted_score = static_cast<uint8_t>(75 + i % 20);
        round.raw_score = static_cast<uint8_t>(78 + i % 20);
        round.rating = static_cast<int16_t>(690 + i % 40);
        round.slope = static_cast<uint8_t>(110 + i % 30);
        round.tournament = i % 9 == 0 ? 'T' : ' ';
        program.round_array[static_cast<size_t>(i)] = round;
    }
    program.round_count = max_rounds_capacity;
    const std::string path = dir + "/BENCH.TVG";
    // The temporary stream is destroyed at the end of this statement, so the file is closed before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << golfer_file_image();
    return path;
}

void start_up_to_first_menu(benchmark::State& state)
{
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/tarvik-bench.XXXXXX";
    const std::string dir = mkdtemp(pattern);
    make_largest_golfer(dir);
    std::string argument = dir + "/bench";
    char* argv[] = {const_cast<char*>("tarvik"), argument.data()};
    headless_backend keys;
    set_platform(&keys);
    for (auto _ : state) {
        // Drops the rounds left by the setup or the previous iteration, so that each start-up
        // begins from the same state.
        reset_run_state();
        start_up(2, argv);
        // Queued before the menu opens, as nothing else supplies keys; each iteration uses up its
        // own F10.
        keys.push_key(key::f10);
        menu::main_menu();
        benchmark::DoNotOptimize(screen.cells[0]);
    }
    // The backend is a local object, so the platform must let go of it before the function
    // returns.
    set_platform(nullptr);
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(start_up_to_first_menu)->Unit(benchmark::kMillisecond);

void main_menu_drawing(benchmark::State& state)
{
    char pattern[] = "/tmp/tarvik-bench.XXXXXX";
    const std::string dir = mkdtemp(pattern);
    make_largest_golfer(dir);
    // Done once outside the loop, so the figure holds only the menu's drawing and its one key.
    build_file_names(dir + "/bench");
    headless_backend keys;
    set_platform(&keys);
    for (auto _ : state) {
        keys.push_key(key::f10);
        menu::main_menu();
        benchmark::DoNotOptimize(screen.cells[0]);
    }
    set_platform(nullptr);
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(main_menu_drawing)->Unit(benchmark::kMicrosecond);

void save_at_end_of_run(benchmark::State& state)
{
    char pattern[] = "/tmp/tarvik-bench.XXXXXX";
    const std::string dir = mkdtemp(pattern);
    make_largest_golfer(dir);
    build_file_names(dir + "/bench");
    // The lock is taken before the timed loop and held across all the saves. If it fails,
    // SkipWithError keeps the loop body from running, but the clean-up below still does.
    if (lock_golfer(program.golfer_path).result != lock_result::taken)
        state.SkipWithError("the golfer's lock cannot be taken");
    for (auto _ : state)
        benchmark::DoNotOptimize(save_golfer_file_of_run().written);
    release_golfer_lock();
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(save_at_end_of_run)->Unit(benchmark::kMillisecond);

}   // namespace
