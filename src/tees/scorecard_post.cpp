// Posting a scorecard: the round it makes (the date, the tee's course,
// yardage, rating and slope, the gross as the raw score and the adjusted
// gross score as the adjusted score), checked as the round editor checks a
// row and put in its date's place among the rounds on file.
#include <algorithm>
#include <string>
#include <utility>

#include "records/program_state.h"
#include "records/round_checks.h"
#include "records/round_placing.h"
#include "records/tee_lookup.h"
#include "screen/screen.h"
#include "tees/scorecard_internal.h"

namespace tees {

namespace {

round_record round_of_card(const card_state& card, const card_sums& sums)
{
    const tee_record& tee = *card.tee;
    round_record round = blank_round();
    round.date = card.date;
    std::copy(tee.course, tee.course + course_name_length, round.course);
    round.yardage = posted_yardage(tee);
    round.raw_score = static_cast<uint8_t>(sums.gross);
    round.adjusted_score = static_cast<uint8_t>(sums.adjusted_gross);
    round.rating = static_cast<int16_t>(tee.eighteen.rating);
    round.slope = static_cast<uint8_t>(tee.eighteen.slope);
    return round;
}

// The first check the card's round fails, empty when it passes. The sums
// are checked as numbers before they are put into the round's bytes.
std::string refusal_of(const card_state& card, const card_sums& sums)
{
    for (const auto& [kind, value] : {std::pair{number_kind::raw_score, sums.gross},
                                      std::pair{number_kind::adjusted_score, sums.adjusted_gross}})
        if (std::string message = check_number(kind, value); !message.empty())
            return message;
    return check_round(round_of_card(card, sums), program.today);
}

// The first hole without a score (1 .. 18), 0 when every hole has one.
int hole_without_score(const card_sums& sums)
{
    for (int h = 0; h < tee_hole_count; ++h)
        if (sums.holes[static_cast<size_t>(h)].score == 0)
            return h + 1;
    return 0;
}

bool refuse(const std::string& message)
{
    show_message(message, true);
    return false;
}

}   // namespace

int16_t posted_yardage(const tee_record& tee)
{
    return check_number(number_kind::yardage, tee.yardage).empty()
               ? static_cast<int16_t>(tee.yardage)
               : int16_t{0};
}

std::string yardage_note(const tee_record& tee)
{
    if (tee.yardage == 0)
        return "no yardage";
    if (posted_yardage(tee) == 0)
        return "yardage " + yardage_text(tee.yardage) + " is outside 3000 - 7000: left out";
    return yardage_text(tee.yardage) + " yards";
}

std::optional<std::string> post_card(card_state& card, rounds_to_change rounds)
{
    const card_sums sums = sums_of(card);
    if (const int hole = hole_without_score(sums); hole != 0) {
        card.field = hole;
        card.at = 0;
        card.fresh = true;
        refuse("All 18 holes are needed: hole " + std::to_string(hole) + " has no score");
        return std::nullopt;
    }
    if (rounds.count >= rounds.capacity) {
        refuse("No more rounds can be added: TARVIK keeps at most " +
               std::to_string(rounds.capacity) + " rounds.");
        return std::nullopt;
    }
    if (const std::string refusal = refusal_of(card, sums); !refusal.empty()) {
        refuse(refusal);
        return std::nullopt;
    }
    const round_record round = round_of_card(card, sums);
    place_new_round(rounds, round);
    return "Added the round of " + mmddyy_text(round.date) + " at " +
           course_name_text(round.course) + ": adjusted " + std::to_string(sums.adjusted_gross) +
           " (gross " + std::to_string(sums.gross) + ")";
}

}   // namespace tees
