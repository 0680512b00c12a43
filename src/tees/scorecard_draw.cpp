// The scorecard's screen: the title, the tee, the date with the index in
// effect on it and the handicaps it gives, the holes in two nines with OUT,
// IN and TOT sums, the totals, and what F10 posts. The frame is drawn once;
// every row the keys change is written whole again after each key.
#include <string>

#include "handicap/tee_handicaps.h"
#include "records/program_state.h"
#include "records/round_record.h"
#include "records/tee_lookup.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "tees/scorecard_internal.h"
#include "tees/tees_internal.h"

namespace tees {

namespace {

constexpr int tee_row = 3;
constexpr int index_row = 6;
constexpr int hole_header_row = 10;
constexpr int label_width = 14;
constexpr int out_col = 42, in_col = 73, total_col = 77;   // each 4 columns wide
constexpr int totals_row = 19;
constexpr int totals_value_col = 23;   // 4 columns wide
constexpr int post_row = 23;
constexpr int key_row = 24;

const char key_line[] = "Tab, Enter=Next hole  Shift-Tab=Back  F10=Post the round  Esc=Leave";

// A whole row of the page, the text cut or padded to 80 columns.
void put_row(int row, const std::string& text)
{
    put_text(1, row, (text + std::string(80, ' ')).substr(0, 80).c_str(), 80, 0);
}

// A number right-aligned in `width` columns; blank for no number.
void put_value(int col, int row, std::optional<int> value, int width)
{
    std::string text = value ? std::to_string(*value) : "";
    if (text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    put_text(col, row, text.c_str(), width, 0);
}

// The index in effect on the card's date and the handicaps it gives in the
// card's format; without an index, what a hole counts at most.
void draw_index_lines(const card_state& card)
{
    const std::string on = mmddyy_text(card.date);
    if (!card.index) {
        put_row(index_row,
                "No WHS index on " + on + " (3 scores are needed): a hole counts at most par + 5");
        put_row(index_row + 1, "Playing handicap, " + play_format_text(card.format) +
                                   ": none without a WHS index");
        put_row(index_row + 2, "");
        return;
    }
    const round_record& after = card.golfer[card.index_after_round];
    put_row(index_row, "WHS index " + whs_value_text(*card.index) + " in effect on " + on +
                           ", after the round of " + mmddyy_text(after.date));
    const std::vector<std::string> lines =
        tee_worked_lines({card.index, std::nullopt}, *card.tee, card.format);
    put_row(index_row + 1, lines[0]);   // Course handicap = ...
    put_row(index_row + 2, lines[1]);   // Playing handicap, <format> = ...
}

// The rows under the holes: what each shows of a hole, whether it shows
// only for a hole with a score or only with a playing handicap (strokes),
// and whether it has the sums of the nines and the 18.
struct hole_row {
    int row;
    const char* label;
    int card_hole::*value;
    bool needs_score, needs_strokes, sums;
};
// clang-format off
const hole_row hole_rows[] = {
    {hole_header_row + 1, "Par",           &card_hole::par,          false, false, true},
    {hole_header_row + 2, "Stroke index",  &card_hole::stroke_index, false, false, false},
    {hole_header_row + 3, "Strokes",       &card_hole::strokes,      false, true,  true},
    {hole_header_row + 4, "Net dbl bogey", &card_hole::most,         false, false, true},
    {score_row,           "Score",         &card_hole::score,        true,  false, true},
    {score_row + 1,       "For the index", &card_hole::counted,      true,  false, true},
    {score_row + 2,       "Points",        &card_hole::points,       true,  true,  true},
};
// clang-format on

std::optional<int> sum_or_none(int sum, bool any)
{
    return any ? std::optional<int>(sum) : std::nullopt;
}

void draw_hole_row(const hole_row& shown, const card_sums& sums)
{
    put_row(shown.row, shown.label);
    int nine[2] = {0, 0};
    bool any[2] = {false, false};
    for (int h = 0; h < tee_hole_count; ++h) {
        const card_hole& hole = sums.holes[static_cast<size_t>(h)];
        if ((shown.needs_score && hole.score == 0) ||
            (shown.needs_strokes && !sums.playing_handicap))
            continue;
        const int value = hole.*shown.value;
        put_value(hole_column(h + 1), shown.row, value, 3);
        nine[h / 9] += value;
        any[h / 9] = true;
    }
    if (!shown.sums)
        return;
    put_value(out_col, shown.row, sum_or_none(nine[0], any[0]), 4);
    put_value(in_col, shown.row, sum_or_none(nine[1], any[1]), 4);
    put_value(total_col, shown.row, sum_or_none(nine[0] + nine[1], any[0] || any[1]), 4);
}

// The scores as typed, over the Score row's values, in the entry fields.
void draw_score_fields(const card_state& card)
{
    for (int h = 1; h <= tee_hole_count; ++h) {
        const score_cells& cells = card.scores_typed[static_cast<size_t>(h - 1)];
        const char text[score_width + 1] = {cells[0], cells[1], '\0'};
        put_text(hole_column(h) + 1, score_row, text, score_width, 0);
        paint(hole_column(h) + 1, score_row, score_width, palette::field);
    }
}

// A totals row: its label, its value (none: blank) and a note after it.
void draw_total(int row, const char* label, std::optional<int> value, const std::string& note)
{
    put_row(row, label);
    put_value(totals_value_col, row, value, 4);
    put_text(totals_value_col + 6, row, note.c_str(), 80 - totals_value_col - 5, 0);
}

void draw_totals(const card_sums& sums)
{
    const bool all = sums.holes_scored == tee_hole_count;
    const std::string part =
        all ? "" : "(" + std::to_string(sums.holes_scored) + " of 18 holes scored)";
    draw_total(totals_row, "Gross score", sums.gross, part);
    draw_total(totals_row + 1, "Adjusted gross score", sums.adjusted_gross,
               "each hole at most its net double bogey");
    if (!sums.playing_handicap) {
        draw_total(totals_row + 2, "Net score", std::nullopt, "needs a WHS index");
        draw_total(totals_row + 3, "Stableford points", std::nullopt, "need a WHS index");
        return;
    }
    // "104 - 29 (playing handicap 29)"; a plus handicap is added: "70 + 3
    // (playing handicap +3)".
    const int32_t handicap = *sums.playing_handicap;
    const std::string strokes = std::to_string(handicap < 0 ? -handicap : handicap);
    const std::string worked = std::to_string(sums.gross) + (handicap < 0 ? " + " : " - ") +
                               strokes + " (playing handicap " + (handicap < 0 ? "+" : "") +
                               strokes + ")";
    draw_total(totals_row + 2, "Net score", sums.net,
               all ? worked : "once all 18 holes have a score");
    draw_total(totals_row + 3, "Stableford points", sums.points, part);
}

}   // namespace

int hole_column(int hole)
{
    return hole <= 9 ? label_width + 1 + 3 * (hole - 1) : out_col + 4 + 3 * (hole - 10);
}

void draw_card_frame(const card_state& card)
{
    draw_title();
    put_text(36, 2, "SCORECARD", 0, 0);
    paint(1, tee_row, 80, palette::highlight);
    paint(1, tee_row + 1, 80 * (key_row - tee_row - 1), palette::page);
    paint(1, hole_header_row, 80, palette::highlight);
    paint(1, key_row, 80, palette::legend);
    paint(1, 25, 80, palette::message);
    put_row(tee_row, tee_line(*card.tee));
    put_text(1, date_row, "Date of the round", 0, 0);
    paint(date_col, date_row, date_width, palette::field);
    put_row(hole_header_row, "Hole");
    for (int h = 1; h <= tee_hole_count; ++h)
        put_value(hole_column(h), hole_header_row, h, 3);
    put_text(out_col, hole_header_row, " OUT", 0, 0);
    put_text(in_col, hole_header_row, "  IN", 0, 0);
    put_text(total_col, hole_header_row, " TOT", 0, 0);
    put_row(key_row, key_line);
}

void draw_card(const card_state& card)
{
    const card_sums sums = sums_of(card);
    put_text(date_col, date_row, std::string(card.date_cells, date_width).c_str(), date_width, 0);
    draw_index_lines(card);
    for (const hole_row& row : hole_rows)
        draw_hole_row(row, sums);
    draw_score_fields(card);
    draw_totals(sums);
    put_row(post_row, "To post: rating " + decimal_text(card.tee->eighteen.rating, 1) + ", slope " +
                          std::to_string(card.tee->eighteen.slope) + ", " +
                          yardage_note(*card.tee));
}

// The card types over its fields only: Ins, which the key reader turns
// into insert mode, leaves its cursor as it is.
void place_card_cursor(const card_state& card)
{
    set_cursor_shape(cursor_shape::underline);
    if (card.field == date_field)
        place_cursor(date_col + card.at, date_row);
    else
        place_cursor(hole_column(card.field) + 1 + card.at, score_row);
}

}   // namespace tees
