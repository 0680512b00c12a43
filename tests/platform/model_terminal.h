// A small model of an xterm-like terminal for the tests of what the frame
// writer sends: the terminfo strings of xterm, and a terminal that takes
// the sequences the writer may send and keeps each cell's character and
// colours (ANSI numbers), so that a test can look at what it shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/frame_writer.h"

// The ANSI colour number (setaf/setab) of a PC colour 0 .. 15: the PC's
// blue and red, cyan and yellow change places; 8 and up are the bright ones.
inline int ansi(int colour)
{
    static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    // Bit 3, the brightness, passes through unchanged: 12 gives order[4] + 8 = 9.
    return order[colour & 7] + (colour & 8);
}

inline terminal_caps xterm_caps(int colours, bool utf8)
{
    terminal_caps caps;
    caps.cup = "\033[%i%p1%d;%p2%dH";
    caps.hpa = "\033[%i%p1%dG";
    caps.vpa = "\033[%i%p1%dd";
    caps.cuf = "\033[%p1%dC";
    caps.cub = "\033[%p1%dD";
    caps.cuu = "\033[%p1%dA";
    caps.cud = "\033[%p1%dB";
    caps.cuf1 = "\033[C";
    caps.cub1 = "\b";
    caps.cuu1 = "\033[A";
    caps.cud1 = "\n";
    caps.cr = "\r";
    caps.clear = "\033[H\033[2J";
    caps.csr = "\033[%i%p1%d;%p2%dr";
    caps.ind = "\n";
    caps.ri = "\033M";
    caps.il1 = "\033[L";
    caps.dl1 = "\033[M";
    caps.sgr0 = "\033(B\033[m";
    caps.bold = "\033[1m";
    caps.setaf = colours >= 16 ? "\033[%?%p1%{8}%<%t3%p1%d%e9%p1%{8}%-%d%;m" : "\033[3%p1%dm";
    caps.setab = colours >= 16 ? "\033[%?%p1%{8}%<%t4%p1%d%e10%p1%{8}%-%d%;m" : "\033[4%p1%dm";
    caps.smacs = "\033(0";
    caps.rmacs = "\033(B";
    caps.acsc = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    caps.civis = "\033[?25l";
    caps.cnorm = "\033[?12l\033[?25h";
    caps.cvvis = "\033[?12;25h";
    caps.auto_margin = true;
    caps.eat_newline_glitch = true;
    caps.colours = colours;
    caps.utf8 = utf8;
    return caps;
}

// What a terminal shows: each cell's character and colours (ANSI numbers).
struct model_cell {
    char32_t ch = ' ';
    // -1 stands for the terminal's own colour, which tests use to see that nothing was painted
    // around the screen.
    int foreground = -1, background = -1;
    bool bold = false;
};

// Letters without a line piece stay as they are. Text sent in the wrong set therefore shows up as
// a wrong character: x turns into U+2502.
inline char32_t line_drawing(char letter)
{
    switch (letter) {
    case 'q': return 0x2500;
    case 'x': return 0x2502;
    case 'l': return 0x250c;
    case 'k': return 0x2510;
    case 'm': return 0x2514;
    case 'j': return 0x2518;
    case 't': return 0x251c;
    case 'u': return 0x2524;
    case 'w': return 0x252c;
    case 'v': return 0x2534;
    case 'n': return 0x253c;
    case 'g': return 0x00b1;
    default: return static_cast<char32_t>(letter);
    }
}

// An xterm-like terminal, for the sequences the writer may send.
class model_terminal {
public:
    model_terminal(int width, int height)
        : columns(width), lines(height), bottom(height - 1),
          cells(static_cast<size_t>(width * height))
    {
    }

    void feed(const std::string& bytes)
    {
        for (size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b)
                i = escape(bytes, i + 1);
            else if (c == '\r')
                x = 0, ++i;
            else if (c == '\b')
                x = std::max(0, x - 1), ++i;
            else if (c == '\n')
                line_feed(), ++i;
            else if (c == '\t')
                x = std::min(columns - 1, (x / 8 + 1) * 8), ++i;
            else
                i = print(bytes, i);
        }
    }
    const model_cell& at(int cx, int cy) const
    {
        return cells[static_cast<size_t>(cy * columns + cx)];
    }
    int cursor_x() const { return x; }
    int cursor_y() const { return y; }

