// The program as the user feels it: the real binary with its terminal
// backend on a pseudo-terminal, keys struck one by one on a golfer file of
// 1985 rounds, and per key the CPU the process used, the bytes it sent and
// its write() calls; beside it the same for `less` paging the golfer's
// history report, and the least any writer must send for the key (the
// changed cells plus the shortest cursor moves between them, and the
// least that addresses the changed cells at all). Before the keys, the
// start to the first complete frame beside `less`'s, the peak memory beside
// a program that does nothing on the same libraries, and the end of the run
// (the time from F10 at the main menu to the shell's screen on a terminal
// that never answers, one that answers late and one that answers at once,
// with whether the answer was left to the shell, and the bytes of it);
// after them the export beside sqlite3's import of the same CSV. The
// figures are printed for a look, never checked.
// Usage: tarvik_pty_bench PATH_TO_TARVIK [TERM]
// TARVIK_BENCH_PARTS=start,memory,exit,keys,export runs only those parts;
// TARVIK_BENCH_DIR keeps the golfer file and the report for a look.
#include <poll.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "command_bench.h"
#include "pty_process.h"
#include "start_bench.h"

namespace {

// The CPU, the bytes sent and the write() calls of one key, or their
// medians over a run.
struct figures {
    double cpu_us = 0, bytes = 0, writes = 0;
};

figures strike(const pty_process& process, const std::string& bytes)
{
    const long long cpu_before = cpu_ns(process.pid);
    const long long writes_before = write_calls(process.pid);
    if (write(process.master, bytes.data(), bytes.size()) < 0)
        std::perror("write");
    figures sample;
    sample.bytes = static_cast<double>(drain(process, 40));
    sample.cpu_us = static_cast<double>(cpu_ns(process.pid) - cpu_before) / 1000.0;
    sample.writes = static_cast<double>(write_calls(process.pid) - writes_before);
    return sample;
}

// The medians over the keys of a run (a clock tick that lands within a key
// adds to that one key only).
figures medians_of(const std::vector<figures>& samples)
{
    std::vector<double> cpu, bytes, writes;
    for (const figures& s : samples) {
        cpu.push_back(s.cpu_us);
        bytes.push_back(s.bytes);
        writes.push_back(s.writes);
    }
    return {median(cpu), median(bytes), median(writes)};
}

// The run's measured keys, and the share of them above `over_us` of CPU.
struct run_figures {
    figures medians;
    int over = 0, measured = 0;
};

run_figures run_keys(const pty_process& process, const bench_key_run& run, double over_us)
{
    std::vector<figures> samples;
    run_figures result;
    for (int i = 0; i < run.count; ++i) {
        for (size_t k = 0; k < run.keys.size(); ++k) {
            const figures s = strike(process, run.keys[k].sequence);
            if (run.measured && (!run.last_key_only || k + 1 == run.keys.size())) {
                samples.push_back(s);
                result.over += s.cpu_us > over_us;
            }
        }
    }
    result.medians = medians_of(samples);
    result.measured = static_cast<int>(samples.size());
    return result;
}

void print_row(const std::string& what, const figures& f, double floor_bytes = 0,
               double lower_bytes = 0, double least_bytes = 0)
{
    std::printf("%-36s %8.0f %8.0f %7.1f", what.c_str(), f.cpu_us, f.bytes, f.writes);
    for (double bytes : {floor_bytes, lower_bytes, least_bytes}) {
        if (bytes > 0)
            std::printf(" %8.0f %6.2f", bytes, f.bytes / bytes);
    }
    std::printf("\n");
}

void print_heading(const std::string& title)
{
    std::printf("\n%s\n%-36s %8s %8s %7s %8s %6s %8s %6s %8s %6s\n", title.c_str(), "key", "CPU us",
                "bytes", "writes", "floor B", "ratio", "bound B", "ratio", "least B", "ratio");
}

// The bytes of the next burst of output (up to two seconds away), read
// until it has been quiet for 50 ms.
size_t next_output(const pty_process& process)
{
    pollfd p{process.master, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0)
        return 0;
    return drain(process, 50);
}

// The clock's tick: the program left alone, measured from just after one
// tick to just after the fourth that follows.
void measure_ticks(const pty_process& process)
{
    drain(process, 300);
    next_output(process);
    const long long writes_before = write_calls(process.pid);
    const long long cpu_before = cpu_ns(process.pid);
    size_t bytes = 0;
    const int ticks = 4;
    for (int i = 0; i < ticks; ++i)
        bytes += next_output(process);
    const figures per_tick{static_cast<double>(cpu_ns(process.pid) - cpu_before) / 1000.0 / ticks,
                           static_cast<double>(bytes) / ticks,
                           static_cast<double>(write_calls(process.pid) - writes_before) / ticks};
    print_row("clock tick (idle)", per_tick);
}

double median_of_keys(const std::vector<double>& all, size_t from, size_t count)
{
    return median(std::vector<double>(all.begin() + static_cast<long>(from),
                                      all.begin() + static_cast<long>(from + count)));
}

void run_tarvik(const bench_files& files)
{
    pty_process process = start_on_pty({files.binary, "BENCH"}, files.dir, files.term);
    // The start may wait for the terminal's answers to its questions (the
    // size of a cell): up to a few seconds for the main menu.
    std::string start_text;
    for (int i = 0; i < 25 && start_text.find("MAIN MENU") == std::string::npos; ++i)
        drain(process, 200, &start_text);
    if (start_text.find("MAIN MENU") == std::string::npos)
        std::fprintf(stderr, "warning: the main menu did not show at start\n");
    drain(process, 300);
    const std::vector<double> floors = floor_bytes_of_session(false);
    const std::vector<double> bounds = floor_bytes_of_session(true);
    const std::vector<double> least = least_bytes_of_session();
    print_heading("TARVIK on " + files.term + " (medians per key)");
    size_t floor_at = 0;
    double f2_opening = 0;
    for (const bench_key_run& run : bench_session()) {
        const bool opening = run.last_key_only;
        const run_figures f = run_keys(process, run, 2 * f2_opening);
        const size_t keys = static_cast<size_t>(run.count) * run.keys.size();
        if (opening) {
            print_row(run.name, f.medians);
            if (f2_opening == 0) {
                f2_opening = f.medians.cpu_us;
            } else {
                std::printf("%-36s %8.2f x F2's first frame; %d of %d openings over twice F2's\n",
                            "", f.medians.cpu_us / f2_opening, f.over, f.measured);
            }
        } else if (run.measured) {
            print_row(run.name, f.medians, median_of_keys(floors, floor_at, keys),
                      median_of_keys(bounds, floor_at, keys),
                      median_of_keys(least, floor_at, keys));
        }
        floor_at += keys;
        if (run.name == "idle")
            measure_ticks(process);
    }
    stop(process);
}

// `less` on the golfer's history report.
void run_less(const bench_files& files)
{
    if (!installed("less")) {
        std::printf("\nless is not installed: no figures beside it\n");
        return;
    }
    pty_process process = start_on_pty({"less", files.report}, files.dir, files.term);
    drain(process, 500);
    print_heading("less on the golfer's history report (F5)");
    for (const bench_key_run& run : less_session()) {
        const run_figures f = run_keys(process, run, 0);
        if (run.measured)
            print_row(run.name, f.medians);
    }
    stop(process);
}

bool part_chosen(const char* part)
{
    const char* parts = std::getenv("TARVIK_BENCH_PARTS");
    return parts == nullptr || std::strstr(parts, part) != nullptr;
}

// The floor program is built beside this benchmark.
std::string floor_program()
{
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + "tarvik_memory_floor";
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_TARVIK [TERM]\n", argv[0]);
        return 2;
    }
    char* binary = realpath(argv[1], nullptr);
    if (binary == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    const char* kept = std::getenv("TARVIK_BENCH_DIR");
    char pattern[] = "/tmp/tarvik-pty-bench.XXXXXX";
    bench_files files;
    files.binary = binary;
    std::free(binary);
    files.floor = floor_program();
    files.dir = kept != nullptr ? kept : mkdtemp(pattern);
    files.term = argc > 2 ? argv[2] : "xterm-256color";
    write_bench_golfer(files.dir + "/BENCH.TVG");
    files.report = write_history_report(files.dir + "/BENCH");
    if (part_chosen("start"))
        measure_start(files);
    if (part_chosen("memory"))
        measure_memory(files);
    if (part_chosen("exit"))
        measure_exit(files);
    if (part_chosen("keys")) {
        run_tarvik(files);
        run_less(files);
    }
    if (part_chosen("export"))
        measure_export(files.binary, files.dir);
    const std::string cleanup = "rm -rf '" + files.dir + "'";
    return kept != nullptr || system(cleanup.c_str()) == 0 ? 0 : 1;
}
