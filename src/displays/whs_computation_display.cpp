// The WHS index computation, opened with Enter on the WHS index history: the
// record of the index after one round (its scores, oldest first, in two
// columns), then the arithmetic from the lowest that count to the index. Up
// and Down step a round, PgUp and PgDn 20; F10 or Esc goes back to the list.
#include <algorithm>
#include <string>

#include "displays/whs_screens.h"
#include "displays/whs_working.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace displays {

namespace {

constexpr int first_record_row = 5;
constexpr int record_half = 10;   // scores in each column of the record
constexpr int first_working_row = 16;
constexpr int result_row = 23;

const char legend[] = "* counts  E set off a reduction  +1.5 = plus index, -1.5 in the arithmetic";
const char key_line[] =
    "CrDn, CrUp,   PgDn, PgUp,    Home, End,                     F10=Exit this screen";

void draw_frame()
{
    draw_title();
    paint(1, 3, 21 * 80, palette::page);
    paint(1, 24, 160, palette::legend);
    put_text(30, 2, "WHS INDEX COMPUTATION", 0, 0);
    put_text(1, 24, legend, 0, 0);
    put_text(1, 25, key_line, 0, 0);
    set_cursor_shape(cursor_shape::hidden);
}

void clear_page()
{
    const std::string blanks(80, ' ');
    for (int row = 3; row < 24; ++row)
        put_text(1, row, blanks.c_str(), 0, palette::page);
}

void put_line(int col, int row, const std::string& text, uint8_t attr = 0)
{
    put_text(col, row, text.c_str(), 0, attr);
}

// "As of 05/17/26: 20 scores in the record, oldest first", the date in the
// colour of the answers; a round that is no score says so below the record.
void draw_heading(const round_record& round, const whs_round& after)
{
    const int scores = after.index.scores;
    put_line(1, 3,
             "As of " + date_text(round.date) + ": " + std::to_string(scores) +
                 (scores == 1 ? " score" : " scores") + " in the record, oldest first");
    paint(7, 3, 8, palette::highlight);
    if (!after.acceptable)
        put_line(1, first_record_row + record_half,
                 "This round has no rating or slope: it is no score and leaves the index as it "
                 "was");
}

void draw_record(const whs_index& index, const golfer_rounds& golfer,
                 const std::vector<whs_round>& history)
{
    for (int half = 0; half * record_half < index.scores; ++half)
        put_line(1 + 40 * half, first_record_row - 1, whs_record_heading);
    for (int k = 0; k < index.scores; ++k)
        put_line(1 + 40 * (k / record_half), first_record_row + k % record_half,
                 whs_record_line(k + 1, index.record[k], golfer, history));
}

void draw_working(const whs_index& index, const golfer_rounds& golfer)
{
    if (!index.has_index) {
        put_line(1, first_working_row, "Not enough scores for a WHS index (3 are needed)");
    } else {
        const std::vector<std::string> lines = whs_working_lines(index, golfer);
        for (size_t k = 0; k < lines.size(); ++k)
            put_line(1, first_working_row + static_cast<int>(k), lines[k]);
    }
    put_line(1, result_row, "WHS index after this round:");
    put_line(29, result_row, whs_index_text(index, 5), palette::highlight);
}

void draw_selected_round(const std::vector<whs_round>& history, const golfer_rounds& golfer,
                         int round)
{
    clear_page();
    const whs_round& after = history[static_cast<size_t>(round)];
    draw_heading(golfer[round], after);
    draw_record(after.index, golfer, history);
    draw_working(after.index, golfer);
}

}   // namespace

void whs_computation_screen(const std::vector<whs_round>& history, int round)
{
    const golfer_rounds golfer = program.rounds_on_file();
    if (golfer.count == 0)
        return;
    draw_frame();
    int selected = round;
    for (;;) {
        selected = std::max(std::min(selected, golfer.count - 1), 0);
        draw_selected_round(history, golfer, selected);
        if (leaves_screen(scroll_keys(selected, golfer.count, 1, 20)))
            return;
    }
}

}   // namespace displays
