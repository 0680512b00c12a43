// Programs on a pseudo-terminal and their figures (see pty_process.h).
#include "pty_process.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

// Runs programs on a terminal of their own and reads their figures from /proc. start_on_pty yields
// the process id and the master descriptor that drain and stop work on. The counters must be read
// before stop, which reaps the process and so ends its /proc entries. exec_command closes the
// child's side of a fork: it replaces the process or leaves through _exit, which does not flush
// output buffers copied from the parent.
void exec_command(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

pty_process start_on_pty(const std::vector<std::string>& args, const std::string& dir,
                         const std::string& term, const char* graphics)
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
        setenv("HOME", dir.c_str(), 1);   // htop keeps no settings of the user's
        // Options in the user's LESS would change what less draws, and LC_ALL would override the
        // LANG set above.
        unsetenv("LESS");
        unsetenv("LC_ALL");
        exec_command(args);
    }
    return process;
}

size_t drain(const pty_process& process, int quiet_ms, std::string* seen)
{
    size_t total = 0;
    char buffer[65536];
    for (;;) {
        pollfd p{process.master, POLLIN, 0};
        // The wait starts anew after each read, so a program that keeps sending holds this longer
        // than quiet_ms.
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

void stop(pty_process& process)
{
    kill(process.pid, SIGTERM);
    // Output is read off before the wait, since a program blocked on a full terminal could not
    // end.
    drain(process, 100);
    int status = 0;
    waitpid(process.pid, &status, 0);
    close(process.master);
}

namespace {

long long read_field_of(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string key;
    for (std::string line; std::getline(in, line);) {
        // `name` carries its colon; atoll skips the blanks after it and stops at the unit, so
        // "VmHWM:   5120 kB" gives 5120.
        if (line.compare(0, name.size(), name) == 0)
            return std::atoll(line.c_str() + name.size());
    }
    return -1;
}

}   // namespace

long long cpu_ns(pid_t pid)
{
    // The first number of schedstat is the time spent on the CPU in nanoseconds; ns stays 0 if it
    // cannot be read.
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
}

long long write_calls(pid_t pid)
{
    return read_field_of("/proc/" + std::to_string(pid) + "/io", "syscw:");
}

long long peak_memory_kb(pid_t pid)
{
    return read_field_of("/proc/" + std::to_string(pid) + "/status", "VmHWM:");
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

spread spread_of(const std::vector<double>& values)
{
    if (values.empty())
        return {};
    return {median(values), *std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end())};
}

std::string spread_text(const spread& s, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, s.median, decimals, s.least,
                  decimals, s.most);
    return text;
}

bool installed(const std::string& command)
{
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}
