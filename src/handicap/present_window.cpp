// The windows of the golfer's own file that the screens ask the engine for:
// the present one and the one that ends at a given round, with what the
// windows of one page or pass share worked out once; and the rounds on file
// as the WHS index reads them.
#include <algorithm>

#include "handicap/golfer_rounds.h"
#include "handicap/handicap.h"
#include "records/program_state.h"

int first_round_of_year(const round_record* rounds, int count, int year)
{
    for (int j = 0; j < count; ++j) {
        if (date_year_field(rounds[j].date) == year)
            return j;
    }
    return count;
}

round_digest digest_rounds(const program_state& state, bool with_differentials)
{
    round_digest digest;
    const round_record* rounds = state.round_array.data();
    digest.this_year_from = first_round_of_year(rounds, state.round_count, state.this_year);
    if (with_differentials) {
        digest.this_years_tournaments.resize(static_cast<size_t>(state.round_count));
        for (int j = 0; j < state.round_count; ++j) {
            const round_record& round = rounds[j];
            const bool counts =
                round.tournament == 'T' && date_year_field(round.date) == state.this_year;
            digest.this_years_tournaments[static_cast<size_t>(j)] =
                counts ? round_differential(round, rating_used(round, state.golfer_sex))
                       : not_this_years_tournament;
        }
    }
    return digest;
}

handicap_window window_ending_at(const program_state& state, int window_end,
                                 const round_digest* digest)
{
    handicap_window window;
    window.rounds = state.round_array.data();
    window.round_count = state.round_count;
    window.window_end = window_end;
    window.window_size = std::clamp(window_end + 1, 0, 20);
    window.sex = state.golfer_sex;
    window.this_year = state.this_year;
    if (digest != nullptr) {
        window.this_year_from = digest->this_year_from;
        if (!digest->this_years_tournaments.empty())
            window.this_years_tournaments = digest->this_years_tournaments.data();
    }
    return window;
}

handicap_window present_window(const program_state& state)
{
    const round_digest digest = digest_rounds(state, false);
    return window_ending_at(state, state.round_count - 1, &digest);
}

golfer_rounds rounds_of(const program_state& state)
{
    return {state.round_array.data(), state.round_count, state.golfer_sex, state.this_year};
}
