// The graph picture on a terminal (see canvas_view.h).
#include "platform/canvas_view.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/file_ops.h"
#include "platform/key_decoder.h"
#include "platform/png_encoding.h"

namespace {

constexpr int kitty_image_id = 31;

void write_out(const std::string& bytes)
{
    write_all(STDOUT_FILENO, bytes.data(), bytes.size());
}

std::string move_to(int row, int column)
{
    return "\033[" + std::to_string(row) + ";" + std::to_string(column) + "H";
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
    write_out(queries);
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

// The parameters of the primary device attributes reply, as numbers.
std::vector<int> attribute_numbers(const std::string& replies)
{
    std::vector<int> numbers;
    const size_t start = replies.find("\033[?");
    if (start == std::string::npos)
        return numbers;
    int value = -1;
    for (size_t i = start + 3; i < replies.size() && replies[i] != 'c'; ++i) {
        const char ch = replies[i];
        if (ch >= '0' && ch <= '9') {
            value = (value < 0 ? 0 : value * 10) + (ch - '0');
        } else {
            if (value >= 0)
                numbers.push_back(value);
            value = -1;
        }
    }
    if (value >= 0)
        numbers.push_back(value);
    return numbers;
}

// The reply to XTSMGRAPHICS (ESC [ ? 2 ; 0 ; width ; height S); terminals
// that do not tell are held to xterm's usual 1000 x 1000.
void largest_sixel(const std::string& replies, int& width, int& height)
{
    width = height = 1000;
    const size_t at = replies.find("\033[?2;0;");
    int w = 0, h = 0;
    if (at != std::string::npos &&
        std::sscanf(replies.c_str() + at, "\033[?2;0;%d;%dS", &w, &h) == 2 && w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

}   // namespace

bool parse_graphics_choice(const std::string& text, std::string& choice)
{
    if (text != "auto" && text != "kitty" && text != "sixel" && text != "cells")
        return false;
    choice = text;
    return true;
}

graphics_way way_from_replies(const std::string& replies, bool utf8)
{
    if (replies.find("\033_Gi=31;OK") != std::string::npos)
        return graphics_way::kitty;
    const std::vector<int> attributes = attribute_numbers(replies);
    if (std::find(attributes.begin() + (attributes.empty() ? 0 : 1), attributes.end(), 4) !=
        attributes.end())
        return graphics_way::sixel;
    return utf8 ? graphics_way::cells : graphics_way::none;
}

picture_fit fit_picture(int columns, int rows, int cell_width, int cell_height, int most_width,
                        int most_height)
{
    picture_fit fit;
    const int room_width = std::min(columns * cell_width, most_width);
    const int room_height = std::min(std::max(1, rows - 1) * cell_height, most_height);
    fit.width = std::min(room_width, room_height * 4 / 3);
    fit.height = fit.width * 3 / 4;
    fit.columns = std::max(1, fit.width / cell_width);
    fit.rows = std::max(1, fit.height / cell_height);
    fit.first_column = 1 + (columns - (fit.width + cell_width - 1) / cell_width) / 2;
    fit.first_row = 1;
    return fit;
}

void canvas_view::choose(const std::string& choice)
{
    if (choice == "kitty")
        chosen = graphics_way::kitty;
    else if (choice == "sixel")
        chosen = graphics_way::sixel;
    else if (choice == "cells")
        chosen = graphics_way::cells;
    if (choice == "auto")
        chosen = way_from_replies(ask_terminal("\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\\033[c"),
                                  locale_is_utf8());
    // A sixel terminal is asked the largest image it takes (XTSMGRAPHICS).
    if (chosen == graphics_way::sixel)
        largest_sixel(ask_terminal("\033[?2;1S\033[c"), most_width, most_height);
    if (chosen == graphics_way::sixel || chosen == graphics_way::kitty)
        learn_cell_size();
}

// The pixels of a cell from the window's size in pixels; a terminal that
// does not tell them is asked (CSI 16 t), else a common size is taken.
void canvas_view::learn_cell_size()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
        size.ws_xpixel > 0 && size.ws_ypixel > 0) {
        cell_width = std::max(1, size.ws_xpixel / size.ws_col);
        cell_height = std::max(1, size.ws_ypixel / size.ws_row);
        return;
    }
    const std::string reply = ask_terminal("\033[16t\033[c");
    int height = 0, width = 0;
    const size_t at = reply.find("\033[6;");
    if (at != std::string::npos &&
        std::sscanf(reply.c_str() + at, "\033[6;%d;%dt", &height, &width) == 2 && height > 0 &&
        width > 0) {
        cell_width = width;
        cell_height = height;
    }
}

void canvas_view::start()
{
    open = true;
    last.reset();
    cells_shown.clear();
    write_out("\033[?25l\033[0;40m\033[2J");
}

void canvas_view::show(const canvas_picture& picture, const pixel_rect& changed, int columns,
                       int rows)
{
    write_out(output_for(picture, changed, columns, rows));
}

std::string canvas_view::output_for(const canvas_picture& picture, const pixel_rect& changed,
                                    int columns, int rows)
{
    const bool part_only = last != nullptr && !changed.empty() &&
                           (changed.right - changed.left + 1) * (changed.bottom - changed.top + 1) <
                               canvas_width * canvas_height / 8;
    if (last == nullptr)
        last = std::make_unique<canvas_picture>();
    *last = picture;
    if (part_only)
        return part_output(changed);
    if (!changed.empty() || cells_shown.empty())
        return whole_output(columns, rows);
    return {};
}

void canvas_view::redraw(int columns, int rows)
{
    if (last == nullptr)
        return;
    cells_shown.clear();
    write_out("\033[0;40m\033[2J" + whole_output(columns, rows));
}

std::string canvas_view::whole_output(int columns, int rows)
{
    std::string out;
    switch (chosen) {
    case graphics_way::cells:
        cells_first_column = 1 + std::max(0, (columns - 80) / 2);
        out = cells_update();
        break;
    case graphics_way::sixel:
        fit = fit_picture(columns, rows, cell_width, cell_height, most_width, most_height);
        scaled = scale_region(*last, 0, 0, canvas_width, canvas_height, fit.width, fit.height);
        out = (move_to(fit.first_row, fit.first_column) + encode_sixel(scaled));
        cells_shown.assign(1, picture_cell{});   // marks the picture as shown
        break;
    case graphics_way::kitty:
        fit = fit_picture(columns, rows, cell_width, cell_height, most_width, most_height);
        out = (kitty_delete(kitty_image_id) + move_to(fit.first_row, fit.first_column) +
               kitty_show_png(encode_png(*last), kitty_image_id, fit.columns, fit.rows));
        cells_shown.assign(1, picture_cell{});
        break;
    case graphics_way::none: break;
    }
    return out;
}

// The cell way's cells that differ from those on display (all of them when
// none are), the picture's 80 columns from cells_first_column on.
std::string canvas_view::cells_update()
{
    std::vector<picture_cell> cells = picture_cells(*last, 80, 25);
    std::string out = cells_output(cells, cells_shown, 80, 1, cells_first_column);
    cells_shown = std::move(cells);
    return out;
}

// Only the changed rectangle goes out again: the cells that differ, the
// sixel image of the cells it touches, or the kitty frame's rectangle.
std::string canvas_view::part_output(const pixel_rect& changed)
{
    std::string out;
    switch (chosen) {
    case graphics_way::cells: out = cells_update(); break;
    case graphics_way::sixel: {
        scaled = scale_region(*last, 0, 0, canvas_width, canvas_height, fit.width, fit.height);
        // The changed rectangle in shown pixels, widened to whole cells.
        const int first_cell_x = changed.left * fit.width / canvas_width / cell_width;
        const int last_cell_x =
            std::min((changed.right + 1) * fit.width / canvas_width, fit.width - 1) / cell_width;
        const int first_cell_y = changed.top * fit.height / canvas_height / cell_height;
        const int last_cell_y =
            std::min((changed.bottom + 1) * fit.height / canvas_height, fit.height - 1) /
            cell_height;
        const int x0 = first_cell_x * cell_width, y0 = first_cell_y * cell_height;
        const int x1 = std::min(fit.width, (last_cell_x + 1) * cell_width);
        const int y1 = std::min(fit.height, (last_cell_y + 1) * cell_height);
        indexed_image part;
        part.width = x1 - x0;
        part.height = y1 - y0;
        for (int y = y0; y < y1; ++y)
            part.pixels.insert(part.pixels.end(), scaled.pixels.begin() + y * fit.width + x0,
                               scaled.pixels.begin() + y * fit.width + x1);
        out = (move_to(fit.first_row + first_cell_y, fit.first_column + first_cell_x) +
               encode_sixel(part));
        break;
    }
    case graphics_way::kitty: out = (kitty_replace_rect(*last, kitty_image_id, changed)); break;
    case graphics_way::none: break;
    }
    return out;
}

void canvas_view::stop()
{
    if (!open)
        return;
    if (chosen == graphics_way::kitty)
        write_out(kitty_delete(kitty_image_id));
    write_out("\033[0m\033[2J");
    open = false;
    last.reset();
    cells_shown.clear();
}
