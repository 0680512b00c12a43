// The terminal backend on a pseudo-terminal, against a scripted terminal
// that answers the questions at start or never does: the full screen shows
// at once, keys typed among the answers arrive and the answers never do,
// the way of the graphs is chosen when one first opens (asking a terminal
// in a plain locale whether it takes UTF-8), and xterm's "meta sends
// escape" is saved, set and put back.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/terminal.h"

namespace {

using std::chrono::steady_clock;

long ms_since(steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start).count());
}

void show_text(platform_backend& backend, const std::string& text)
{
    screen_cell cells[screen_cell_count];
    for (size_t i = 0; i < text.size() && i < screen_cell_count; ++i)
        cells[i].ch = static_cast<uint8_t>(text[i]);
    backend.show(cells, 1, 25, cursor_shape::hidden);
}

void write_line(int fd, const std::string& text)
{
    const std::string line = text + "\n";
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        _exit(1);
}

// What the child runs: the backend shows "READY", and its log grows by
// every key it reads; 'g' opens the graph picture (or notes why not) and
// closes it again, 'q' ends. Each new log goes to `log_fd` as a line.
[[noreturn]] void run_backend(const char* choice, int log_fd)
{
    auto backend = make_terminal_backend(choice);
    backend->start_screen();
    std::string log = "READY";
    show_text(*backend, log);
    write_line(log_fd, log);
    for (;;) {
        const int16_t key = backend->read_key(1000);
        if (key == 0)
            continue;
        if (key == 'q')
            break;
        if (key == 'g' && backend->open_canvas()) {
            auto picture = std::make_unique<canvas_picture>();
            for (int x = 0; x < canvas_width; ++x)
                picture->pixels[240][x] = 15;
            backend->show_canvas(*picture, {0, 0, canvas_width - 1, canvas_height - 1});
            backend->close_canvas();
            log += " OPEN";
        } else {
            log += " " + (key == 'g' ? backend->canvas_refusal() : std::to_string(key));
        }
        show_text(*backend, log);
        write_line(log_fd, log);
    }
    backend->end_screen();
    _exit(0);
}

// Reads from fd into `into` until `done` holds or most_ms passed.
template <typename predicate>
bool read_until(int fd, std::string& into, long most_ms, predicate done)
{
    const auto start = steady_clock::now();
    while (!done()) {
        const long left = most_ms - ms_since(start);
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0)
            return false;
        char block[4096];
        const ssize_t n = read(fd, block, sizeof block);
        if (n <= 0)
            return false;
        into.append(block, static_cast<size_t>(n));
    }
    return true;
}

// The child on a pseudo-terminal of 80 x 25, and what it sent so far.
class pty_child {
public:
    pty_child(const char* term, const char* locale, const char* choice)
    {
        int log_pipe[2];
        EXPECT_EQ(pipe(log_pipe), 0);
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 25;
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            close(log_pipe[0]);
            setenv("TERM", term, 1);
            std::setlocale(LC_ALL, locale);
            run_backend(choice, log_pipe[1]);
        }
        close(log_pipe[1]);
        log_fd = log_pipe[0];
        started = steady_clock::now();
    }
    ~pty_child()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(master);
        close(log_fd);
    }
    // Reads what the child sends until `text` is among it or most_ms passed.
    bool wait_for(const std::string& text, long most_ms = 5000)
    {
        return read_until(master, seen, most_ms,
                          [&] { return seen.find(text) != std::string::npos; });
    }
    // Reads the child's log until its last line is `text` or most_ms passed.
    bool wait_for_log(const std::string& text, long most_ms = 5000)
    {
        return read_until(log_fd, log, most_ms, [&] { return last_log_line() == text; });
    }
    std::string last_log_line() const
    {
        if (log.empty())
            return {};
        const size_t end = log.size() - 1;   // the last line's end
        const size_t start = log.rfind('\n', end - 1);
        return log.substr(start == std::string::npos ? 0 : start + 1,
                          end - (start == std::string::npos ? 0 : start + 1));
    }
    void type(const std::string& bytes)
    {
        EXPECT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Ends the child with 'q' and returns its last log.
    std::string end()
    {
        type("q");
        wait_for("\033[?1049l", 3000);   // the full screen left, with all before it read
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        char block[256];
        for (ssize_t n; (n = read(log_fd, block, sizeof block)) > 0;)
            log.append(block, static_cast<size_t>(n));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return last_log_line();
    }

    std::string seen, log;
    steady_clock::time_point started;

private:
    pid_t pid = -1;
    int master = -1, log_fd = -1;
};

