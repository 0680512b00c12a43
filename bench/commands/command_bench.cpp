// The commands without a terminal timed as whole processes: --export-tees
// and --handicap on a table of 1,000 tees beside --export of the golfer's
// 1985 rounds, the yardstick. The commands run in turn, one of each a round,
// so that a machine whose speed drifts moves all of them alike; each figure
// is the median over the rounds, and each ratio the median of the rounds'
// ratios to --export.
// Usage: tarvik_command_bench PATH_TO_TARVIK [ROUNDS]
#include <fcntl.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "records/tee_csv.h"

namespace {

constexpr int tee_count = 1000;
constexpr int warm_up_rounds = 2;

// 1,000 tees of 250 courses, each course with a blue and a white tee for men
// and a red and a white one for women, every tee with its nines and holes.
std::vector<tee_record> thousand_tees()
{
    const char* const tees[][2] = {{"BLUE", "M"}, {"WHITE", "M"}, {"RED", "F"}, {"WHITE", "F"}};
    const hole_numbers pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    const hole_numbers stroke_indexes = {7, 3, 17, 1, 11, 9,  15, 13, 5,
                                         8, 2, 18, 4, 12, 10, 16, 14, 6};
    std::vector<tee_record> table;
    for (int i = 0; i < tee_count; ++i) {
        tee_record tee = blank_tee();
        const std::string course = "BENCH COURSE " + std::to_string(i / 4);
        std::memcpy(tee.course, course.data(), course.size());
        tee.tee = tees[i % 4][0];
        tee.gender = tees[i % 4][1][0];
        tee.eighteen = {72, 680 + i % 60, 113 + i % 30};
        tee.yardage = 6000 + i % 900;
        tee.front_nine = tee_rating{36, 340 + i % 30, 113 + i % 30};
        tee.back_nine = tee_rating{36, 340 + i % 30, 113 + i % 30};
        tee.hole_pars = pars;
        tee.stroke_indexes = stroke_indexes;
        table.push_back(tee);
    }
    return table;
}

struct command {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<double> wall_ms, cpu_ms;
};

double ms_between(const timespec& a, const timespec& b)
{
    return static_cast<double>(b.tv_sec - a.tv_sec) * 1e3 +
           static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e6;
}

// One run of the program with its output thrown away; false when it did not
// end with exit code 0.
bool run_once(const std::string& tarvik, const std::string& folder, command& c)
{
    std::vector<std::string> words = {tarvik};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0 || chdir(folder.c_str()) != 0)
            _exit(127);
        execv(tarvik.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return false;
    clock_gettime(CLOCK_MONOTONIC, &end);
    c.wall_ms.push_back(ms_between(start, end));
    const timeval& user = usage.ru_utime;
    const timeval& system = usage.ru_stime;
    c.cpu_ms.push_back(static_cast<double>(user.tv_sec + system.tv_sec) * 1e3 +
                       static_cast<double>(user.tv_usec + system.tv_usec) / 1e3);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the rounds' ratios of one command's figures to another's.
double median_ratio(const std::vector<double>& of, const std::vector<double>& to)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < of.size() && i < to.size(); ++i)
        ratios.push_back(of[i] / to[i]);
    return median(ratios);
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_TARVIK [ROUNDS]\n", argv[0]);
        return 2;
    }
    char* program_path = realpath(argv[1], nullptr);   // the runs start in a folder of their own
    if (program_path == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    const std::string tarvik = program_path;
    std::free(program_path);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    char pattern[] = "/tmp/tarvik-command-bench.XXXXXX";
    const std::string folder = mkdtemp(pattern);
    write_bench_golfer(folder + "/BENCH.TVG");
    std::ofstream(folder + "/BENCH.TVC", std::ios::binary) << tee_file_text(thousand_tees());

    std::vector<command> commands = {
        {"--export, 1985 rounds", {"--export", "bench"}, {}, {}},
        {"--export-tees, 1000 tees", {"--export-tees", "bench"}, {}, {}},
        {"--handicap, 1000 tees", {"--handicap", "bench", "bench course 17"}, {}, {}},
    };
    bool all_fine = true;
    for (int round = 0; round < warm_up_rounds + rounds; ++round)
        for (command& c : commands) {
            all_fine = run_once(tarvik, folder, c) && all_fine;
            if (round < warm_up_rounds) {
                c.wall_ms.clear();
                c.cpu_ms.clear();
            }
        }
    std::system(("rm -rf '" + folder + "'").c_str());

    std::printf("Commands without a terminal, whole processes, %d runs each in turn (medians):\n",
                rounds);
    const command& yardstick = commands[0];
    for (const command& c : commands) {
        std::printf("  %-26s wall %7.2f ms  cpu %7.2f ms", c.name, median(c.wall_ms),
                    median(c.cpu_ms));
        if (&c != &yardstick)
            std::printf("  x %.2f wall, x %.2f cpu of --export",
                        median_ratio(c.wall_ms, yardstick.wall_ms),
                        median_ratio(c.cpu_ms, yardstick.cpu_ms));
        std::printf("\n");
    }
    if (!all_fine)
        std::fprintf(stderr, "a command did not end with exit code 0\n");
    return all_fine ? 0 : 1;
}
