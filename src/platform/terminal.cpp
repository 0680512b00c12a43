// The ncurses terminal backend (see terminal.h): the display check, the
// plain screen, the full screen's start and end with the questions to the
// terminal, the frames and the graph picture. No ncurses call of the
// program stands outside this file, terminal_input.cpp and the key
// decoder. ncurses reads the terminal's description, the keys and the
// resizes; everything the program shows goes out through the frame
// writer's bytes and send_now, one write() per frame.
#include "platform/terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/curses_include.h"
#include "platform/file_ops.h"
#include "platform/signals.h"
#include "platform/terminal_backend.h"
#include <term.h>

namespace {

bool screen_is_active = false;
// How long a graph's first opening waits for answers still missing.
constexpr long answer_wait_ms = 200;

// An xterm sends Alt with a key as Esc and the key only when told to ("meta
// sends escape"); else Alt+0 comes as a degree sign in a UTF-8 locale. Its
// setting is saved, turned on, and put back at the end. kitty, which says
// xterm-kitty, sends Esc for Alt by itself and knows no such setting.
bool xterm_like()
{
    const char* type = std::getenv("TERM");
    return type != nullptr && std::strncmp(type, "xterm", 5) == 0 &&
           std::strcmp(type, "xterm-kitty") != 0;
}

std::string meta_sends_escape_on()
{
    return xterm_like() ? "\033[?1036s\033[?1036h" : "";
}

std::string meta_sends_escape_restore()
{
    return xterm_like() ? "\033[?1036r" : "";
}

// A cell's pixels from the window's size in pixels; false when the window
// does not tell them.
bool window_cell_size(int& width, int& height)
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0 ||
        size.ws_xpixel == 0 || size.ws_ypixel == 0)
        return false;
    width = std::max(1, size.ws_xpixel / size.ws_col);
    height = std::max(1, size.ws_ypixel / size.ws_row);
    return true;
}

// The cursor style the terminal had before we set ours: Se where the entry
// has it, else DECSCUSR 0 (the terminal's default).
std::string cursor_style_reset()
{
    const std::string reset = terminfo_string("Se");
    if (!reset.empty())
        return reset;
    const std::string set_shape = terminfo_string("Ss");
    return set_shape.empty() ? "" : tiparm(set_shape.c_str(), 0);
}

}   // namespace

void send_now(const std::string& bytes)
{
    write_all(STDOUT_FILENO, bytes.data(), bytes.size());
}

display_check terminal_backend::check_display()
{
    display_check check;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        check.is_terminal = false;
        check.found = "Its standard input and output must both be a terminal.";
        return check;
    }
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        check.found = "Found a terminal type that the terminal database does not know.";
        return check;
    }
    winsize size{};
    int width = tigetnum("cols"), height = tigetnum("lines");
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        width = size.ws_col;
        height = size.ws_row;
    }
    const int colours = tigetnum("colors");
    del_curterm(cur_term);   // the full screen reads the description again
    cur_term = nullptr;
    check.usable = width >= screen_columns && height >= screen_rows && colours >= 8;
    check.found = "This terminal is " + std::to_string(width) + " x " + std::to_string(height) +
                  " with " + std::to_string(colours > 0 ? colours : 0) +
                  " colours.\nTARVIK needs at least 80 x 25 with 8 colours.";
    return check;
}

// The plain screen's messages go to standard error, so that they are seen
// when standard output is redirected, and never carry control bytes.
void terminal_backend::print_plain(const std::string& text)
{
    std::fputs(printable_text(text).c_str(), stderr);
    std::fflush(stderr);
}

// A question is for the person at the terminal: it goes to standard error
// when that is the terminal, else to the controlling terminal itself, so that
// `tarvik smith 2>log` still shows what it waits for. Standard error takes it
// only when there is no terminal to open.
void terminal_backend::print_question(const std::string& text)
{
    const std::string shown = printable_text(text);
    const int tty = isatty(STDERR_FILENO) ? -1 : open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        print_plain(text);
        return;
    }
    write_all(tty, shown.data(), shown.size());
    close(tty);
}

