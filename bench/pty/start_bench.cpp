// The start, the memory and the end of the run on a pseudo-terminal (see
// start_bench.h). Each measure runs the program and its anchor in turn
// (A B A B ...), so that a machine that slows down meanwhile slows both,
// and gives the median of the runs with their spread.
#include "start_bench.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "pty_process.h"

namespace {

using bench_clock = std::chrono::steady_clock;

double ms_between(bench_clock::time_point from, bench_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

constexpr int start_runs = 11;

// What the first frame cost: the milliseconds from the start to its last
// byte, the CPU the process used by then, and its bytes.
struct first_frame {
    double wall_ms = 0, cpu_ms = 0, bytes = 0;
};

// The first frame is complete once `marker` has come (any output when it is
// empty) and the output has been quiet for 30 ms. A terminal that answers
// answers the device attributes as a terminal without pixels does.
first_frame first_frame_of(const std::vector<std::string>& args, const bench_files& files,
                           bool answers, const std::string& marker)
{
    const auto started = bench_clock::now();
    pty_process process = start_on_pty(args, files.dir, files.term, "auto");
    std::string seen;
    bool answered = false;
    auto last = started;
    char buffer[65536];
    for (;;) {
        const bool complete = !seen.empty() && seen.find(marker) != std::string::npos;
        pollfd p{process.master, POLLIN, 0};
        if (poll(&p, 1, complete ? 30 : 3000) <= 0)
            break;
        const ssize_t n = read(process.master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        last = bench_clock::now();
        seen.append(buffer, static_cast<size_t>(n));
        if (answers && !answered && seen.find("\033[c") != std::string::npos)
            answered = write(process.master, "\033[?62;22c", 9) == 9;
    }
    first_frame frame{ms_between(started, last), static_cast<double>(cpu_ns(process.pid)) / 1e6,
                      static_cast<double>(seen.size())};
    stop(process);
    return frame;
}

void print_start_row(const char* what, const std::vector<first_frame>& runs,
                     const std::vector<first_frame>& anchor)
{
    std::vector<double> wall, cpu, bytes, wall_ratio, cpu_ratio;
    for (size_t i = 0; i < runs.size(); ++i) {
        wall.push_back(runs[i].wall_ms);
        cpu.push_back(runs[i].cpu_ms);
        bytes.push_back(runs[i].bytes);
        if (!anchor.empty()) {
            wall_ratio.push_back(runs[i].wall_ms / anchor[i].wall_ms);
            cpu_ratio.push_back(runs[i].cpu_ms / anchor[i].cpu_ms);
        }
    }
    std::printf("%-30s %-18s %-18s %6.0f", what, spread_text(spread_of(wall)).c_str(),
                spread_text(spread_of(cpu)).c_str(), median(bytes));
    if (!anchor.empty())
        std::printf("  %-17s %s", spread_text(spread_of(wall_ratio), 2).c_str(),
                    spread_text(spread_of(cpu_ratio), 2).c_str());
    std::printf("\n");
}

}   // namespace

// The start to the main menu's complete frame, on a terminal that answers
// the program's questions and on one that never does, beside `less` on the
// golfer's report (which asks the terminal nothing).
void measure_start(const bench_files& files)
{
    const bool with_less = installed("less");
    std::printf("\nstart to the first complete frame on %s (median (least-most) of %d runs, "
                "each beside less's)\n",
                files.term.c_str(), start_runs);
    std::printf("%-30s %-18s %-18s %6s  %-17s %s\n", "", "wall ms", "CPU ms", "bytes",
                "wall / less", "CPU / less");
    std::vector<first_frame> less_runs;
    for (bool answers : {true, false}) {
        std::vector<first_frame> runs, anchor;
        for (int i = 0; i < start_runs; ++i) {
            runs.push_back(first_frame_of({files.binary, "BENCH"}, files, answers, "MAIN MENU"));
            if (with_less)
                anchor.push_back(first_frame_of({"less", files.report}, files, answers, ""));
        }
        print_start_row(answers ? "a terminal that answers" : "a terminal that never answers", runs,
                        anchor);
        less_runs.insert(less_runs.end(), anchor.begin(), anchor.end());
    }
    if (with_less)
        print_start_row("less on the F5 report", less_runs, {});
    else
        std::printf("less is not installed: the figures above stand alone\n");
}

namespace {

constexpr int memory_runs = 5;

// The peak memory of TARVIK at the main menu, then after F2 and after F4
// (which draws its graph in character cells), in kB.
std::vector<double> tarvik_peaks(const bench_files& files)
{
    pty_process process = start_on_pty({files.binary, "BENCH"}, files.dir, files.term);
    std::string seen;
    for (int i = 0; i < 25 && seen.find("MAIN MENU") == std::string::npos; ++i)
        drain(process, 200, &seen);
    drain(process, 100);
    std::vector<double> peaks{static_cast<double>(peak_memory_kb(process.pid))};
    for (const char* keys : {"\033OQ", "\033[21~\033OS"}) {
        if (write(process.master, keys, std::char_traits<char>::length(keys)) < 0)
            std::perror("write");
        drain(process, 300);
        peaks.push_back(static_cast<double>(peak_memory_kb(process.pid)));
    }
    stop(process);
    return peaks;
}

// The peak memory of another program once its first screen has shown.
double peak_after_start(const std::vector<std::string>& args, const bench_files& files)
{
    pty_process process = start_on_pty(args, files.dir, files.term);
    drain(process, 300);
    const double peak = static_cast<double>(peak_memory_kb(process.pid));
    stop(process);
    return peak;
}

}   // namespace

// The floor is a program that does nothing, linked with the libraries the
// program is built on (ncursesw, tinfo, libpng, zlib and the C++ library):
// what the program takes beyond it is its own, and a library the program no
// longer loads at start counts as its gain.
void measure_memory(const bench_files& files)
{
    std::vector<std::vector<double>> tarvik(3);
    std::vector<double> floor, less, htop;
    const bool with_less = installed("less"), with_htop = installed("htop");
    for (int i = 0; i < memory_runs; ++i) {
        const std::vector<double> peaks = tarvik_peaks(files);
        for (size_t k = 0; k < 3; ++k)
            tarvik[k].push_back(peaks[k]);
        floor.push_back(peak_after_start({files.floor}, files));
        if (with_less)
            less.push_back(peak_after_start({"less", files.report}, files));
        if (with_htop)
            htop.push_back(peak_after_start({"htop"}, files));
    }
    const double floor_kb = median(floor);
    std::printf("\npeak memory (VmHWM, MB, median (least-most) of %d runs) on %s\n", memory_runs,
                files.term.c_str());
    std::printf("%-40s %-20s %s\n", "", "MB", "above the floor");
    auto row = [&](const char* what, const std::vector<double>& kb) {
        std::vector<double> mb;
        for (double k : kb)
            mb.push_back(k / 1024);
        std::printf("%-40s %-20s %+.2f MB\n", what, spread_text(spread_of(mb), 2).c_str(),
                    (median(kb) - floor_kb) / 1024);
    };
    row("the floor: nothing, on the same libraries", floor);
    row("TARVIK at the main menu", tarvik[0]);
    row("TARVIK after F2", tarvik[1]);
    row("TARVIK after F4 (the graph in cells)", tarvik[2]);
    if (with_less)
        row("less on the F5 report", less);
    else
        std::printf("less is not installed: no figure beside it\n");
    if (with_htop)
        row("htop", htop);
    else
        std::printf("htop is not installed: no figure beside it (it is a measuring anchor, "
                    "not a dependency: apt-get install htop)\n");
}

namespace {

// How the terminal answers and when F10 is struck: the answer to the device
// attributes `answer_ms` after the questions went out (never when -1), F10
// `f10_ms` after the main menu showed.
struct exit_case {
    const char* name;
    long answer_ms;
    long f10_ms;
};

// What one ending showed: the milliseconds from F10 to the end of the full
// screen (the shell's screen back), the bytes from F10 to the end of the
// program, and what the terminal still had for the shell once the program
// had ended (the answer, when it came too late).
struct exit_seen {
    double ms = -1;
    size_t bytes = 0;
    std::string left_for_shell;
};

// The program under a shell that, once it has ended, reads whatever the
// terminal still holds for it, as a shell's next prompt would.
exit_seen exit_once(const bench_files& files, const exit_case& c)
{
    const std::string after = "\"$0\" BENCH; stty -icanon -echo min 0 time 3; printf 'SHELL<'; "
                              "cat -v; printf '>'";
    pty_process process =
        start_on_pty({"/bin/sh", "-c", after, files.binary}, files.dir, files.term, "auto");
    std::string seen;
    bench_clock::time_point asked{}, menu{}, struck{};
    bool answered = c.answer_ms < 0, f10_sent = false;
    size_t f10_at = 0;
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
            f10_at = seen.size();
        }
        if (f10_sent && result.ms < 0 && seen.find("\033[?1049l") != std::string::npos)
            result.ms = ms_between(struck, at);
        const size_t shell = seen.find("SHELL<");
        const size_t end = shell == std::string::npos ? shell : seen.find('>', shell);
        if (end != std::string::npos) {
            result.left_for_shell = seen.substr(shell + 6, end - shell - 6);
            result.bytes = shell - f10_at;
            break;
        }
    }
    stop(process);
    return result;
}

}   // namespace

void measure_exit(const bench_files& files)
{
    const exit_case cases[] = {
        {"never answers, F10 after a second", -1, 1000},
        {"never answers, F10 at once", -1, 0},
        {"answers after 300 ms, F10 at once", 300, 0},
        {"answers at once, F10 at once", 0, 0},
    };
    std::printf("\nF10 at the main menu to the shell's screen on %s (median of 5)\n",
                files.term.c_str());
    std::printf("%-40s %9s %9s  %s\n", "the terminal", "ms", "bytes", "answers left in the shell");
    for (const exit_case& c : cases) {
        std::vector<double> times, bytes;
        int leaks = 0;
        std::string leaked;
        for (int i = 0; i < 5; ++i) {
            const exit_seen seen = exit_once(files, c);
            times.push_back(seen.ms);
            bytes.push_back(static_cast<double>(seen.bytes));
            if (!seen.left_for_shell.empty()) {
                ++leaks;
                leaked = seen.left_for_shell;
            }
        }
        std::printf("%-40s %9.1f %9.0f  %d of 5%s%s\n", c.name, median(times), median(bytes), leaks,
                    leaks > 0 ? ": " : "", leaked.c_str());
    }
}
