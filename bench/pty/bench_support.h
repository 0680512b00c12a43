// What the pseudo-terminal benchmark strikes and on what: the golfer file of
// 1985 rounds, the text file beside it for `less`, the key runs, and the
// least any writer must send for each key of the program's run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int bench_round_count = 1985;

struct bench_key {
    int16_t code;           // the program's key code
    std::string sequence;   // what an xterm-like terminal sends for it
};

// A run of keys struck `count` times in turn; only measured runs are shown,
// and of them only the last key of each turn where `last_key_only` (the
// opening of a screen, after the key that leaves the one before).
struct bench_key_run {
    std::string name;
    std::vector<bench_key> keys;
    int count;
    bool measured;
    bool last_key_only = false;
};

void write_bench_golfer(const std::string& path);
// The golfer's history report (F5) as the program writes it, beside the
// golfer file `golfer` (a path without its .TVG); returns the report's path.
std::string write_history_report(const std::string& golfer);

std::vector<bench_key_run> bench_session();
std::vector<bench_key_run> less_session();

// Per key of bench_session(), in order: the bytes of the changed cells plus
// the shortest cursor moves between them, colours not counted. A move may
// write unchanged cells again where they need no change of colour, or, with
// `any_colour`, whatever their colours (a bound below what any writer can
// reach).
std::vector<double> floor_bytes_of_session(bool any_colour);
// Per key of bench_session(), in order: the least that addresses the changed
// cells, colours not counted: their characters' bytes, 2 bytes a changed
// row, and for each gap of a row (before its first changed cell or between
// two) the cheaper of a 3-byte move or the gap's cells written again.
std::vector<double> least_bytes_of_session();
