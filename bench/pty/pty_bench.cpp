// The program as the user feels it: the real binary with its terminal
// backend on a pseudo-terminal, keys struck one by one on a golfer file of
// 1985 rounds, and per key the CPU the process used, the bytes it sent and
// its write() calls; beside it the same for `less` paging a text file of
// the same number of lines, and the least any writer must send for the key
// (the changed cells plus the shortest cursor moves between them). First,
// the time from the start to the main menu on a terminal that answers the
// program's questions and on one that never does, and the time from F10 at
// the main menu to the shell's screen on a terminal that never answers, one
// that answers late and one that answers at once, with whether the answer
// was left to the shell.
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

using bench_clock = std::chrono::steady_clock;

double ms_between(bench_clock::time_point from, bench_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// How the terminal answers and when F10 is struck: the answer to the device
// attributes `answer_ms` after the questions went out (never when -1), F10
// `f10_ms` after the main menu showed.
struct exit_case {
    const char* name;
    long answer_ms;
    long f10_ms;
};

// What one ending showed: the milliseconds from F10 to the end of the full
// screen (the shell's screen back), and what the terminal still had for the
// shell once the program had ended (the answer, when it came too late).
struct exit_seen {
    double ms = -1;
    std::string left_for_shell;
};

// The program under a shell that, once it has ended, reads whatever the
// terminal still holds for it, as a shell's next prompt would.
exit_seen exit_once(const std::string& binary, const std::string& dir, const std::string& term,
                    const exit_case& c)
{
    const std::string after = "\"$0\" BENCH; stty -icanon -echo min 0 time 3; printf 'SHELL<'; "
                              "cat -v; printf '>'";
    pty_process process = start_on_pty({"/bin/sh", "-c", after, binary}, dir, term, "auto");
    std::string seen;
    bench_clock::time_point asked{}, menu{}, struck{};
    bool answered = c.answer_ms < 0, f10_sent = false;
    exit_seen result;
    char buffer[65536];
    for (;;) {
        const auto now = bench_clock::now();
        double wait = 3000;
        if (asked != bench_clock::time_point{} && !answered)
            wait = std::min(wait, static_cast<double>(c.answer_ms) - ms_between(asked, now));
        if (menu != bench_clock::time_point{} && !f10_sent)
            wait = std::min(wait, static_cast<double>(c.f10_ms) - ms_between(menu, now));
        pollfd p{process.master, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::max(0.0, wait)));
        const auto at = bench_clock::now();
        if (ready > 0) {
            const ssize_t n = read(process.master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            seen.append(buffer, static_cast<size_t>(n));
        } else if (wait >= 3000) {
            break;   // nothing for three seconds: the run is stuck
        }
        if (asked == bench_clock::time_point{} && seen.find("\033[c") != std::string::npos)
            asked = at;
        if (menu == bench_clock::time_point{} && seen.find("MAIN MENU") != std::string::npos)
            menu = at;
        if (!answered && asked != bench_clock::time_point{} &&
            ms_between(asked, at) >= static_cast<double>(c.answer_ms))
            answered = write(process.master, "\033[?62;22c", 9) == 9;
        if (!f10_sent && menu != bench_clock::time_point{} &&
            ms_between(menu, at) >= static_cast<double>(c.f10_ms)) {
            f10_sent = write(process.master, "\033[21~", 5) == 5;
            struck = at;
        }
        if (f10_sent && result.ms < 0 && seen.find("\033[?1049l") != std::string::npos)
            result.ms = ms_between(struck, at);
        const size_t shell = seen.find("SHELL<");
        const size_t end = shell == std::string::npos ? shell : seen.find('>', shell);
        if (end != std::string::npos) {
            result.left_for_shell = seen.substr(shell + 6, end - shell - 6);
            break;
        }
    }
    stop(process);
    return result;
}

void measure_exit(const std::string& binary, const std::string& dir, const std::string& term)
{
    const exit_case cases[] = {
        {"never answers, F10 after a second", -1, 1000},
        {"never answers, F10 at once", -1, 0},
        {"answers after 300 ms, F10 at once", 300, 0},
        {"answers at once, F10 at once", 0, 0},
    };
    std::printf("\nF10 at the main menu to the shell's screen on %s (median of 5, ms)\n",
                term.c_str());
    std::printf("%-40s %9s  %s\n", "the terminal", "ms", "answers left in the shell");
    for (const exit_case& c : cases) {
        std::vector<double> times;
        int leaks = 0;
        std::string leaked;
        for (int i = 0; i < 5; ++i) {
            const exit_seen seen = exit_once(binary, dir, term, c);
            times.push_back(seen.ms);
            if (!seen.left_for_shell.empty()) {
                ++leaks;
                leaked = seen.left_for_shell;
            }
        }
        std::printf("%-40s %9.1f  %d of 5%s%s\n", c.name, median(times), leaks,
                    leaks > 0 ? ": " : "", leaked.c_str());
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
    measure_exit(binary, dir, term);
    run_tarvik(binary, dir, term);
    std::free(binary);
    run_less(dir, term);
    const std::string cleanup = "rm -rf '" + dir + "'";
    return kept != nullptr || system(cleanup.c_str()) == 0 ? 0 : 1;
}
