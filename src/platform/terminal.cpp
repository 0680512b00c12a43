// The ncurses terminal backend (see terminal.h). No ncurses call of the
// program stands outside this file and the key decoder. ncurses reads the
// terminal's description, the keys and the resizes; the cells go out
// through the frame writer, one write() per frame.
#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/canvas_view.h"
#include "platform/curses_include.h"
#include "platform/file_ops.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/signals.h"
#include <term.h>

namespace {

bool screen_is_active = false;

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

// All of the bytes in one write(), but for the rare one the terminal takes
// in parts.
void send_now(const std::string& bytes)
{
    write_all(STDOUT_FILENO, bytes.data(), bytes.size());
}

// Sends the queries and reads the replies until the answer to the primary
// device attributes (ESC [ ? ... c), which every terminal gives last, or
// until a second has passed.
std::string ask_terminal(const std::string& queries)
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return {};
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return {};
    termios raw_mode = saved;
    raw_mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw_mode.c_cc[VMIN] = 0;
    raw_mode.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    send_now(queries);
    std::string replies;
    for (int waited = 0; waited < 1000;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        char block[256];
        const ssize_t n = read(STDIN_FILENO, block, sizeof block);
        if (n <= 0)
            break;
        replies.append(block, static_cast<size_t>(n));
        const size_t da = replies.find("\033[?");
        if (da != std::string::npos && replies.find('c', da) != std::string::npos)
            break;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return replies;
}

// What the graph picture is chosen from, asked of the terminal before the
// full screen starts: the kitty query and the device attributes in auto
// mode; for sixel the largest image it takes; for a pixel way the size of
// a cell, where the window's size does not tell it.
graphics_facts ask_graphics_facts(const std::string& choice)
{
    graphics_facts facts;
    facts.choice = choice;
    facts.utf8 = locale_is_utf8();
    if (choice == "auto")
        facts.replies = ask_terminal("\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\\033[c");
    const graphics_way way = choice == "auto"    ? way_from_replies(facts.replies, facts.utf8)
                             : choice == "sixel" ? graphics_way::sixel
                             : choice == "kitty" ? graphics_way::kitty
                                                 : graphics_way::cells;
    if (way == graphics_way::sixel)
        facts.replies += ask_terminal("\033[?2;1S\033[c");
    if (way != graphics_way::sixel && way != graphics_way::kitty)
        return facts;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
        size.ws_xpixel > 0 && size.ws_ypixel > 0) {
        facts.cell_width = std::max(1, size.ws_xpixel / size.ws_col);
        facts.cell_height = std::max(1, size.ws_ypixel / size.ws_row);
    } else {
        facts.replies += ask_terminal("\033[16t\033[c");
    }
    return facts;
}

long monotonic_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

struct xterm_key {
    const char* sequence;
    int code;
};

// Sequences that xterm-like terminals send and a terminfo entry may lack.
const xterm_key xterm_keys[] = {
    {"\033OP", KEY_F(1)},      {"\033OQ", KEY_F(2)},      {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},      {"\033[11~", KEY_F(1)},    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},    {"\033[14~", KEY_F(4)},    {"\033[15~", KEY_F(5)},
    {"\033[17~", KEY_F(6)},    {"\033[18~", KEY_F(7)},    {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},    {"\033[21~", KEY_F(10)},   {"\033[1;3P", KEY_F(49)},
    {"\033[1;3Q", KEY_F(50)},  {"\033[1;3R", KEY_F(51)},  {"\033[1;3S", KEY_F(52)},
    {"\033[15;3~", KEY_F(53)}, {"\033[17;3~", KEY_F(54)}, {"\033[18;3~", KEY_F(55)},
    {"\033[19;3~", KEY_F(56)}, {"\033[20;3~", KEY_F(57)}, {"\033[21;3~", KEY_F(58)},
    {"\033[A", KEY_UP},        {"\033[B", KEY_DOWN},      {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},      {"\033OA", KEY_UP},        {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},     {"\033OD", KEY_LEFT},      {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},      {"\033[1~", KEY_HOME},     {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},       {"\033OF", KEY_END},       {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},      {"\033[2~", KEY_IC},       {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},    {"\033[6~", KEY_NPAGE},    {"\033[Z", KEY_BTAB},
};

constexpr int own_ctrl_left = KEY_MAX + 1;
constexpr int own_ctrl_right = KEY_MAX + 2;

void define_missing_key(const char* sequence, int code)
{
    if (key_defined(sequence) == 0)
        define_key(sequence, code);
}

