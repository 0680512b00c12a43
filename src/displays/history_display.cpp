// The handicap history display (F2): up to 20 rounds a page, each with its
// data, rating used and both differentials, and beside it the index and
// non-slope handicap as they stood after that round. Stars mark what counts
// toward the bottom row's handicap; every key redraws the whole page.
#include <algorithm>
#include <cstdio>
#include <string>

#include "displays/classic_history_rows.h"
#include "displays/displays.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace displays {

namespace {

constexpr int first_list_row = 4;

const char column_header[] =
    "DATE     COURSE NAME             YARD RAW ADJ RATE SLP T DIFF INDEX  DIFF HCP  \xf1";
const char key_line[] =
    "CrDn, CrUp,   PgDn, PgUp,    Home, End,                     F10=Exit this screen";

void draw_frame()
{
    draw_title();
    paint(1, 3, 80, palette::highlight);
    paint(1, 4, 1600, palette::page);
    paint(1, 24, 160, palette::legend);
    put_text(29, 2, "HANDICAP HISTORY DISPLAY", 0, 0);
    put_text(1, 3, column_header, 0, 0);
    set_cursor_shape(cursor_shape::hidden);
}

// The round's own data and both differentials of its window position.
void draw_round(int row, const classic_history_page& page)
{
    const int y = row + first_list_row;
    const round_record& round = round_at(page.top + row);
    const handicap_results& results = page.bottom;
    put_text(1, y, std::string(80, ' ').c_str(), 0, 0);
    put_date(1, y, round.date, 0);
    put_text(10, y, round.course, course_name_length, 0);
    put_number(34, y, round.yardage, number_format::whole4, ' ', 0);
    put_number(39, y, round.raw_score, number_format::whole3, ' ', 0);
    put_number(43, y, round.adjusted_score, number_format::whole3, ' ', 0);
    put_number(47, y, results.rating_used[row], number_format::tenths4, ' ', 0);
    if (round.rating == 0)
        put_char(51, y, 'y');
    put_number(52, y, round.slope, number_format::whole3, ' ', 0);
    put_char(56, y, static_cast<uint8_t>(round.tournament));
    put_number(57, y, results.differential[row], number_format::tenths5, '0', 0);
    put_char(62, y, static_cast<uint8_t>(page.slope_mark[row]));
    put_number(69, y, results.ns_differential[row], number_format::tenths5, '0', 0);
    put_char(74, y, static_cast<uint8_t>(page.ns_mark[row]));
}

// The index and handicap after the round, from its fifth round on, and the
// change of the handicap from the row above.
void draw_standing(int row, const classic_history_page& page)
{
    const int y = row + first_list_row;
    const classic_history_row& standing = page.row[row];
    if (!standing.has_index)
        return;
    const uint8_t attr = row == page.rows - 1 ? palette::highlight : palette::value;
    put_number(64, y, standing.index, number_format::tenths4, '0', attr);
    const char mark[2] = {standing.reduced_mark, '\0'};
    put_text(68, y, mark, 1, palette::mark);
    const int16_t handicap = standing.ns_handicap;
    put_number(76, y, handicap, number_format::whole2, '0', attr);
    const int16_t before = row > 0 ? page.row[row - 1].ns_handicap : handicap;
    if (row > 0 && page.row[row - 1].has_index && handicap != before) {
        char change[8];
        std::snprintf(change, sizeof change, "%+3d", handicap - before);
        put_text(78, y, change, 3, 0);
    }
}

void draw_stroke_control_line(const classic_history_page& page)
{
    const int handicap = stroke_control_handicap(page.bottom, program.golfer_sex);
    char line[81];
    std::snprintf(line, sizeof line, "%-80s",
                  ("Equitable Stroke Control- Maximum of " + std::to_string(esc_maximum(handicap)) +
                   " Strokes on any hole")
                      .c_str());
    put_text(1, 24, line, 0, 0);   // padded: a shorter maximum leaves nothing behind
}

// The page whose first row is round `top`, brought within the list first.
void draw_page(int& top)
{
    top = std::max(std::min(top, program.round_count - window_capacity), 0);
    const classic_history_page page = run_classic_history_page(top);
    for (int row = 0; row < page.rows; ++row) {
        draw_round(row, page);
        draw_standing(row, page);
    }
    draw_stroke_control_line(page);
    put_text(1, 25, key_line, 0, 0);
}

}   // namespace

int16_t history_display()
{
    draw_frame();
    int top = program.round_count - window_capacity;   // the round of the first list row
    do
        draw_page(top);
    while (!leaves_screen(scroll_keys(top, program.round_count, window_capacity, window_capacity)));
    return key::main_menu;
}

}   // namespace displays
