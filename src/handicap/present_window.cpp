// The windows of the golfer's rounds that the screens ask the engine for:
// the present one and the one that ends at a given round, with what the
// windows of one page or pass share worked out once. Every window is made
// here, from a golfer_rounds view.
#include <algorithm>

#include "handicap/handicap.h"
#include "records/golfer_rounds.h"

int first_round_of_year(const round_record* rounds, int count, int year)
{
    for (int j = 0; j < count; ++j) {
        if (date_year_field(rounds[j].date) == year)
            return j;
    }
    return count;
}

round_digest digest_rounds(const golfer_rounds& golfer, bool with_differentials)
{
    round_digest digest;
    digest.this_year_from = first_round_of_year(golfer.rounds, golfer.count, golfer.this_year);
    if (with_differentials) {
        digest.this_years_tournaments.resize(static_cast<size_t>(golfer.count));
        for (int j = 0; j < golfer.count; ++j) {
            const round_record& round = golfer[j];
            const bool counts =
                round.tournament == 'T' && date_year_field(round.date) == golfer.this_year;
            digest.this_years_tournaments[static_cast<size_t>(j)] =
                counts ? round_differential(round, rating_used(round, golfer.sex))
                       : not_this_years_tournament;
        }
    }
    return digest;
}

handicap_window window_ending_at(const golfer_rounds& golfer, int window_end,
                                 const round_digest* digest)
{
    handicap_window window;
    window.rounds = golfer.rounds;
    window.round_count = golfer.count;
    window.window_end = window_end;
    window.window_size = std::clamp(window_end + 1, 0, window_capacity);
    window.sex = golfer.sex;
    window.this_year = golfer.this_year;
    if (digest != nullptr) {
        window.this_year_from = digest->this_year_from;
        if (!digest->this_years_tournaments.empty())
            window.this_years_tournaments = digest->this_years_tournaments.data();
    }
    return window;
}

handicap_window present_window(const golfer_rounds& golfer)
{
    const round_digest digest = digest_rounds(golfer, false);
    return window_ending_at(golfer, golfer.count - 1, &digest);
}
