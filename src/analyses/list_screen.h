// The one scrolled list that every course analysis shows: the title line,
// heading rows in white on blue, the list rows in bands of three rows (or
// coloured by the rows themselves), the legend in red on green at the
// bottom, and the scrolling keys. An analysis gives its texts and a function
// that makes the row of one list position; only the rows on screen are made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/round_record.h"
#include "screen/screen.h"

namespace analyses {

// The key line that ends every analysis screen.
extern const char scroll_key_line[];

struct placed_text {
    int col, row;
    std::string text;
};

// One list row as it shows: the characters of columns 1 .. 80 and, for a
// row that colours itself, one attribute per column (0 keeps the frame's).
struct list_row {
    std::string text = std::string(80, ' ');
    std::vector<uint8_t> attrs;

    void put(int col, const std::string& value);
    void put_name(int col, const char course[course_name_length]);   // up to a NUL, 23 at most
    void put_number(int col, int16_t value, number_format format, char blank);
    void put_date(int col, uint16_t date);
};

struct list_screen {
    std::string title;
    int title_col = 1;
    int heading_rows = 1;             // rows 3 .. 2 + heading_rows
    int legend_rows = 1;              // the last rows of the screen
    std::vector<placed_text> texts;   // headings and legend
    // Columns shown in bands of three rows; the band of row r is black on
    // cyan when (r + band_phase) / 3 is odd, else black on light grey. The
    // rest of the list rows is white on blue. No bands when first > last.
    int band_first = 1, band_last = 0, band_phase = 0;
    int count = 0;       // list positions
    int first_top = 0;   // the position on the first row on entry
    std::function<list_row(int position)> row;
    list_row blank;   // the rows past the last position

    int first_row() const { return 3 + heading_rows; }
    int page() const { return 26 - legend_rows - first_row(); }
};

// Draws the list and runs its keys until F10 or Esc; returns the main menu
// as the next command.
int16_t run_list_screen(const list_screen& list);

}   // namespace analyses