// The library's code for a terminfo key extension such as kLFT5, defining
// the xterm sequence under our own code when the entry lacks it.
int extension_key_code(const char* capability, const char* xterm_sequence, int own_code)
{
    const std::string sequence = terminfo_string(capability);
    if (!sequence.empty()) {
        const int code = key_defined(sequence.c_str());
        if (code > 0)
            return code;
    }
    define_missing_key(xterm_sequence, own_code);
    const int code = key_defined(xterm_sequence);
    return code > 0 ? code : -1;
}

class terminal_backend : public platform_backend {
public:
    explicit terminal_backend(std::string graphics) : graphics_choice(std::move(graphics)) {}
    display_check check_display() override;
    void print_plain(const std::string& text) override;
    int read_plain_key() override;
    void start_screen() override;
    void end_screen() override;
    void show(const screen_cell* cells, int cursor_col, int cursor_row,
              cursor_shape shape) override;
    int16_t read_key(int timeout_ms) override;
    clock_reading now() override;
    void beep() override { ::beep(); }
    bool open_canvas() override;
    void show_canvas(const canvas_picture& picture, const pixel_rect& changed) override;
    void close_canvas() override;
    [[noreturn]] void exit_program(int code) override;

private:
    bool large_enough() const { return writer && writer->fits(); }
    void define_keys();
    void send_changes();
    void react_to_resize();

    key_decoder decoder;
    std::optional<frame_writer> writer;
    screen_cell wanted[screen_cell_count];
    int cursor_col = 1, cursor_row = 1;
    cursor_shape shape_wanted = cursor_shape::underline;
    std::string graphics_choice;   // auto, kitty, sixel or cells
    bool graphics_chosen = false;
    canvas_view canvas;   // the graph picture, in files of its own
};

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

void terminal_backend::start_screen()
{
    termios shell_modes{};
    const bool modes_known = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
    if (!graphics_chosen) {   // the terminal is asked once, before the full screen
        canvas.choose(ask_graphics_facts(graphics_choice));
        graphics_chosen = true;
    }
    initscr();
    screen_is_active = true;
    // What a fault's handler sends to leave the full screen as it was found.
    if (modes_known)
        set_terminal_restore(terminfo_string("sgr0") + cursor_style_reset() +
                                 terminfo_string("cnorm") + terminfo_string("rmcup"),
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
}

void terminal_backend::define_keys()
{
    for (const xterm_key& k : xterm_keys)
        define_missing_key(k.sequence, k.code);
    decoder =
        key_decoder(extension_key_code("kLFT5", "\033[1;5D", own_ctrl_left),
                    extension_key_code("kRIT5", "\033[1;5C", own_ctrl_right), locale_is_utf8());
}

void terminal_backend::end_screen()
{
    if (!screen_is_active)
        return;
    send_now(writer->restore() + cursor_style_reset());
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

int16_t terminal_backend::read_key(int timeout_ms)
{
    const long deadline = monotonic_ms() + timeout_ms;
    for (;;) {
        if (decoder.has_key())
            return decoder.take_key();
        long now_ms = monotonic_ms();
        decoder.tick(now_ms);
        if (decoder.has_key())
            continue;
        long wait = deadline - now_ms;
        const long pending = decoder.pending_ms(now_ms);
        if (pending >= 0 && pending < wait)
            wait = pending;
        if (wait < 0)
            return 0;
        timeout(static_cast<int>(wait));
        wint_t ch = 0;
        const int result = get_wch(&ch);
        now_ms = monotonic_ms();
        if (result == ERR) {
            if (now_ms >= deadline && decoder.pending_ms(now_ms) != 0)
                return 0;
            continue;
        }
        if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
            react_to_resize();
            continue;
        }
        if (!large_enough())
            continue;   // the screen cannot be seen: a key must not act unseen
        decoder.feed({result == KEY_CODE_YES, static_cast<long>(ch)}, now_ms);
        if (decoder.take_refused())
            ::beep();
    }
}

bool terminal_backend::open_canvas()
{
    if (canvas.way() == graphics_way::none)
        return false;
    // The cells stay in `wanted`; ncurses's own screen is left blank under
    // the picture, so that nothing of it repaints the text over the picture.
    erase();
    refresh();
    send_now(canvas.start(*writer));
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

clock_reading terminal_backend::now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::tm local{};
    localtime_r(&t.tv_sec, &local);
    return clock_reading_of(local, static_cast<int>(t.tv_nsec / 1000000));
}

}   // namespace

std::unique_ptr<platform_backend> make_terminal_backend(const std::string& graphics_choice)
{
    return std::make_unique<terminal_backend>(graphics_choice);
}
