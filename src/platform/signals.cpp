// Signal handlers (see signals.h). The handlers do only what is safe inside
// a signal handler: set a flag, or write prepared bytes, restore the
// terminal modes and re-raise.
#include "platform/signals.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

volatile std::sig_atomic_t noted_signal = 0;

// The restore bytes live in a fixed buffer, so the handler never touches
// the heap.
char restore_bytes[256];
volatile std::sig_atomic_t restore_length = 0;
termios restore_modes{};
volatile std::sig_atomic_t restore_set = 0;

const int orderly_signals[] = {SIGHUP,  SIGTERM,   SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,
                               SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGIO};
const int fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

void on_orderly_signal(int signal_number)
{
    if (noted_signal == 0)
        noted_signal = signal_number;
}

void on_fault_signal(int signal_number)
{
    if (restore_set) {
        const ssize_t ignored =
            write(STDOUT_FILENO, restore_bytes, static_cast<size_t>(restore_length));
        (void)ignored;
        tcsetattr(STDIN_FILENO, TCSANOW, &restore_modes);
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void catch_signal(int signal_number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;   // no SA_RESTART: a waiting read returns, and the reader looks
    sigaction(signal_number, &action, nullptr);
}

}   // namespace

void install_signal_handlers()
{
    for (int s : orderly_signals)
        catch_signal(s, on_orderly_signal);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)   // their default action ends the program too
        catch_signal(s, on_orderly_signal);
    for (int s : fault_signals)
        catch_signal(s, on_fault_signal);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int ending_signal()
{
    return noted_signal;
}

void note_ending_signal(int signal_number)
{
    on_orderly_signal(signal_number);
}

void forget_ending_signal()
{
    noted_signal = 0;
}

void set_terminal_restore(const std::string& bytes, const termios& modes)
{
    restore_set = 0;
    const size_t length = bytes.size() < sizeof restore_bytes ? bytes.size() : sizeof restore_bytes;
    std::memcpy(restore_bytes, bytes.data(), length);
    restore_length = static_cast<std::sig_atomic_t>(length);
    restore_modes = modes;
    restore_set = 1;
}

void clear_terminal_restore()
{
    restore_set = 0;
}
