// The scrolled list of the course analyses: the frame is drawn once on
// entry, the rows on screen again after every scrolling key.
#include "analyses/list_screen.h"

#include <algorithm>
#include <cstring>

#include "screen/palette.h"

namespace analyses {

// Turns a list_screen description into a running screen. The caller supplies texts, counts and a
// row callback; run_list_screen paints the frame, then alternates between drawing a page and
// waiting for a key. The list position of the top row is the only state carried between passes,
// and list_row's put methods fill the 80 characters that draw_row later shows.
const char scroll_key_line[] =
    " CrUp, CrDn, PgUp, PgDn, Home, End= Scroll Display         F10=Exit this screen";

namespace {

void paint_frame(const list_screen& list)
{
    paint(1, 3, 80 * list.heading_rows, palette::page);
    const int last_row = list.first_row() + list.page() - 1;
    for (int row = list.first_row(); row <= last_row; ++row) {
        paint(1, row, 80, palette::page);
        if (list.band_first <= list.band_last) {
            // With band_phase 0, row 5 gives 5 / 3 = 1 (cyan), rows 6 to 8 give 2 (grey) and rows
            // 9 to 11 give 3 (cyan).
            const uint8_t band =
                (row + list.band_phase) / 3 % 2 == 1 ? palette::cyan_band : palette::grey_band;
            paint(list.band_first, row, list.band_last - list.band_first + 1, band);
        }
    }
    paint(1, last_row + 1, 80 * list.legend_rows, palette::legend);
}

void draw_frame(const list_screen& list)
{
    draw_title();
    paint_frame(list);
    put_text(list.title_col, 2, list.title.c_str(), 0, 0);
    for (const placed_text& text : list.texts)
        put_text(text.col, text.row, text.text.c_str(), 0, 0);
    set_cursor_shape(cursor_shape::hidden);
}

void draw_row(int screen_row, const list_row& row)
{
    put_text(1, screen_row, row.text.c_str(), 80, 0);
    // The frame is not repainted on scrolling, so a colour set here stays where a later row has 0.
    for (size_t i = 0; i < row.attrs.size() && i < 80; ++i)
        if (row.attrs[i] != 0)
            paint(static_cast<int>(i) + 1, screen_row, 1, row.attrs[i]);
}

// Brings the list position on the first row into range (the last page at
// most) and draws the rows from it.
void draw_rows(const list_screen& list, int& top)
{
    // The outer max handles lists shorter than a page: 5 positions on a 19-row page give -14,
    // raised to 0.
    top = std::max(std::min(top, list.count - list.page()), 0);
    for (int k = 0; k < list.page(); ++k) {
        const int position = top + k;
        // The callback is asked only for positions below count, so it may index without checking.
        draw_row(list.first_row() + k, position < list.count ? list.row(position) : list.blank);
    }
}

}   // namespace

void list_row::put(int col, const std::string& value)
{
    const size_t at = static_cast<size_t>(col - 1);
    if (at >= text.size())
        return;
    // Text running past column 80 is cut, which keeps the row at its fixed width.
    const size_t n = std::min(value.size(), text.size() - at);
    text.replace(at, n, value, 0, n);
}

void list_row::put_name(int col, const char course[course_name_length])
{
    put(col, std::string(course, strnlen(course, course_name_length)));
}

void list_row::put_number(int col, int16_t value, number_format format, char blank)
{
    put(col, number_text(value, format, blank));
}

void list_row::put_date(int col, uint16_t date)
{
    put(col, date_text(date));
}

int16_t run_list_screen(const list_screen& list)
{
    draw_frame(list);
    int top = list.first_top;
    do
        draw_rows(list, top);
    while (!leaves_screen(scroll_keys(top, list.count, list.page(), list.page())));
    return key::main_menu;
}

}   // namespace analyses