// One key without echo, on the plain screen. A key that sends a sequence
// (an arrow, a function key) is read whole and reported as 0.
int terminal_backend::read_plain_key()
{
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return -1;
    termios raw_mode = saved;
    raw_mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;
    raw_mode.c_lflag &=
        static_cast<tcflag_t>(~ISIG);   // Ctrl-C and Ctrl-Z are answers, not signals
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    unsigned char byte = 0;
    int key = read(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
    if (key == 27) {
        raw_mode.c_cc[VMIN] = 0;
        raw_mode.c_cc[VTIME] = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
        while (read(STDIN_FILENO, &byte, 1) == 1) {
        }
        key = 0;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return key;
}

// The full screen starts at once: the questions to the terminal go out
// with its start, and their answers are read among the keys (a graph
// waits for them when it first opens), so that nothing waits here.
void terminal_backend::start_screen()
{
    termios shell_modes{};
    const bool modes_known = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
    initscr();
    screen_is_active = true;
    // What a fault's handler sends to leave the full screen as it was found.
    if (modes_known)
        set_terminal_restore(terminfo_string("sgr0") + cursor_style_reset() +
                                 terminfo_string("cnorm") + meta_sends_escape_restore() +
                                 terminfo_string("rmcup"),
                             shell_modes);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(25);
    // Hidden through ncurses, so that endwin shows the cursor again; ncurses
    // sends its own start (the alternate screen, the keypad) now, and
    // nothing more after it but on a resize.
    curs_set(0);
    refresh();
    define_keys();
    writer.emplace(terminal_caps_from_terminfo());
    writer->resize(COLS, LINES);
    send_now(meta_sends_escape_on() + questions_at_start());
}

// The questions once a run (see terminal_questions.h). The UTF-8 probe's
// character goes to the first column of the last row, under the first
// frame, which clears the terminal; its answer is never on row 1, where a
// cursor report would read as a shifted F3.
std::string terminal_backend::questions_at_start()
{
    if (questions_asked)
        return {};
    std::string probe;
    if (graphics_choice == "auto" && !locale_is_utf8()) {
        const std::string u7 = terminfo_string("u7");
        probe = writer->place_image(1, LINES) + "\xc3\xa9" +
                (u7.empty() ? std::string(cursor_position_question) : u7);
        replies.expect_cursor_report();
    }
    int cell_width = 0, cell_height = 0;
    const std::string questions =
        graphics_questions(graphics_choice, !window_cell_size(cell_width, cell_height), probe);
    questions_asked = !questions.empty();
    questions_asked_ms = monotonic_ms();
    return questions;
}

void terminal_backend::end_screen()
{
    if (!screen_is_active)
        return;
    // A late answer would land in the shell: it is given up to its mark to
    // come, and a terminal that has not answered by then never will.
    if (questions_asked)
        await_answers(answer_wait_at_end(questions_asked_ms, replies.replies(), monotonic_ms()));
    // Leaving the alternate screen brings back what the terminal showed
    // before; a terminal without one is cleared, so that no screen of the
    // program stays behind the shell.
    const std::string blank = terminfo_string("rmcup").empty() ? terminfo_string("clear") : "";
    send_now(writer->restore() + blank + cursor_style_reset() + meta_sends_escape_restore());
    curs_set(1);
    endwin();
    clear_terminal_restore();
    screen_is_active = false;
}

void terminal_backend::exit_program(int code)
{
    end_screen();
    std::fflush(stdout);
    std::exit(code);
}

void terminal_backend::show(const screen_cell* cells, int col, int row, cursor_shape shape)
{
    std::copy(cells, cells + screen_cell_count, wanted);
    cursor_col = col;
    cursor_row = row;
    shape_wanted = shape;
    send_changes();
}

void terminal_backend::send_changes()
{
    if (large_enough() && !canvas.is_open())
        send_now(writer->frame(wanted, cursor_col, cursor_row, shape_wanted));
}

// A terminal made smaller shows a notice until it is large enough again;
// then every cell is sent anew, centred in the new size. Nothing of the
// screen is lost meanwhile. ncurses first sends what it makes of the resize.
void terminal_backend::react_to_resize()
{
    if (canvas.is_open()) {   // ncurses repaints its (blank) screen first, then the picture
        erase();
        refresh();
        writer->resize(COLS, LINES);
        send_now(canvas.redraw(COLS, LINES, *writer));
        return;
    }
    refresh();
    writer->resize(COLS, LINES);
    if (!writer->fits()) {
        send_now(
            writer->notice("TARVIK needs a terminal of 80 x 25.", "Please make this one larger."));
        return;
    }
    send_changes();
}

// The way is chosen when a graph first opens, from the answers to the
// questions at start (waiting here a moment for any still missing) and the
// window's own size in pixels.
void terminal_backend::choose_graphics_way()
{
    if (questions_asked && !answers_complete(replies.replies()))
        await_answers(answer_wait_ms);
    graphics_facts facts;
    facts.choice = graphics_choice;
    facts.replies = replies.replies();
    facts.utf8 = locale_is_utf8() || terminal_takes_utf8(facts.replies);
    facts.utf8_known = locale_is_utf8() || utf8_probe_answered(facts.replies);
    window_cell_size(facts.cell_width, facts.cell_height);
    canvas.choose(facts);
    graphics_chosen = true;
}

bool terminal_backend::open_canvas()
{
    if (!graphics_chosen)
        choose_graphics_way();
    if (canvas.way() == graphics_way::none)
        return false;
    // The cells stay in `wanted`; ncurses's own screen is left blank under
    // the picture, so that nothing of it repaints the text over the picture.
    erase();
    refresh();
    send_now(canvas.start(COLS, LINES, *writer));
    return true;
}

void terminal_backend::show_canvas(const canvas_picture& picture, const pixel_rect& changed)
{
    send_now(canvas.output_for(picture, changed, COLS, LINES, *writer));
}

// The picture went out past ncurses: every cell is sent again, and the
// cursor's shape set anew.
void terminal_backend::close_canvas()
{
    send_now(canvas.stop(*writer));
    writer->forget();
    send_changes();
}

void terminal_backend::beep()
{
    ::beep();
}

clock_reading terminal_backend::now()
{
    return system_clock_now();
}

std::unique_ptr<platform_backend> make_terminal_backend(const std::string& graphics_choice)
{
    return std::make_unique<terminal_backend>(graphics_choice);
}
