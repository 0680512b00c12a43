// The frame writer of the terminal backend: it keeps what the terminal shows
// (the cells, the colours in effect, the cursor) and turns each new frame of
// the 80 x 25 cells into the fewest bytes that bring the terminal there,
// ready for one write(). It sends only the cells that changed, changes a
// colour only when the next cell needs another one, and moves the cursor the
// shortest way. The screen stands centred in a larger terminal. It also
// makes the bytes around the graph picture and of its character cells, so
// that all the program shows comes from one writer. It knows the terminal
// only through its terminfo capabilities, so it runs without one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "picture/picture_cells.h"
#include "platform/platform.h"

// The terminal's capabilities, as terminfo strings (empty when missing).
struct terminal_caps {
    std::string cup, hpa, vpa;                // absolute moves (parameters 0-based)
    std::string cuf, cub, cuu, cud;           // relative moves by n
    std::string cuf1, cub1, cuu1, cud1, cr;   // moves by one, carriage return
    std::string clear, sgr0, bold;
    std::string csr, ind, ri;                               // scroll region, scroll up and down
    std::string il1, dl1;                                   // insert and delete a line
    std::string setaf, setab, setf, setb;                   // ANSI and legacy colour setters
    std::string smacs, rmacs, enacs, acsc;                  // the line-drawing set
    std::string civis, cnorm, cvvis, ss;                    // cursor visibility and shape (Ss)
    bool auto_margin = false, eat_newline_glitch = false;   // am, xenl
    std::string ht;      // the tab: to the next tab stop, over the cells
    int tab_width = 0;   // tab stops every so many columns; 0: no tabs
    int colours = 8;
    bool utf8 = true;   // the locale's character set is UTF-8
};

// A terminfo string capability of the terminal the full screen runs on,
// empty when it has none.
std::string terminfo_string(const char* name);
// The capabilities of the terminal the full screen runs on.
terminal_caps terminal_caps_from_terminfo();

// A move with one parameter for each value up to the terminal's size, each
// made from its capability the first time it is needed (most never are).
class parameter_moves {
public:
    // Values below `first` have no move (an empty string).
    void reset(const std::string& capability, size_t count, int first);
    const std::string& operator[](size_t n) const;

private:
    std::string capability;
    int first = 0;
    mutable std::vector<std::string> made;
    mutable std::vector<bool> known;
};

class frame_writer {
public:
    explicit frame_writer(const terminal_caps& caps);

    // The terminal's size; forgets what it shows, so that the next frame
    // clears it and sends every cell.
    void resize(int columns, int lines);
    // Something else wrote to the terminal: the next frame sends every cell
    // and the cursor's shape anew.
    void forget()
    {
        known = false;
        shape_shown = -1;
    }
    bool fits() const { return columns >= screen_columns && lines >= screen_rows; }

    // The bytes that make the terminal show `cells` with the cursor at
    // (col, row), 1-based, in `shape`; empty when nothing changed.
    std::string frame(const screen_cell* cells, int col, int row, cursor_shape shape);
    // The bytes that give the cursor this shape (none when it has it).
    std::string cursor(cursor_shape shape);
    // A plain message at the top left of a cleared terminal; what it shows
    // is forgotten.
    std::string notice(const std::string& line1, const std::string& line2);
    // The colours and the character set as the terminal had them before
    // the program started, and the cursor shown.
    std::string restore();

    // The graph picture's bytes (frame_writer_picture.cpp). The text cells
    // shown are forgotten by each, so that the text screen comes back whole.
    // The terminal cleared to black with the cursor hidden, under a picture.
    std::string blank_for_picture();
    // The cursor at (col, row) of the terminal, 1-based, where an image goes.
    std::string place_image(int col, int row);
    // The picture's cells that differ from `on_terminal` (all of them when
    // it is empty), `columns` a row, the top left at (first_row,
    // first_column), 1-based; the terminal's colours are reset after them.
    std::string cells_of_picture(const std::vector<picture_cell>& cells,
                                 const std::vector<picture_cell>& on_terminal, int columns,
                                 int first_row, int first_column);
    // The terminal cleared in its own colours, when the picture goes.
    std::string clear_after_picture();

private:
    struct pen {
        int foreground = -1, background = -1;   // -1: not known
        bool bold = false, acs = false;
        bool known = false;
    };
    struct glyph {
        std::string bytes;
        bool acs = false;
    };

