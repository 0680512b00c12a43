// The scorecard's entry and its key loop: the date first (today offered,
// Enter takes it and sets the index in effect on it), then the 18 hole
// scores, Tab or Enter to the next hole and Shift-Tab to the one before,
// the sums drawn again after every key; F10 posts the card, Esc leaves it.
#include "tees/scorecard.h"

#include <algorithm>
#include <cstring>

#include "records/field_text.h"
#include "records/program_state.h"
#include "records/round_checks.h"
#include "records/tee_lookup.h"
#include "screen/screen.h"
#include "tees/scorecard_internal.h"

namespace tees {

namespace {

constexpr int lowest_score = 1, highest_score = 20;
const char score_message[] = "Hole score not 1 - 20";

// The cells of the date a typed key may stand on: the slashes are stepped over.
bool is_date_digit_cell(int at)
{
    return at != 2 && at != 5;
}

void set_date_text(card_state& card, uint16_t date)
{
    std::memcpy(card.date_cells, date_text(date).c_str(), date_width);
}

// The index in effect on the date taken, from the rounds on file.
void take_date(card_state& card, uint16_t date)
{
    card.date = date;
    card.index = whs_index_in_effect_on(card.history, card.golfer, date);
    card.index_after_round = whs_last_round_before(card.golfer, date);
}

// The date as typed, taken when it is one; else its message with a beep.
bool take_typed_date(card_state& card)
{
    const std::string_view cells(card.date_cells, date_width);
    date_reading reading =
        read_date_text(cells.substr(0, 2), cells.substr(3, 2), cells.substr(6, 2), program.today);
    if (reading.message.empty() && reading.date == 0)
        reading.message = illegal_date_message(program.today);
    if (!reading.message.empty()) {
        show_message(reading.message, true);
        card.at = 0;
        return false;
    }
    take_date(card, reading.date);
    return true;
}

// A hole's score checked when the cursor leaves it; a score typed is written
// back right-aligned ("5 " becomes " 5").
bool check_hole(card_state& card)
{
    score_cells& cells = card.scores_typed[static_cast<size_t>(card.field - 1)];
    const int score = typed_score(cells);
    if (score < 0) {
        show_message(score_message, true);
        card.at = 0;
        card.fresh = true;
        return false;
    }
    cells = {' ', ' '};
    if (score >= 10)
        cells = {static_cast<char>('0' + score / 10), static_cast<char>('0' + score % 10)};
    else if (score > 0)
        cells[1] = static_cast<char>('0' + score);
    return true;
}

// The field under the cursor as leaving it takes it.
bool take_field(card_state& card)
{
    return card.field == date_field ? take_typed_date(card) : check_hole(card);
}

void go_to_field(card_state& card, int field, int at)
{
    card.field = field;
    card.at = at;
    card.fresh = true;
}

void next_field(card_state& card)
{
    if (take_field(card) && card.field < hole_fields)
        go_to_field(card, card.field + 1, 0);
}

void previous_field(card_state& card, bool to_last_cell)
{
    if (card.field == date_field || !take_field(card))
        return;
    const int field = card.field - 1;
    const int last = field == date_field ? date_width - 1 : score_width - 1;
    go_to_field(card, field, to_last_cell ? last : 0);
}

// Typing in the date: the character at the cursor, which then steps on over
// the slashes; a "/" in the month or the day goes on to the next part, a
// part of one digit filled with a 0 before it (1/ is 01). On the first cell
// of the day or the year, where a full part has just taken the cursor, and
// in the year, a "/" leaves the cursor where it is.
void date_key(card_state& card, int16_t code)
{
    char* cells = card.date_cells;
    if (code == '/') {
        if (card.at == 3 || card.at >= 6)
            return;
        const int part_end = card.at < 2 ? 1 : 4;
        if (card.at == part_end && cells[part_end - 1] >= '0' && cells[part_end - 1] <= '9') {
            cells[part_end] = cells[part_end - 1];
            cells[part_end - 1] = '0';
        }
        card.at = part_end + 2;
        return;
    }
    cells[card.at] = static_cast<char>(code);
    if (card.at < date_width - 1)
        card.at += is_date_digit_cell(card.at + 1) ? 1 : 2;
}

// Typing in a hole: a digit typed on arriving replaces the score. A field
// of two digits stays until Tab or Enter, so that every hole is a score and
// a Tab, whatever its number of digits.
void hole_key(card_state& card, int16_t code)
{
    if ((code < '0' || code > '9') && code != ' ') {
        show_message(score_message, true);
        return;
    }
    score_cells& cells = card.scores_typed[static_cast<size_t>(card.field - 1)];
    if (card.fresh)
        cells = {' ', ' '};
    card.fresh = false;
    cells[static_cast<size_t>(card.at)] = static_cast<char>(code);
    card.at = score_width - 1;
}

// Del at a cell, and Backspace at the cell before the cursor: in a hole the
// score's second cell moves one cell left; in the date the cell is blanked,
// its slashes staying where they are.
void delete_in_field(card_state& card, int from)
{
    card.fresh = false;
    if (card.field == date_field) {
        if (is_date_digit_cell(from))
            card.date_cells[from] = ' ';
        return;
    }
    score_cells& cells = card.scores_typed[static_cast<size_t>(card.field - 1)];
    if (from == 0)
        cells[0] = cells[1];
    cells[1] = ' ';
}

void step_left(card_state& card)
{
    if (card.at == 0) {
        previous_field(card, true);
        return;
    }
    card.at -= card.field == date_field && !is_date_digit_cell(card.at - 1) ? 2 : 1;
    card.fresh = false;
}

void step_right(card_state& card)
{
    const int last = card.field == date_field ? date_width - 1 : score_width - 1;
    if (card.at == last) {
        next_field(card);
        return;
    }
    card.at += card.field == date_field && !is_date_digit_cell(card.at + 1) ? 2 : 1;
    card.fresh = false;
}

// The keys that move, type and delete.
void edit_key(card_state& card, int16_t code)
{
    switch (code) {
    case key::tab:
    case key::enter: next_field(card); break;
    case key::shift_tab: previous_field(card, false); break;
    case key::left: step_left(card); break;
    case key::right: step_right(card); break;
    case key::del: delete_in_field(card, card.at); break;
    case key::backspace:
        if (card.at > 0) {
            step_left(card);
            delete_in_field(card, card.at);
        }
        break;
    default:
        if (code >= 32 && code <= 126) {
            if (card.field == date_field)
                date_key(card, code);
            else
                hole_key(card, code);
        }
        break;
    }
}

// Esc with a score typed asks first; Y leaves, N or Esc stays.
bool leave_without_posting(const card_state& card)
{
    if (!any_score_typed(card))
        return true;
    show_message("Leave without posting this card? (Y/N)", false);
    for (;;) {
        const int16_t code = wait_key();
        if (code == 'Y')
            return true;
        if (code == 'N' || code == key::esc) {
            clear_message();
            return false;
        }
    }
}

card_state open_card(const tee_record& tee, const play_format& format, const golfer_rounds& golfer)
{
    card_state card;
    card.tee = &tee;
    card.format = format;
    card.golfer = golfer;
    card.history = whs_history(golfer);
    for (score_cells& cells : card.scores_typed)
        cells = {' ', ' '};
    set_date_text(card, program.today);
    take_date(card, program.today);
    return card;
}

}   // namespace

int typed_score(const score_cells& cells)
{
    const std::string_view text(cells.data(), cells.size());
    if (field_all_blank(text))
        return 0;
    if (!field_blanks_and_digits(text))
        return -1;
    const long score = field_leading_number(text);
    return score >= lowest_score && score <= highest_score ? static_cast<int>(score) : -1;
}

card_sums sums_of(const card_state& card)
{
    hole_numbers scores{};
    for (size_t h = 0; h < scores.size(); ++h)
        scores[h] = std::max(typed_score(card.scores_typed[h]), 0);
    return card_sums_of(card.index, *card.tee, card.format.allowance, scores);
}

bool any_score_typed(const card_state& card)
{
    for (const score_cells& cells : card.scores_typed)
        if (!field_all_blank(std::string_view(cells.data(), cells.size())))
            return true;
    return false;
}

std::string scorecard_refusal(const tee_record& tee)
{
    if (tee.hole_pars && tee.stroke_indexes)
        return "";
    return tee_key_shown(tee) + " has no hole pars and stroke indexes";
}

scorecard_end scorecard_screen(const tee_record& tee, const play_format& format,
                               const golfer_rounds& golfer, rounds_to_change rounds)
{
    card_state card = open_card(tee, format, golfer);
    draw_card_frame(card);
    for (;;) {
        draw_card(card);
        place_card_cursor(card);
        const int16_t code = wait_key();
        clear_message();
        if (code == key::esc) {
            if (leave_without_posting(card))
                return {key::esc, ""};
            continue;
        }
        if (code == key::f10) {
            if (!take_field(card))
                continue;
            if (const std::optional<std::string> posted = post_card(card, rounds))
                return {key::f10, *posted};
            continue;
        }
        edit_key(card, code);
    }
}

}   // namespace tees
