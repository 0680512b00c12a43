// The export beside sqlite3's import of the same file (see command_bench.h):
// each command started as a process of its own with its output thrown
// away, the two in turn, timed from its start to its end (wall) and by the
// CPU the system counted for it.
#include "command_bench.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pty_process.h"

namespace {

// Measures one command line against another by running each as a child process. time_command turns
// one run into a command_time; measure_export gathers these into vectors and prints their medians
// and spreads. Its first run is not recorded: it writes the CSV that the import then reads, so it
// must come before the loop.
struct command_time {
    double wall_ms = 0, cpu_ms = 0;
};

double ms_of(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
}

// Runs the command in `dir` with standard output to `out` (created anew).
command_time time_command(const std::vector<std::string>& args, const std::string& dir,
                          const std::string& out)
{
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Opened before chdir, so a relative path would be taken from the caller's directory, not
        // from `dir`.
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(dir.c_str()) != 0 || fd < 0)
            _exit(126);
        dup2(fd, STDOUT_FILENO);
        // Does not return, so the child never runs on into the timing code below.
        exec_command(args);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage for children would add up those of
    // earlier runs.
    wait4(pid, &status, 0, &usage);
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "warning: %s ended with status %d\n", args[0].c_str(), status);
    return {wall, ms_of(usage.ru_utime) + ms_of(usage.ru_stime)};
}

// With 21 runs the median is the eleventh value in order, a time really measured.
constexpr int command_runs = 21;

}   // namespace

void measure_export(const std::string& binary, const std::string& dir)
{
    const std::string csv = dir + "/BENCH.CSV";
    time_command({binary, "--export", "BENCH"}, dir, csv);   // the file sqlite3 reads
    const bool with_sqlite = installed("sqlite3");
    const std::vector<std::string> anchor = {"sqlite3", ":memory:", ".import --csv " + csv + " t"};
    std::vector<double> wall, cpu, anchor_wall, anchor_cpu, wall_ratio, cpu_ratio;
    for (int i = 0; i < command_runs; ++i) {
        const command_time t = time_command({binary, "--export", "BENCH"}, dir, "/dev/null");
        wall.push_back(t.wall_ms);
        cpu.push_back(t.cpu_ms);
        // Without sqlite3 the anchor and ratio vectors stay empty; the return further down comes
        // before they would be printed.
        if (!with_sqlite)
            continue;
        const command_time a = time_command(anchor, dir, "/dev/null");
        anchor_wall.push_back(a.wall_ms);
        anchor_cpu.push_back(a.cpu_ms);
        // The ratio is taken pair by pair, so a slow spell that hits both runs largely cancels: 30
        // ms beside 60 ms and 45 beside 90 both give 0.50.
        wall_ratio.push_back(t.wall_ms / a.wall_ms);
        cpu_ratio.push_back(t.cpu_ms / a.cpu_ms);
    }
    std::printf("\nthe export of the golfer's rounds as CSV (median (least-most) of %d runs, "
                "in turn with sqlite3's import of the same file)\n",
                command_runs);
    std::printf("%-40s %-18s %s\n", "", "wall ms", "CPU ms");
    std::printf("%-40s %-18s %s\n", "tarvik --export", spread_text(spread_of(wall)).c_str(),
                spread_text(spread_of(cpu)).c_str());
    if (!with_sqlite) {
        std::printf("sqlite3 is not installed: no figure beside it (it is a measuring anchor, "
                    "not a dependency: apt-get install sqlite3)\n");
        return;
    }
    std::printf("%-40s %-18s %s\n", "sqlite3 :memory: '.import --csv'",
                spread_text(spread_of(anchor_wall)).c_str(),
                spread_text(spread_of(anchor_cpu)).c_str());
    std::printf("%-40s %-18s %s\n", "tarvik / sqlite3",
                spread_text(spread_of(wall_ratio), 2).c_str(),
                spread_text(spread_of(cpu_ratio), 2).c_str());
}
