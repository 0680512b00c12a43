// What the files of the scorecard share: the card as it is being filled in
// (the tee and format, the date and the hole scores as typed, where the
// cursor stands), its sums, its drawing and its post. The card keeps its own
// state; the rounds on file change only when F10 posts it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "handicap/card_sums.h"
#include "handicap/tee_handicaps.h"
#include "handicap/whs.h"
#include "records/golfer_rounds.h"
#include "records/tee_record.h"

namespace tees {

// The date field: MM/DD/YY in columns 20-27 of row 5.
constexpr int date_row = 5;
constexpr int date_col = 20;
constexpr int date_width = 8;
// The hole scores: two cells a hole on row 15.
constexpr int score_row = 15;
constexpr int score_width = 2;

using score_cells = std::array<char, score_width>;

struct card_state {
    const tee_record* tee = nullptr;
    play_format format;
    golfer_rounds golfer;               // the rounds on file, as the card opened
    std::vector<whs_round> history;     // of the rounds on file, unchanged while the card is open
    char date_cells[date_width] = {};   // MM/DD/YY as typed
    uint16_t date = 0;                  // the date last taken
    std::optional<int32_t> index;       // the WHS index in effect on it
    int index_after_round = -1;         // the round after which that index was issued
    std::array<score_cells, tee_hole_count> scores_typed{};
    int field = 0;       // 0: the date; 1 .. 18: the holes
    int at = 0;          // the cell of the field the cursor is on
    bool fresh = true;   // a digit typed on arriving at a hole replaces its score
};

constexpr int date_field = 0;
constexpr int hole_fields = tee_hole_count;

// A hole's score as typed: 1 .. 20, 0 when blank, -1 when it is no score.
int typed_score(const score_cells& cells);
// The card's sums, each hole counted with the score typed when it is one.
card_sums sums_of(const card_state& card);
bool any_score_typed(const card_state& card);

// The first column of a hole's three columns (hole 1 .. 18) on the card.
int hole_column(int hole);

// Drawing (scorecard_draw.cpp): the frame once, the rest after every key.
void draw_card_frame(const card_state& card);
void draw_card(const card_state& card);
void place_card_cursor(const card_state& card);

// What a tee's yardage gives the round: the yardage, or 0 when it is outside
// the rounds' 3000 - 7000 (or not given).
int16_t posted_yardage(const tee_record& tee);
// The posting line's word on the yardage: "6,820 yards", "no yardage", or
// "yardage 7,240 is outside 3000 - 7000: left out".
std::string yardage_note(const tee_record& tee);

// Posts the card (scorecard_post.cpp): the round made from it, checked as
// the round editor checks a row and put in its date's place among the rounds
// on file; the message of the post. When a hole has no score or a check
// fails, says so with a beep (the cursor on the hole) and posts nothing.
std::optional<std::string> post_card(card_state& card, rounds_to_change rounds);

}   // namespace tees
