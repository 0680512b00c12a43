// The program as the user feels it: the real binary with its terminal
// backend on a pseudo-terminal, keys struck one by one on a golfer file of
// 1985 rounds, and per key the CPU the process used, the bytes it sent and
// its write() calls; beside it the same for `less` paging a text file of
// the same number of lines, and the least any writer must send for the key
// (the changed cells plus the shortest cursor moves between them). First,
// the time from the start to the main menu on a terminal that answers the
// program's questions and on one that never does.
// Usage: tarvik_pty_bench PATH_TO_TARVIK [TERM]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

// One process on a pseudo-terminal of 80 x 25.
struct pty_process {
    pid_t pid = -1;
    int master = -1;
};

// `graphics` is TARVIK_GRAPHICS: "cells" asks the terminal nothing at start.
pty_process start_on_pty(const std::vector<std::string>& args, const std::string& dir,
                         const std::string& term, const char* graphics = "cells")
{
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pty_process process;
    process.pid = forkpty(&process.master, nullptr, nullptr, &size);
    if (process.pid < 0) {
        std::perror("forkpty");
        std::exit(1);
    }
    if (process.pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        setenv("TERM", term.c_str(), 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("LESSHISTFILE", "-", 1);
        setenv("TARVIK_GRAPHICS", graphics, 1);
        unsetenv("LESS");
        unsetenv("LC_ALL");
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return process;
}

// Reads what the process sends until it has been quiet for quiet_ms.
size_t drain(const pty_process& process, int quiet_ms, std::string* seen = nullptr)
{
    size_t total = 0;
    char buffer[65536];
    for (;;) {
        pollfd p{process.master, POLLIN, 0};
        if (poll(&p, 1, quiet_ms) <= 0)
            return total;
        const ssize_t n = read(process.master, buffer, sizeof buffer);
        if (n <= 0)
            return total;
        total += static_cast<size_t>(n);
        if (seen != nullptr)
            seen->append(buffer, static_cast<size_t>(n));
    }
}

long long read_field_of(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string key;
    long long value = 0;
    while (in >> key >> value) {
        if (key == name)
            return value;
    }
    return -1;
}

long long cpu_ns(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
}

long long write_calls(pid_t pid)
{
    return read_field_of("/proc/" + std::to_string(pid) + "/io", "syscw:");
}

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

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

figures run_keys(const pty_process& process, const bench_key_run& run)
{
    std::vector<figures> samples;
    for (int i = 0; i < run.count; ++i) {
        for (const bench_key& k : run.keys) {
            figures s = strike(process, k.sequence);
            if (run.measured)
                samples.push_back(s);
        }
    }
    return medians_of(samples);
}

void stop(pty_process& process)
{
    kill(process.pid, SIGTERM);
    drain(process, 100);
    int status = 0;
    waitpid(process.pid, &status, 0);
    close(process.master);
}

void print_row(const std::string& what, const figures& f, double floor_bytes,
               double lower_bytes = 0)
{
    std::printf("%-34s %9.0f %9.0f %9.1f", what.c_str(), f.cpu_us, f.bytes, f.writes);
    if (floor_bytes > 0)
        std::printf(" %9.0f %6.2f", floor_bytes, f.bytes / floor_bytes);
    if (lower_bytes > 0)
        std::printf(" %9.0f %6.2f", lower_bytes, f.bytes / lower_bytes);
    std::printf("\n");
}

void print_heading(const std::string& title)
{
    std::printf("\n%s\n%-34s %9s %9s %9s %9s %6s %9s %6s\n", title.c_str(), "key", "CPU us",
                "bytes", "writes", "floor B", "ratio", "bound B", "ratio");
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
    print_row("clock tick (idle)", per_tick, 0);
}

// Milliseconds from the start to the main menu, answering the device
// attributes (as a terminal without pixels does) or never.
double start_ms(const std::string& binary, const std::string& dir, const std::string& term,
                bool answers)
{
    const auto started = std::chrono::steady_clock::now();
    pty_process process = start_on_pty({binary, "BENCH"}, dir, term, "auto");
    std::string seen;
    bool answered = false;
    char buffer[65536];
    while (seen.find("MAIN MENU") == std::string::npos) {
        pollfd p{process.master, POLLIN, 0};
        const ssize_t n = poll(&p, 1, 3000) > 0 ? read(process.master, buffer, sizeof buffer) : 0;
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<size_t>(n));
        if (answers && !answered && seen.find("\033[c") != std::string::npos) {
            answered = write(process.master, "\033[?62;22c", 9) == 9;
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    stop(process);
    return ms;
}

void measure_start(const std::string& binary, const std::string& dir, const std::string& term)
{
    std::printf("\nstart to the main menu on %s (median of 7, ms)\n", term.c_str());
    for (bool answers : {true, false}) {
        std::vector<double> times;
        for (int i = 0; i < 7; ++i)
            times.push_back(start_ms(binary, dir, term, answers));
        std::printf("%-34s %9.1f\n",
                    answers ? "a terminal that answers" : "a terminal that never answers",
                    median(times));
    }
}

void run_tarvik(const std::string& binary, const std::string& dir, const std::string& term)
{
    pty_process process = start_on_pty({binary, "BENCH"}, dir, term);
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
    print_heading("TARVIK on " + term + " (medians per key)");
    size_t floor_at = 0;
    for (const bench_key_run& run : bench_session()) {
        const figures f = run_keys(process, run);
        const size_t keys = static_cast<size_t>(run.count) * run.keys.size();
        if (run.measured) {
            auto median_of_run = [&](const std::vector<double>& all) {
                return median(
                    std::vector<double>(all.begin() + static_cast<long>(floor_at),
                                        all.begin() + static_cast<long>(floor_at + keys)));
            };
            print_row(run.name, f, median_of_run(floors), median_of_run(bounds));
        }
        floor_at += keys;
        if (run.name == "idle")
            measure_ticks(process);
    }
    stop(process);
}

// `less` on a text file of as many lines as the golfer has rounds.
void run_less(const std::string& dir, const std::string& term)
{
    if (system("command -v less >/dev/null 2>&1") != 0) {
        std::printf("\nless is not installed: no figures beside it\n");
        return;
    }
    const std::string text_path = dir + "/ROUNDS.TXT";
    write_rounds_text(text_path);
    pty_process process = start_on_pty({"less", text_path}, dir, term);
    drain(process, 500);
    print_heading("less on a text file of " + std::to_string(bench_round_count) + " lines");
    for (const bench_key_run& run : less_session()) {
        const figures f = run_keys(process, run);
        if (run.measured)
            print_row(run.name, f, 0);
    }
    stop(process);
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_TARVIK [TERM]\n", argv[0]);
        return 2;
    }
    const std::string term = argc > 2 ? argv[2] : "xterm-256color";
    char* binary = realpath(argv[1], nullptr);
    if (binary == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    // TARVIK_BENCH_DIR keeps the golfer file and the text file for a look.
    const char* kept = std::getenv("TARVIK_BENCH_DIR");
    char pattern[] = "/tmp/tarvik-pty-bench.XXXXXX";
    const std::string dir = kept != nullptr ? kept : mkdtemp(pattern);
    write_bench_golfer(dir + "/BENCH.TVG");
    measure_start(binary, dir, term);
    run_tarvik(binary, dir, term);
    std::free(binary);
    run_less(dir, term);
    const std::string cleanup = "rm -rf '" + dir + "'";
    return kept != nullptr || system(cleanup.c_str()) == 0 ? 0 : 1;
}
