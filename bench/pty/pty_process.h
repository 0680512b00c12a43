// The programs of the pseudo-terminal benchmark on a pseudo-terminal of
// 80 x 25: started, read, struck keys, measured from /proc (CPU, write()
// calls, peak memory) and stopped; and the medians with their spread.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct pty_process {
    pid_t pid = -1;
    int master = -1;
};

// In a child process: the command in place of it (exit code 127 when it
// cannot start).
[[noreturn]] void exec_command(const std::vector<std::string>& args);

// `graphics` is TARVIK_GRAPHICS: "cells" asks the terminal nothing at start.
pty_process start_on_pty(const std::vector<std::string>& args, const std::string& dir,
                         const std::string& term, const char* graphics = "cells");
// Reads what the process sends until it has been quiet for quiet_ms.
size_t drain(const pty_process& process, int quiet_ms, std::string* seen = nullptr);
void stop(pty_process& process);

long long cpu_ns(pid_t pid);
long long write_calls(pid_t pid);
// The peak resident memory (VmHWM) in kB.
long long peak_memory_kb(pid_t pid);

double median(std::vector<double> values);

// The median of several runs with the least and the most of them.
struct spread {
    double median = 0, least = 0, most = 0;
};
spread spread_of(const std::vector<double>& values);
// "7.1 (6.8-7.9)"
std::string spread_text(const spread& s, int decimals = 1);

bool installed(const std::string& command);
