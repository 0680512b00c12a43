// The frame writer (see frame_writer.h). Positions on the terminal are
// 0-based (x the column, y the row); the screen's cells sit at origin_x,
// origin_y. What it keeps true: `shown` and `current` say what the terminal
// shows and which colours are in effect, and the cursor is where cursor_x,
// cursor_y say, or they are -1 and the next move is an absolute one.
#include "platform/frame_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "codepage/cp437.h"
#include "codepage/utf8.h"
#include "platform/curses_include.h"

namespace {

// A colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, + 8 bright) as the terminal's ANSI colour number.
int ansi_colour(int colour)
{
    static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[colour & 7] + (colour & 8);
}

std::string with_parameters(const std::string& capability, int a, int b = 0)
{
    if (capability.empty())
        return {};
    const char* text = tiparm(capability.c_str(), a, b);
    return text != nullptr ? text : std::string();
}

// "ESC [ digits ; ... m": one select-graphic-rendition sequence.
bool is_plain_sgr(std::string_view s)
{
    if (s.size() < 3 || s[0] != '\033' || s[1] != '[' || s.back() != 'm')
        return false;
    return std::all_of(s.begin() + 2, s.end() - 1,
                       [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// Appends an attribute sequence, joined with the one just before it when
// both are plain SGR sequences ("ESC[31m" and "ESC[42m" go as "ESC[31;42m").
void append_attribute(std::string& out, size_t& sgr_end, const std::string& piece)
{
    if (piece.empty())
        return;
    const size_t tail = out.rfind('\033');
    if (is_plain_sgr(piece) && sgr_end == out.size() && tail != std::string::npos &&
        is_plain_sgr(std::string_view(out).substr(tail))) {
        out.pop_back();
        if (out.size() == tail + 2)
            out += '0';   // "ESC[m" resets: keep that meaning before the next one
        out += ';';
        out.append(piece, 2, std::string::npos);
    } else {
        out += piece;
    }
    sgr_end = out.size();
}

}   // namespace

void parameter_moves::reset(const std::string& move, size_t count, int first_value)
{
    capability = move;
    first = first_value;
    made.assign(count, {});
    known.assign(count, false);
}

const std::string& parameter_moves::operator[](size_t n) const
{
    if (!known[n]) {
        if (static_cast<int>(n) >= first)
            made[n] = with_parameters(capability, static_cast<int>(n));
        known[n] = true;
    }
    return made[n];
}

frame_writer::frame_writer(const terminal_caps& terminal) : caps(terminal)
{
    for (size_t i = 0; i + 1 < caps.acsc.size(); i += 2) {
        const unsigned char letter = static_cast<unsigned char>(caps.acsc[i]);
        if (letter < 128)
            acs_map[letter] = caps.acsc[i + 1];
    }
    for (int ch = 0; ch < 256; ++ch)
        glyphs[ch] = glyph_for(static_cast<uint8_t>(ch));
    cud1_usable = !caps.cud1.empty() && caps.cud1 != "\n";
    line_feed_moves_down = caps.cud1 == "\n";
    for (int c = 0; c < 16; ++c) {
        foreground_of[c] = caps.setaf.empty() ? with_parameters(caps.setf, c)
                                              : with_parameters(caps.setaf, ansi_colour(c));
        background_of[c] = caps.setab.empty() ? with_parameters(caps.setb, c)
                                              : with_parameters(caps.setab, ansi_colour(c));
    }
    resize(screen_columns, screen_rows);
}

void frame_writer::resize(int new_columns, int new_lines)
{
    columns = new_columns;
    lines = new_lines;
    origin_x = std::max(0, (columns - screen_columns) / 2);
    origin_y = std::max(0, (lines - screen_rows) / 2);
    known = false;
    cursor_x = cursor_y = -1;
    const size_t wide = static_cast<size_t>(std::max(columns, screen_columns)) + 1;
    const size_t high = static_cast<size_t>(std::max(lines, screen_rows)) + 1;
    cuf_n.reset(caps.cuf, wide, 1);
    cub_n.reset(caps.cub, wide, 1);
    hpa_x.reset(caps.hpa, wide, 0);
    cuu_n.reset(caps.cuu, high, 1);
    cud_n.reset(caps.cud, high, 1);
    vpa_y.reset(caps.vpa, high, 0);
    cup_xy.assign(wide * high, {});
    cup_known.assign(wide * high, false);
    region_of.assign(high * high, {});
    region_known.assign(high * high, false);
    const size_t stops = caps.tab_width > 0 ? wide / static_cast<size_t>(caps.tab_width) + 1 : 0;
    tab_moves.assign(stops * wide, {});
    tab_known.assign(stops * wide, false);
    tab_runs.assign(stops + 1, {});
    for (size_t k = 1; k <= stops; ++k)
        tab_runs[k] = tab_runs[k - 1] + caps.ht;
}

// A cell's character as the terminal shows it: UTF-8 in a UTF-8 locale;
// else plain ASCII, the terminal's line-drawing set where it has the
// character, and a plain stand-in for the rest.
frame_writer::glyph frame_writer::glyph_for(uint8_t ch) const
{
    if (caps.utf8)
        return {utf8_of(cp437_to_unicode(ch)), false};
    const char letter = cp437_line_drawing(ch);
    if (letter != 0 && !caps.smacs.empty() && acs_map[static_cast<unsigned char>(letter)] != 0)
        return {std::string(1, acs_map[static_cast<unsigned char>(letter)]), true};
    return {std::string(1, cp437_stand_in(ch)), false};
}

// On a terminal of 16 colours every foreground has its own colour; on 8,
// the bright ones are their dark twin in bold. Backgrounds are 0 .. 7.
frame_writer::pen frame_writer::pen_of(uint8_t attr, bool acs) const
{
    pen p;
    const int foreground = attr & 15;
    p.foreground = caps.colours >= 16 ? foreground : foreground & 7;
    p.bold = caps.colours < 16 && (foreground & 8) != 0;
    p.background = (attr >> 4) & 7;
    p.acs = acs;
    p.known = true;
    return p;
}

// Two cells look the same when they show the same character in the same
// colours. A blank keeps its own foreground too: some terminals draw the
// cursor in the colour of the cell under it.
bool frame_writer::same_look(const screen_cell& a, const screen_cell& b) const
{
    if (a.ch == b.ch && a.attr == b.attr)
        return true;
    const glyph& ga = glyphs[a.ch];
    const glyph& gb = glyphs[b.ch];
    if (ga.bytes != gb.bytes || ga.acs != gb.acs)
        return false;
    const pen pa = pen_of(a.attr, ga.acs), pb = pen_of(b.attr, gb.acs);
    if (pa.background != pb.background)
        return false;
    return pa.foreground == pb.foreground && pa.bold == pb.bold;
}

bool frame_writer::sgr0_resets_charset() const
{
    return !caps.rmacs.empty() && caps.sgr0.find(caps.rmacs) != std::string::npos;
}

void frame_writer::clear_all()
{
    out += caps.sgr0;
    out += caps.enacs;
    if (!sgr0_resets_charset())
        out += caps.rmacs;
    out += caps.clear;
    current = pen{};
    current.known = true;
    cursor_x = cursor_y = 0;
}

void frame_writer::set_pen(const pen& wanted)
{
    size_t sgr_end = std::string::npos;
    if (!current.known || (current.bold && !wanted.bold)) {
        append_attribute(out, sgr_end, caps.sgr0);
        current = pen{};
        current.known = true;
        current.acs = sgr0_resets_charset() ? false : !wanted.acs;   // not known: set it below
    }
    if (wanted.bold && !current.bold)
        append_attribute(out, sgr_end, caps.bold);
    if (wanted.foreground != current.foreground)
        append_attribute(out, sgr_end, foreground_of[wanted.foreground]);
    if (wanted.background != current.background)
        append_attribute(out, sgr_end, background_of[wanted.background]);
    if (wanted.acs != current.acs)
        out += wanted.acs ? caps.smacs : caps.rmacs;
    current = wanted;
}

void frame_writer::put_cell(int index, const screen_cell& cell)
{
    const int x = origin_x + index % screen_columns, y = origin_y + index / screen_columns;
    shown[index] = cell;
    // Where the last cell of the terminal would scroll it, it stays unwritten.
    if (x == columns - 1 && y == lines - 1 && caps.auto_margin && !caps.eat_newline_glitch)
        return;
    const glyph& g = glyphs[cell.ch];
    move_to(x, y);
    set_pen(pen_of(cell.attr, g.acs));
    out += g.bytes;
    cursor_x = x + 1;
    if (cursor_x >= columns)   // at the margin terminals differ: move absolutely next
        cursor_x = cursor_y = -1;
}

// The cheapest of an absolute move, a move along the row or the column, the
// two combined (from a carriage return too), and a carriage return with a
// few line feeds: after the return a line feed lands in column 0 whether or
// not the line discipline adds a return of its own, and it never meets the
// bottom of the screen here, so it never scrolls.
void frame_writer::move_to(int x, int y)
{
    if (x == cursor_x && y == cursor_y)
        return;
    if (y == cursor_y && x > cursor_x && cursor_x >= 0) {
        // Along the row: no absolute move is shorter than six bytes.
        const step along = horizontal(cursor_x, x, y);
        if (along.possible() && along.cost() <= 6) {
            take_step(along, x, y);
            cursor_x = x;
            return;
        }
    }
    const std::string& absolute = cup_of(x, y);
    size_t best = absolute.empty() ? SIZE_MAX : absolute.size();
    const std::string* up_down = nullptr;
    step along;
    bool from_column_0 = false;
    int line_feeds = 0;
    if (cursor_x >= 0 && y > cursor_y && y - cursor_y <= 4 && line_feed_moves_down &&
        !caps.cr.empty()) {
        const step h0 = horizontal(0, x, y);
        const size_t cost = caps.cr.size() + static_cast<size_t>(y - cursor_y) + h0.cost();
        if (h0.possible() && cost < best) {
            best = cost;
            up_down = &nothing;
            along = h0;
            from_column_0 = true;
            line_feeds = y - cursor_y;
        }
    }
    if (cursor_x >= 0) {
        const std::string* vertical_move = y == cursor_y ? &nothing : vertical(y);
        if (vertical_move != nullptr) {
            const step h = horizontal(cursor_x, x, y);
            if (h.possible() && vertical_move->size() + h.cost() < best) {
                best = vertical_move->size() + h.cost();
                up_down = vertical_move;
                along = h;
                from_column_0 = false;
                line_feeds = 0;
            }
            const step h0 = x < cursor_x && !caps.cr.empty() ? horizontal(0, x, y) : step{};
            if (h0.possible() && vertical_move->size() + caps.cr.size() + h0.cost() < best) {
                best = vertical_move->size() + caps.cr.size() + h0.cost();
                up_down = vertical_move;
                along = h0;
                from_column_0 = true;
                line_feeds = 0;
            }
        }
    }
    if (up_down == nullptr) {
        out += absolute;
    } else {
        out += *up_down;
        if (from_column_0)
            out += caps.cr;
        out.append(static_cast<size_t>(line_feeds), '\n');
        take_step(along, x, y);
    }
    cursor_x = x;
    cursor_y = y;
}

// Along the row from from_x to to_x: nothing, one step, a counted move, an
// absolute column, tabs, or the cells between written again (after tabs
// too).
frame_writer::step frame_writer::horizontal(int from_x, int to_x, int y) const
{
    const int n = to_x - from_x;
    step best;
    if (n == 0) {
        best.text = &nothing;
        return best;
    }
    auto consider = [&best](const std::string& candidate) {
        if (!candidate.empty() && (!best.possible() || candidate.size() < best.cost()))
            best = step{&candidate, 0};
    };
    if (n == 1)
        consider(caps.cuf1);
    if (n == -1)
        consider(caps.cub1);
    consider(n > 0 ? cuf_n[static_cast<size_t>(n)] : cub_n[static_cast<size_t>(-n)]);
    consider(hpa_x[static_cast<size_t>(to_x)]);
    if (n > 1 && caps.tab_width > 0)
        consider(tab_move(from_x, to_x));
    if (n <= 0)
        return best;
    // The cells written again, all the way or from the last tab stop on
    // (each cell a byte at least, so most are never looked at).
    auto consider_gap = [&](const std::string* tabs, int gap_from) {
        const size_t least =
            (tabs != nullptr ? tabs->size() : 0) + static_cast<size_t>(to_x - gap_from);
        if (to_x - gap_from > max_gap || (best.possible() && least >= best.cost()))
            return;
        const step candidate{tabs, gap_cost(gap_from, to_x, y), gap_from};
        if (candidate.gap > 0 && (!best.possible() || candidate.cost() < best.cost()))
            best = candidate;
    };
    consider_gap(nullptr, from_x);
    const std::string& tabs = tabs_to(from_x, to_x);
    if (!tabs.empty())
        consider_gap(&tabs, to_x / caps.tab_width * caps.tab_width);
    return best;
}

// The tabs from from_x to the last tab stop at or before to_x (none when no
// stop lies between).
const std::string& frame_writer::tabs_to(int from_x, int to_x) const
{
    if (caps.tab_width <= 0 || to_x <= from_x)
        return nothing;
    return tab_runs[static_cast<size_t>(to_x / caps.tab_width - from_x / caps.tab_width)];
}

// The shorter of tabs to the last tab stop at or before to_x and a counted
// move for the rest, and tabs to the first stop past it and a move back;
// empty when no tab stop lies on the way. A tab moves over the cells and
// writes none.
const std::string& frame_writer::tab_move(int from_x, int to_x) const
{
    // The move depends on from_x only through the first tab stop after it.
    const size_t at =
        static_cast<size_t>(from_x / caps.tab_width) * static_cast<size_t>(columns + 1) +
        static_cast<size_t>(to_x);
    if (tab_known[at])
        return tab_moves[at];
    tab_known[at] = true;
    std::string& move = tab_moves[at];
    const std::string& short_of = tabs_to(from_x, to_x);
    const int rest = to_x - to_x / caps.tab_width * caps.tab_width;
    if (!short_of.empty()) {
        move = short_of;
        if (rest == 1 && !caps.cuf1.empty())
            move += caps.cuf1;
        else if (rest > 0 && !cuf_n[static_cast<size_t>(rest)].empty())
            move += cuf_n[static_cast<size_t>(rest)];
        else if (rest > 0)
            move.clear();
    }
    const int past = (to_x / caps.tab_width + 1) * caps.tab_width;
    if (rest > 0 && past < columns) {
        const size_t back = static_cast<size_t>(past - to_x);
        std::string by_past = tabs_to(from_x, past);
        const std::string& counted = cub_n[back];
        if (!caps.cub1.empty() && (counted.empty() || back * caps.cub1.size() <= counted.size())) {
            for (size_t k = 0; k < back; ++k)
                by_past += caps.cub1;
        } else if (!counted.empty()) {
            by_past += counted;
        } else {
            by_past.clear();
        }
        if (!by_past.empty() && (move.empty() || by_past.size() < move.size()))
            move = by_past;
    }
    return move;
}

// Along the column from cursor_y to to_y, or null when there is no way;
// "\n" is left out, as the line discipline may add a carriage return.
const std::string* frame_writer::vertical(int to_y) const
{
    const int n = to_y - cursor_y;
    const std::string* best = nullptr;
    auto consider = [&best](const std::string& candidate) {
        if (!candidate.empty() && (best == nullptr || candidate.size() < best->size()))
            best = &candidate;
    };
    if (n == 1 && cud1_usable)
        consider(caps.cud1);
    if (n == -1)
        consider(caps.cuu1);
    consider(n > 0 ? cud_n[static_cast<size_t>(n)] : cuu_n[static_cast<size_t>(-n)]);
    consider(vpa_y[static_cast<size_t>(to_y)]);
    return best;
}

// The bytes of the screen's cells from from_x up to to_x on row y written
// again as they stand, when they are already right and look the same in
// the colours in effect; 0 when that is not possible.
size_t frame_writer::gap_cost(int from_x, int to_x, int y) const
{
    const int row = y - origin_y;
    if (row < 0 || row >= screen_rows || from_x < origin_x || to_x > origin_x + screen_columns)
        return 0;
    size_t cost = 0;
    for (int x = from_x; x < to_x; ++x) {
        const screen_cell& cell = shown[row * screen_columns + x - origin_x];
        if (!pen_shows(cell))
            return 0;
        cost += glyphs[cell.ch].bytes.size();
    }
    return cost;
}

void frame_writer::append_gap(int from_x, int to_x, int y)
{
    const int row = y - origin_y;
    for (int x = from_x; x < to_x; ++x)
        out += glyphs[shown[row * screen_columns + x - origin_x].ch].bytes;
}

void frame_writer::take_step(const step& along, int to_x, int y)
{
    if (along.text != nullptr)
        out += *along.text;
    if (along.gap > 0)
        append_gap(along.gap_from, to_x, y);
}

// Whether the cell, written with the colours in effect, looks as it does.
bool frame_writer::pen_shows(const screen_cell& cell) const
{
    const glyph& g = glyphs[cell.ch];
    const pen p = pen_of(cell.attr, g.acs);
    if (p.background != current.background || p.acs != current.acs)
        return false;
    return p.foreground == current.foreground && p.bold == current.bold;
}

const std::string& frame_writer::cup_of(int x, int y)
{
    const size_t at =
        static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x);
    if (!cup_known[at]) {
        cup_xy[at] = with_parameters(caps.cup, y, x);
        cup_known[at] = true;
    }
    return cup_xy[at];
}

// An absolute move anywhere on the terminal, also outside the screen's
// cells (where the cache of moves does not reach).
std::string frame_writer::absolute_move(int x, int y)
{
    if (x >= 0 && y >= 0 && x < columns && y < lines)
        return cup_of(x, y);
    return with_parameters(caps.cup, y, x);
}

void frame_writer::set_shape(cursor_shape shape)
{
    const int wanted = static_cast<int>(shape);
    if (wanted == shape_shown)
        return;
    shape_shown = wanted;
    if (shape == cursor_shape::hidden) {
        out += caps.civis;
        return;
    }
    out += shape == cursor_shape::block && !caps.cvvis.empty() ? caps.cvvis : caps.cnorm;
    out += with_parameters(caps.ss, shape == cursor_shape::block ? 2 : 4);   // DECSCUSR: steady
}

std::string frame_writer::frame(const screen_cell* cells, int col, int row, cursor_shape shape)
{
    out.clear();
    if (!fits())
        return out;
    changed.clear();
    const bool all = !known;
    if (all)
        clear_all();
    for (int i = 0; i < screen_cell_count; ++i) {
        if (!all && shown[i].ch == cells[i].ch && shown[i].attr == cells[i].attr)
            continue;
        if (all || !same_look(shown[i], cells[i]))
            changed.push_back(i);
        else
            shown[i] = cells[i];
    }
    known = true;
    if (!all && changed.size() >= few_changes && scroll_moved_rows(cells)) {
        changed.clear();
        for (int i = 0; i < screen_cell_count; ++i) {
            if (!(shown[i].ch == cells[i].ch && shown[i].attr == cells[i].attr))
                changed.push_back(i);
        }
    }
    if (all || changed.size() < few_changes)
        put_in_order(cells);
    else
        put_cheaper_order(cells);
    if (shape != cursor_shape::hidden)
        move_to(origin_x + col - 1, origin_y + row - 1);
    set_shape(shape);
    return out;
}

int frame_writer::cells_apart(const screen_cell* a, const screen_cell* b)
{
    int count = 0;
    for (int col = 0; col < screen_columns; ++col)
        count += a[col].ch != b[col].ch || a[col].attr != b[col].attr;
    return count;
}

// Where a block of rows of the new frame is, for the most part, what the
// terminal shows one row lower or higher (a list scrolled by one), the
// terminal moves them itself (scroll_rows), and the cells that still differ
// (the row that comes in, a menu beside the list that stays) are written as
// usual. The block is the run of rows where moving saves the most cells, the
// row that comes in counted whole; it is moved only when that saves more
// than the moves cost. The row that came in holds cells that match nothing.
bool frame_writer::scroll_moved_rows(const screen_cell* cells)
{
    if ((caps.csr.empty() || caps.ind.empty() || caps.ri.empty()) &&
        (caps.il1.empty() || caps.dl1.empty()))
        return false;
    int apart[screen_rows];
    for (int r = 0; r < screen_rows; ++r)
        apart[r] = cells_apart(cells + r * screen_columns, shown + r * screen_columns);
    int best_gain = min_scroll_gain, best_first = 0, best_last = -1, best_shift = 0;
    for (int shift : {1, -1}) {
        int gain = 0, first = 0;
        for (int r = 0; r < screen_rows; ++r) {
            const int from = r + shift;
            if (from < 0 || from >= screen_rows) {
                gain = 0;
                first = r + 1;
                continue;
            }
            if (gain <= 0) {
                gain = 0;
                first = r;
            }
            gain +=
                apart[r] - cells_apart(cells + r * screen_columns, shown + from * screen_columns);
            const int incoming = shift > 0 ? r + 1 : first - 1;
            if (incoming < 0 || incoming >= screen_rows)
                continue;
            const int total = gain + apart[incoming] - screen_columns;
            if (total > best_gain) {
                best_gain = total;
                best_first = first;
                best_last = r;
                best_shift = shift;
            }
        }
    }
    if (best_shift == 0)
        return false;
    scroll_rows(best_first, best_last, best_shift);
    return true;
}

// The scroll region's sequence, made once for each region (a list scrolls
// the same rows again and again).
const std::string& frame_writer::scroll_region(int top, int bottom)
{
    const size_t at =
        static_cast<size_t>(top) * static_cast<size_t>(lines + 1) + static_cast<size_t>(bottom);
    if (!region_known[at]) {
        region_of[at] = with_parameters(caps.csr, top, bottom);
        region_known[at] = true;
    }
    return region_of[at];
}

// Rows first .. last take the rows `shift` below them (shift 1) or above:
// the terminal moves them within a scroll region, or by deleting a line at
// one end of the rows and inserting one at the other, whichever is shorter.
void frame_writer::scroll_rows(int first, int last, int shift)
{
    const int top = origin_y + (shift > 0 ? first : first - 1);
    const int bottom = origin_y + (shift > 0 ? last + 1 : last);
    if (columns > screen_columns) {   // the incoming row's sides stay in the terminal's colours
        out += caps.sgr0;
        const pen before = current;   // sgr0 may leave the character set as it was
        current = pen{};
        current.known = before.known;
        current.acs = !sgr0_resets_charset() && before.acs;
    }
    const bool by_region = !caps.csr.empty() && !caps.ind.empty() && !caps.ri.empty();
    const bool by_lines = !caps.il1.empty() && !caps.dl1.empty();
    const size_t start = out.size();
    const int x_before = cursor_x, y_before = cursor_y;
    std::string in_region;
    if (by_region) {
        scroll_in_region(top, bottom, shift);
        in_region = out.substr(start);
    }
    if (by_lines) {
        out.resize(start);
        cursor_x = x_before;
        cursor_y = y_before;
        scroll_by_lines(top, bottom, shift);
        if (by_region && out.size() - start > in_region.size()) {
            out.resize(start);
            out += in_region;
            cursor_x = cursor_y = -1;
        }
    }
    const size_t row_bytes = sizeof(screen_cell) * screen_columns;
    if (shift > 0) {
        std::memmove(shown + first * screen_columns, shown + (first + 1) * screen_columns,
                     row_bytes * static_cast<size_t>(last - first + 1));
    } else {
        std::memmove(shown + first * screen_columns, shown + (first - 1) * screen_columns,
                     row_bytes * static_cast<size_t>(last - first + 1));
    }
    const int incoming = shift > 0 ? last + 1 : first - 1;
    std::fill(shown + incoming * screen_columns, shown + (incoming + 1) * screen_columns,
              screen_cell{0, 0xff});
}

// Terminal rows top .. bottom scrolled by one within a region made for
// them, the region put back to the whole terminal; the cursor is not known
// after.
void frame_writer::scroll_in_region(int top, int bottom, int shift)
{
    out += scroll_region(top, bottom);
    cursor_x = cursor_y = -1;
    move_to(0, shift > 0 ? bottom : top);
    out += shift > 0 ? caps.ind : caps.ri;
    out += scroll_region(0, lines - 1);
    cursor_x = cursor_y = -1;
}

// Terminal rows top .. bottom scrolled by one as a line deleted at the end
// they leave by and a blank one inserted at the end they come in at; the
// rows below bottom go up and come back down (or down and back up). Both
// happen in the first column, where the cursor stays.
void frame_writer::scroll_by_lines(int top, int bottom, int shift)
{
    move_to(0, shift > 0 ? top : bottom);
    out += caps.dl1;
    move_to(0, shift > 0 ? bottom : top);
    out += caps.il1;
}

void frame_writer::put_in_order(const screen_cell* cells)
{
    for (int i : changed)
        put_cell(i, cells[i]);
}

// The changed cells of one colour after another, each colour's in order;
// the colours in the order they first appear.
void frame_writer::put_by_colour(const screen_cell* cells, const std::vector<int>& keys)
{
    for (int key : keys) {
        for (int i : changed) {
            if (pen_key(cells[i]) == key)
                put_cell(i, cells[i]);
        }
    }
}

// Where colours alternate along the rows (a column of another colour in a
// list), writing each colour's cells in a pass of its own can cost less
// than changing colour twice a row: both are tried, the shorter is sent.
void frame_writer::put_cheaper_order(const screen_cell* cells)
{
    std::vector<int> keys;
    for (int i : changed) {
        const int key = pen_key(cells[i]);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    if (keys.size() < 2) {
        put_in_order(cells);
        return;
    }
    const size_t start = out.size();
    const pen pen_before = current;
    const int x_before = cursor_x, y_before = cursor_y;
    std::copy(shown, shown + screen_cell_count, shown_before);
    put_in_order(cells);
    const std::string in_order = out.substr(start);
    const pen pen_in_order = current;
    const int x_in_order = cursor_x, y_in_order = cursor_y;

    out.resize(start);
    current = pen_before;
    cursor_x = x_before;
    cursor_y = y_before;
    std::copy(shown_before, shown_before + screen_cell_count, shown);
    put_by_colour(cells, keys);
    if (out.size() - start <= in_order.size())
        return;
    out.resize(start);
    out += in_order;
    current = pen_in_order;
    cursor_x = x_in_order;
    cursor_y = y_in_order;
}

int frame_writer::pen_key(const screen_cell& cell) const
{
    const glyph& g = glyphs[cell.ch];
    const pen p = pen_of(cell.attr, g.acs);
    return p.foreground | p.background << 4 | p.bold << 8 | p.acs << 9;
}

std::string frame_writer::cursor(cursor_shape shape)
{
    out.clear();
    set_shape(shape);
    return out;
}

std::string frame_writer::notice(const std::string& line1, const std::string& line2)
{
    out.clear();
    clear_all();
    out += line1;
    cursor_x = cursor_y = -1;
    move_to(0, 1);
    out += line2;
    cursor_x = cursor_y = -1;
    known = false;
    return out;
}

// The terminal's own colours and character set; the pen is not known after.
void frame_writer::reset_pen()
{
    out += caps.sgr0;
    if (!sgr0_resets_charset())
        out += caps.rmacs;
    current = pen{};
}

std::string frame_writer::restore()
{
    out.clear();
    reset_pen();
    out += caps.cnorm;
    shape_shown = -1;
    return out;
}