private:
    size_t escape(const std::string& b, size_t i)
    {
        if (b[i] == '(') {
            acs = b[i + 1] == '0';
            return i + 2;
        }
        if (b[i] == 'M') {   // reverse index: at the region's top the region scrolls down
            if (y == top)
                scroll(-1);
            else
                y = std::max(0, y - 1);
            return i + 1;
        }
        EXPECT_EQ(b[i], '[');
        ++i;
        std::vector<int> p(1, -1);
        bool private_mode = false;
        for (; i < b.size() && !std::isalpha(static_cast<unsigned char>(b[i])); ++i) {
            if (b[i] == '?')
                private_mode = true;
            else if (b[i] == ';')
                p.push_back(-1);
            else if (std::isdigit(static_cast<unsigned char>(b[i])))
                p.back() = std::max(p.back(), 0) * 10 + (b[i] - '0');
        }
        const char final = b[i];
        const int n = std::max(p[0], 1);
        if (private_mode || final == 'q')
            return i + 1;
        switch (final) {
        case 'H':
            y = std::max(p[0], 1) - 1;
            x = p.size() > 1 ? std::max(p[1], 1) - 1 : 0;
            break;
        case 'C': x += n; break;
        case 'D': x -= n; break;
        case 'A': y -= n; break;
        case 'B': y += n; break;
        case 'G': x = n - 1; break;
        case 'd': y = n - 1; break;
        case 'J':
            for (model_cell& c : cells)
                c = model_cell{};
            break;
        case 'r':
            top = std::max(p[0], 1) - 1;
            bottom = (p.size() > 1 ? std::max(p[1], 1) : lines) - 1;
            x = y = 0;
            break;
        case 'm': sgr(p); break;
        case 'L': lines_at_cursor(-n); break;
        case 'M': lines_at_cursor(n); break;
        default: ADD_FAILURE() << "unexpected sequence ending in " << final;
        }
        x = std::clamp(x, 0, columns - 1);
        y = std::clamp(y, 0, lines - 1);
        return i + 1;
    }

    void sgr(const std::vector<int>& p)
    {
        // Codes act from left to right: 0;37;44 clears everything first and then sets grey on
        // blue. With the 0 last, the colours would be lost.
        for (int v : p) {
            v = std::max(v, 0);
            if (v == 0)
                pen = model_cell{};
            else if (v == 1)
                pen.bold = true;
            else if (v >= 30 && v <= 37)
                pen.foreground = v - 30;
            else if (v >= 90 && v <= 97)
                pen.foreground = v - 90 + 8;
            else if (v >= 40 && v <= 47)
                pen.background = v - 40;
            else if (v >= 100 && v <= 107)
                pen.background = v - 100 + 8;
            else
                ADD_FAILURE() << "unexpected attribute " << v;
        }
    }

    size_t print(const std::string& b, size_t i)
    {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        char32_t code = c;
        size_t length = 1;
        if (c >= 0xe0)
            code = c & 0x0f, length = 3;
        else if (c >= 0xc0)
            code = c & 0x1f, length = 2;
        // Each following byte adds six bits: E2 94 82 goes from 0x2 over 0x94 to 0x2502.
        for (size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(b[i + k]) & 0x3f);
        if (acs)
            code = line_drawing(static_cast<char>(code));
        EXPECT_LT(x, columns);
        model_cell cell = pen;
        cell.ch = code;
        cells[static_cast<size_t>(y * columns + x)] = cell;
        // In the last column the cursor stays put, and a further character overwrites that cell.
        // There is no wrap to the next row.
        if (x < columns - 1)
            ++x;
        return i + length;
    }

    // The column is kept; only a carriage return goes back to the left edge. Scrolling happens at
    // the region's bottom row alone, and below the region the cursor just stops at the last line.
    void line_feed()
    {
        if (y == bottom)
            scroll(1);
        else
            y = std::min(lines - 1, y + 1);
    }

    // Lines deleted at the cursor's row (n > 0; the rows below move up) or
    // inserted there (n < 0), within the scroll region; the cursor goes to
    // the first column.
    void lines_at_cursor(int n)
    {
        if (y < top || y > bottom)
            return;
        const int saved_top = top;
        top = y;
        for (int k = 0; k < std::abs(n); ++k)
            scroll(n > 0 ? 1 : -1);
        top = saved_top;
        x = 0;
    }

    // The rows of the scroll region move up (1) or down (-1); the row that
    // comes in is blank in the background in effect.
    void scroll(int shift)
    {
        model_cell blank;
        blank.background = pen.background;
        // The copy starts at the end the rows move towards, so each row is read before it is
        // overwritten. With top 3 and bottom 22, moving up copies row 4 to 3 first, moving down
        // row 21 to 22. Rows move over the full terminal width, including the columns beside a
        // centred screen.
        for (int n = 0; n < bottom - top; ++n) {
            const int to = shift > 0 ? top + n : bottom - n;
            for (int cx = 0; cx < columns; ++cx)
                cells[static_cast<size_t>(to * columns + cx)] =
                    cells[static_cast<size_t>((to + shift) * columns + cx)];
        }
        const int incoming = shift > 0 ? bottom : top;
        for (int cx = 0; cx < columns; ++cx)
            cells[static_cast<size_t>(incoming * columns + cx)] = blank;
    }

    int columns, lines;
    // First and last row of the scroll region, from 0 and both included.
    int top = 0, bottom;
    std::vector<model_cell> cells;
    // Colours and bold for the next characters; print copies it and fills in the character.
    model_cell pen;
    int x = 0, y = 0;
    bool acs = false;
};
