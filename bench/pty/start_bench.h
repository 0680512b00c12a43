// The whole-program figures of the pseudo-terminal benchmark: the start to
// the first complete frame beside `less`, the peak memory beside a program
// that does nothing on the same libraries (and `less` and htop), and the end
// of the run (its time on silent, late and prompt terminals, and its bytes).
#pragma once

#include <string>

struct bench_files {
    std::string binary;   // the program
    std::string floor;    // the program that does nothing, linked as the program is
    std::string dir;      // the golfer file BENCH.TVG and the report beside it
    std::string report;   // the golfer's F5 report, `less`'s file
    std::string term;
};

void measure_start(const bench_files& files);
void measure_memory(const bench_files& files);
void measure_exit(const bench_files& files);