    // A way along the row: a sequence, then the cells from `gap_from` on
    // written again (`gap` bytes of them; none when 0); neither when not
    // possible.
    struct step {
        const std::string* text = nullptr;
        size_t gap = 0;
        int gap_from = 0;
        bool possible() const { return text != nullptr || gap > 0; }
        size_t cost() const { return (text != nullptr ? text->size() : 0) + gap; }
    };
    static constexpr int max_gap = 6;            // a counted move is shorter past it
    static constexpr size_t few_changes = 40;    // below it the order is not worth a trial
    static constexpr int min_scroll_gain = 40;   // cells a scroll must save

    glyph glyph_for(uint8_t ch) const;
    pen pen_of(uint8_t attr, bool acs) const;
    pen picture_pen(uint8_t foreground, uint8_t background) const;
    std::string absolute_move(int x, int y);
    bool same_look(const screen_cell& a, const screen_cell& b) const;
    bool pen_shows(const screen_cell& cell) const;
    void clear_all();
    void reset_pen();
    // Whether sgr0 also leaves the line-drawing set (some entries' does not).
    bool sgr0_resets_charset() const;
    void set_pen(const pen& wanted);
    void put_cell(int index, const screen_cell& cell);
    static int cells_apart(const screen_cell* a, const screen_cell* b);
    bool scroll_moved_rows(const screen_cell* cells);
    void scroll_rows(int first, int last, int shift);
    void scroll_in_region(int top, int bottom, int shift);
    void scroll_by_lines(int top, int bottom, int shift);
    void put_in_order(const screen_cell* cells);
    void put_by_colour(const screen_cell* cells, const std::vector<int>& keys);
    void put_cheaper_order(const screen_cell* cells);
    int pen_key(const screen_cell& cell) const;
    void move_to(int x, int y);
    step horizontal(int from_x, int to_x, int y) const;
    const std::string* vertical(int to_y) const;
    size_t gap_cost(int from_x, int to_x, int y) const;
    void append_gap(int from_x, int to_x, int y);
    void take_step(const step& along, int to_x, int y);
    const std::string& tabs_to(int from_x, int to_x) const;
    const std::string& cup_of(int x, int y);
    const std::string& scroll_region(int top, int bottom);
    const std::string& tab_move(int from_x, int to_x) const;
    void set_shape(cursor_shape shape);

    terminal_caps caps;
    char acs_map[128] = {};   // line-drawing letter -> what the terminal wants
    glyph glyphs[256];        // each code page 437 character as it is sent
    std::string foreground_of[16], background_of[16];
    // The moves with a parameter, made once for the terminal's size (the
    // absolute ones as they are first needed).
    parameter_moves cuf_n, cub_n, hpa_x, cuu_n, cud_n, vpa_y;
    std::vector<std::string> cup_xy;
    std::vector<bool> cup_known;
    std::vector<std::string> region_of;   // scroll regions by top and bottom row
    std::vector<bool> region_known;
    // Moves along a row by tabs (and a counted move for the rest), by the
    // first tab stop on the way and the column to, made as first needed.
    mutable std::vector<std::string> tab_moves;
    mutable std::vector<bool> tab_known;
    std::vector<std::string> tab_runs;   // one tab, two tabs, ...
    std::string nothing;                 // the move of no move
    bool cud1_usable = false;            // a one-row move down that is not "\n"
    bool line_feed_moves_down = false;   // the terminal's cud1 is "\n"
    int columns = screen_columns, lines = screen_rows;
    int origin_x = 0, origin_y = 0;   // the screen's top left on the terminal, 0-based
    bool known = false;               // `shown` holds what the terminal shows
    screen_cell shown[screen_cell_count];
    screen_cell shown_before[screen_cell_count];   // for the trial of two orders
    std::vector<int> changed;                      // the cells of this frame to send
    pen current;
    int cursor_x = -1, cursor_y = -1;   // on the terminal, 0-based; -1: not known
    int shape_shown = -1;
    std::string out;
};
