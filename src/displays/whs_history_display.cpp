// The WHS index history (F8): up to 20 rounds a page, each with its rating,
// slope, adjusted score and WHS differential, and beside it the index and the
// low index as they stood after it. The marks are those of the index after the
// bottom row. The history is the one kept for the run's rounds, made again
// only when they changed; they cannot change while the screen shows, so a
// key only lays out another page of it.
#include <algorithm>
#include <string>

#include "displays/displays.h"
#include "displays/whs_screens.h"
#include "handicap/whs_kept.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace displays {

namespace {

constexpr int first_list_row = 4;
constexpr int list_rows = 20;

const char column_header[] = "DATE     COURSE NAME             RATE SLP ADJ  DIFF  ESR INDEX   LOW";
const char footer[] =
    "WHS index from the adjusted scores on file; no playing conditions adjustment";
const char key_line[] =
    "CrDn, CrUp,   PgDn, PgUp,    Home, End,  Enter=Computation  F10=Exit this screen";

void draw_frame()
{
    draw_title();
    paint(1, 3, 80, palette::highlight);
    paint(1, 4, list_rows * 80, palette::page);
    paint(1, 24, 160, palette::legend);
    put_text(32, 2, "WHS INDEX HISTORY", 0, 0);
    put_text(1, 3, column_header, 0, 0);
    put_text(1, 24, footer, 0, 0);
    put_text(1, 25, key_line, 0, 0);
    set_cursor_shape(cursor_shape::hidden);
}

// `*` and the reduction carried, for a differential in the bottom row's index.
void draw_bottom_marks(int y, const whs_index& bottom, int round)
{
    const whs_record_entry* entry = whs_entry_of(bottom, round);
    if (entry == nullptr)
        return;
    if (entry->counts)
        put_char(52, y, '*');
    if (entry->reduction != 0) {
        const std::string reduction = "-" + std::to_string(entry->reduction / 10);
        put_text(57 - static_cast<int>(reduction.size()), y, reduction.c_str(), 0, 0);
    }
}

// The index and low index after the round, with the cap that made it.
void draw_standing(int y, const whs_round& after, bool bottom_row)
{
    const whs_index& index = after.index;
    const uint8_t attr = bottom_row ? palette::highlight : palette::value;
    put_text(58, y, whs_index_text(index, 5).c_str(), 5, attr);
    if (index.has_low)
        put_text(64, y, whs_value_text(index.low_index, 5).c_str(), 5, 0);
    if (after.acceptable && index.capped.cap != whs_cap::none)
        put_text(70, y, index.capped.cap == whs_cap::soft ? "S" : "H", 1, palette::mark);
}

void draw_round(const golfer_rounds& golfer, int row, int round_index,
                const std::vector<whs_round>& history, const whs_index& bottom, bool bottom_row)
{
    const int y = row + first_list_row;
    const round_record& round = golfer[round_index];
    const whs_round& after = history[static_cast<size_t>(round_index)];
    put_text(1, y, std::string(80, ' ').c_str(), 0, 0);
    put_date(1, y, round.date, 0);
    put_text(10, y, round.course, course_name_length, 0);
    put_number(34, y, round.rating, number_format::tenths4, ' ', 0);
    put_number(39, y, round.slope, number_format::whole3, ' ', 0);
    put_number(43, y, round.adjusted_score, number_format::whole3, ' ', 0);
    const std::string differential =
        after.acceptable ? whs_value_text(after.differential, 5) : "-----";
    put_text(47, y, differential.c_str(), 5, 0);
    draw_bottom_marks(y, bottom, round_index);
    if (after.reduction_set_off > 0)
        put_char(53, y, 'E');
    draw_standing(y, after, bottom_row);
}

int rows_shown(const golfer_rounds& golfer)
{
    return std::min(golfer.count, list_rows);
}

void draw_page(const golfer_rounds& golfer, const std::vector<whs_round>& history, int top)
{
    const int rows = rows_shown(golfer);
    if (rows == 0)
        return;
    const whs_index& bottom = history[static_cast<size_t>(top + rows - 1)].index;
    for (int row = 0; row < rows; ++row)
        draw_round(golfer, row, top + row, history, bottom, row == rows - 1);
}

}   // namespace

int16_t whs_history_display()
{
    // The rounds do not change while the screen is up.
    const golfer_rounds golfer = program.rounds_on_file();
    const std::vector<whs_round>& history = whs_history_of_run(golfer);
    draw_frame();
    int top = golfer.count - list_rows;
    for (;;) {
        top = std::max(std::min(top, golfer.count - list_rows), 0);
        draw_page(golfer, history, top);
        const int16_t code = scroll_keys(top, golfer.count, list_rows, list_rows, key::enter);
        if (leaves_screen(code))
            return key::main_menu;
        if (code == key::enter && rows_shown(golfer) > 0) {
            whs_computation_screen(history, top + rows_shown(golfer) - 1);
            draw_frame();
        }
    }
}

}   // namespace displays