// Whether the output holds a braille character (U+2800 .. U+28FF), as the
// picture in cells does.
bool has_braille(const std::string& output)
{
    for (size_t i = 0; i + 1 < output.size(); ++i) {
        const unsigned char next = static_cast<unsigned char>(output[i + 1]);
        if (output[i] == '\xe2' && next >= 0xa0 && next <= 0xa3)
            return true;
    }
    return false;
}

const char da_question[] = "\033[c";
const char da_answer_without_sixel[] = "\033[?62;22c";

TEST(terminal_on_a_pty, the_full_screen_shows_at_once_on_a_terminal_that_never_answers)
{
    pty_child child("xterm-256color", "C.UTF-8", "auto");
    ASSERT_TRUE(child.wait_for(da_question));
    const auto asked = steady_clock::now();
    ASSERT_TRUE(child.wait_for("READY"));
    EXPECT_LT(ms_since(asked), 500);
    EXPECT_EQ(child.end(), "READY");
}

// The answers come after the full screen started, with keys before,
// between and after them.
TEST(terminal_on_a_pty, keys_typed_among_the_answers_arrive_and_the_answers_do_not)
{
    pty_child child("xterm-256color", "C.UTF-8", "auto");
    ASSERT_TRUE(child.wait_for("READY"));
    child.type(std::string("a") + "\033_Gi=31;ENOTSUPPORTED\033\\" + "b" + "\033[?2;1;0S" +
               da_answer_without_sixel + "c\033");
    ASSERT_TRUE(child.wait_for_log("READY 97 98 99"));
    child.type("\033");   // Esc Esc is one Esc, at once
    ASSERT_TRUE(child.wait_for_log("READY 97 98 99 27"));
    EXPECT_EQ(child.end(), "READY 97 98 99 27");
}

// In a plain locale the terminal is asked whether it takes UTF-8: a cursor
// moved by one column for the two bytes of one character says it does; a
// terminal that does not answer is offered the cells by name.
TEST(terminal_on_a_pty, in_a_plain_locale_the_graphs_show_in_cells_where_the_terminal_takes_utf8)
{
    struct row {
        const char* cursor_report;
        const char* log;
    };
    const row cases[] = {
        {"\033[25;2R", "READY OPEN"},
        {"\033[25;3R", "READY No VGA graphics: this terminal takes no pictures and no UTF-8."},
        {"", "READY No VGA graphics: the terminal did not reply; try --graphics=cells."},
    };
    for (const row& r : cases) {
        pty_child child("xterm-256color", "C", "auto");
        ASSERT_TRUE(child.wait_for(da_question));
        EXPECT_NE(child.seen.find("\033[25;1H\xc3\xa9\033[6n"), std::string::npos);
        ASSERT_TRUE(child.wait_for("READY"));
        child.type(std::string(r.cursor_report) + da_answer_without_sixel + "g");
        EXPECT_EQ(child.end(), r.log);
        const bool braille = has_braille(child.seen);
        EXPECT_EQ(braille, std::string(r.log).find("OPEN") != std::string::npos);
    }
}

// Where no answer came, the first graph waits a moment for it and then
// goes on; the key typed meanwhile is kept.
TEST(terminal_on_a_pty, a_graph_waits_a_moment_for_missing_answers_and_loses_no_key)
{
    pty_child child("xterm-256color", "C.UTF-8", "auto");
    ASSERT_TRUE(child.wait_for("READY"));
    const auto struck = steady_clock::now();
    child.type("gx");
    ASSERT_TRUE(child.wait_for_log("READY OPEN 120"));
    EXPECT_LT(ms_since(struck), 1500);
    EXPECT_EQ(child.end(), "READY OPEN 120");
}

TEST(terminal_on_a_pty, xterm_is_told_that_meta_sends_escape_and_its_setting_is_put_back)
{
    for (const char* term : {"xterm-256color", "tmux-256color"}) {
        pty_child child(term, "C.UTF-8", "cells");
        ASSERT_TRUE(child.wait_for("READY"));
        child.end();
        const bool xterm = std::string(term).rfind("xterm", 0) == 0;
        const size_t set = child.seen.find("\033[?1036s\033[?1036h");
        const size_t restored = child.seen.find("\033[?1036r");
        EXPECT_EQ(set != std::string::npos, xterm) << term;
        EXPECT_EQ(restored != std::string::npos, xterm) << term;
        if (xterm) {
            EXPECT_LT(set, child.seen.find("READY"));
            EXPECT_GT(restored, child.seen.find("READY"));
        }
    }
}

}   // namespace
