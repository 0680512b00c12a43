// The WHS results kept for the run's rounds (see whs_kept.h).
#include "handicap/whs_kept.h"

#include <cstring>

namespace {

bool made_of(const whs_kept_results& kept, const golfer_rounds& golfer)
{
    const size_t count = static_cast<size_t>(golfer.count);
    // The sizes are compared before the bytes, so memcmp reads no further than both arrays reach.
    // With no rounds it is skipped, since either pointer may then be null.
    return kept.made && kept.rounds.size() == count && kept.sex == golfer.sex &&
           kept.this_year == golfer.this_year &&
           (count == 0 ||
            std::memcmp(kept.rounds.data(), golfer.rounds, count * sizeof(round_record)) == 0);
}

// The results of other rounds are dropped, and these rounds noted.
void forget_other_rounds(whs_kept_results& kept, const golfer_rounds& golfer)
{
    if (made_of(kept, golfer))
        return;
    kept.rounds.assign(golfer.rounds, golfer.rounds + golfer.count);
    kept.sex = golfer.sex;
    kept.this_year = golfer.this_year;
    kept.made = true;
    // The old present index stays in place; the cleared flag alone keeps it from being read.
    kept.has_present = false;
    kept.has_history = false;
    kept.history = {};
}

}   // namespace

const whs_index& whs_present_index_of_run(const golfer_rounds& golfer)
{
    forget_other_rounds(whs_kept, golfer);
    if (!whs_kept.has_present) {
        whs_kept.present = whs_present_index(golfer);
        whs_kept.has_present = true;
    }
    return whs_kept.present;
}

const std::vector<whs_round>& whs_history_of_run(const golfer_rounds& golfer)
{
    forget_other_rounds(whs_kept, golfer);
    if (!whs_kept.has_history) {
        whs_kept.history = whs_history(golfer);
        whs_kept.has_history = true;
        // The last history entry holds the very index that whs_present_index would find, so a menu
        // drawn afterwards needs no pass of its own. The reverse does not hold: a present index
        // alone leaves the history still to be made.
        whs_kept.present = whs_kept.history.empty() ? whs_index{} : whs_kept.history.back().index;
        whs_kept.has_present = true;
    }
    return whs_kept.history;
}
