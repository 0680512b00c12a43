// The history of the WHS index: one pass over the rounds in file order that
// keeps the record of the acceptable scores, finds the index in effect on each
// round's date, and keeps the indexes issued day by day for the low index.
// Each round's entry is complete in itself, so a screen reads one entry only.
#include "handicap/whs.h"

#include <algorithm>
#include <climits>

#include "records/date_arithmetic.h"

namespace {

// An index issued at the end of a day: its value and the round after which
// it stood. INT32_MAX is no index.
struct issued_index {
    int32_t value = INT32_MAX;
    int round = -1;
};

// The lower of two issued indexes; of equal ones, the later round's.
issued_index lower_of(const issued_index& a, const issued_index& b)
{
    if (a.value != b.value)
        return a.value < b.value ? a : b;
    return a.round > b.round ? a : b;
}

// The indexes issued by day number, as a minimum tree: leaf `leaves + day`
// holds the day's index, every other node the lower of its two children. So
// the lowest over any span of days is found without looking at every day, and
// a day is set again when a later round of that date comes (rounds need not
// be in date order).
struct issued_indexes {
    int32_t leaves = 1;
    std::vector<issued_index> nodes;
};

issued_indexes make_issued_indexes(int32_t last_day)
{
    issued_indexes issued;
    while (issued.leaves <= last_day)
        issued.leaves *= 2;
    issued.nodes.assign(2 * static_cast<size_t>(issued.leaves), issued_index{});
    return issued;
}

void issue(issued_indexes& issued, int32_t day, const issued_index& index)
{
    auto& nodes = issued.nodes;
    size_t k = static_cast<size_t>(issued.leaves + day);
    nodes[k] = index;
    for (k /= 2; k >= 1; k /= 2)
        nodes[k] = lower_of(nodes[2 * k], nodes[2 * k + 1]);
}

// The lowest index issued on the days first_day .. last_day.
issued_index lowest_issued(const issued_indexes& issued, int32_t first_day, int32_t last_day)
{
    issued_index lowest;
    first_day = std::max(first_day, int32_t{0});
    size_t from = static_cast<size_t>(issued.leaves + first_day);
    size_t to = static_cast<size_t>(issued.leaves + last_day + 1);   // one past the span
    for (; from < to; from /= 2, to /= 2) {
        if (from & 1)
            lowest = lower_of(lowest, issued.nodes[from++]);
        if (to & 1)
            lowest = lower_of(lowest, issued.nodes[--to]);
    }
    return lowest;
}

int32_t last_day_of(const golfer_rounds& golfer)
{
    int32_t last = 0;
    for (int i = 0; i < golfer.count; ++i)
        last = std::max(last, day_number(golfer[i].date));
    return last;
}

// What the pass keeps of each round for the rounds after it: its
// differential and the reduction it set off (acceptable scores), and the
// index after it.
struct whs_kept {
    int32_t differential = 0, reduction_set_off = 0, index = 0;
    bool has_index = false;
};

// The record of an index: the most recent 20 acceptable scores (`scores`
// holds every one so far), each carrying the reductions set off by it and by
// the rounds after it in the record.
void fill_record(whs_index& index, const std::vector<int>& scores,
                 const std::vector<whs_kept>& history)
{
    index.scores = static_cast<int>(std::min(scores.size(), size_t{whs_record_size}));
    const size_t first = scores.size() - static_cast<size_t>(index.scores);
    int32_t reduction = 0;
    for (int k = index.scores - 1; k >= 0; --k) {
        const int round = scores[first + static_cast<size_t>(k)];
        reduction += history[static_cast<size_t>(round)].reduction_set_off;
        index.record[k] = {round, history[static_cast<size_t>(round)].differential, reduction,
                           false};
    }
}

// The lowest reduced differentials by the count table, the older first of
// equal ones, and their average with the table's adjustment.
void count_lowest(whs_index& index)
{
    index.rule = whs_count_rule_for(index.scores);
    // Each score as one number that orders by the reduced differential and
    // then by the position, so that a plain sort of 20 numbers does it.
    int64_t order[whs_record_size];
    for (int k = 0; k < index.scores; ++k)
        order[k] = static_cast<int64_t>(index.record[k].reduced()) * whs_record_size + k;
    std::sort(order, order + index.scores);
    for (int k = 0; k < index.rule.counted; ++k) {
        const int at =
            static_cast<int>((order[k] % whs_record_size + whs_record_size) % whs_record_size);
        index.counted_order[k] = at;
        index.record[at].counts = true;
        index.counted_sum += index.record[at].reduced();
    }
    index.average = whs_round_half_up(index.counted_sum, index.rule.counted);
    index.table_value = index.average + index.rule.adjustment;
}

// The low index of a full record: the lowest index issued in the 365 days
// before the day of the round just added.
void find_low_index(whs_index& index, const golfer_rounds& golfer, const issued_indexes& issued,
                    int32_t day)
{
    if (index.scores < whs_record_size)
        return;
    const issued_index lowest = lowest_issued(issued, day - 365, day - 1);
    if (lowest.value == INT32_MAX)
        return;
    index.has_low = true;
    index.low_index = lowest.value;
    index.low_round = lowest.round;
    index.low_date = golfer[lowest.round].date;
}

// The index after acceptable score `round`, the last of `scores`.
whs_index index_after(const golfer_rounds& golfer, int round, const std::vector<int>& scores,
                      const std::vector<whs_kept>& history, const issued_indexes& issued)
{
    whs_index index;
    fill_record(index, scores, history);
    if (index.scores < whs_fewest_scores)
        return index;

    index.has_index = true;
    count_lowest(index);
    find_low_index(index, golfer, issued, day_number(golfer[round].date));
    index.capped.value = index.table_value;
    if (index.has_low)
        index.capped = whs_capped_index(index.table_value, index.low_index);
    index.limited = index.capped.value > whs_highest_index;
    index.value = std::min(index.capped.value, whs_highest_index);
    return index;
}

// The last round before `round` in file order with an earlier date. `earlier`
// holds the answer for every round before it: a round of a date not earlier
// than this one's cannot be the answer, nor can any round between it and its
// own answer, so the search jumps along those answers.
int last_earlier_round(const golfer_rounds& golfer, int round, const std::vector<int>& earlier)
{
    int j = round - 1;
    while (j >= 0 && golfer[j].date >= golfer[round].date)
        j = earlier[static_cast<size_t>(j)];
    return j;
}

// An acceptable score's differential and the exceptional reduction it sets
// off against the index of the day before its date.
void score_round(whs_round& entry, const round_record& round, const whs_kept* day_before)
{
    entry.acceptable = true;
    entry.differential = whs_score_differential(round);
    if (day_before == nullptr || !day_before->has_index)
        return;
    entry.has_index_in_effect = true;
    entry.index_in_effect = day_before->index;
    entry.reduction_set_off = whs_exceptional_reduction(round, entry.index_in_effect);
}

// The one pass over the rounds: each round's entry goes to `take` (round,
// entry) as soon as it is complete. What the rounds after it need of it is
// kept in `kept`, so that the pass holds no more than that and one entry.
template <typename taker>
void whs_pass(const golfer_rounds& golfer, taker take)
{
    const size_t count = static_cast<size_t>(std::max(golfer.count, 0));
    std::vector<whs_kept> kept(count);
    std::vector<int> earlier(count), scores;
    scores.reserve(count);
    issued_indexes issued = make_issued_indexes(last_day_of(golfer));
    whs_round entry;

    for (int i = 0; i < golfer.count; ++i) {
        const size_t at = static_cast<size_t>(i);
        const round_record& round = golfer[i];
        earlier[at] = last_earlier_round(golfer, i, earlier);
        if (!whs_acceptable_score(round)) {
            const whs_index index = entry.index;   // the index stays as it was
            entry = whs_round{};
            entry.index = index;
        } else {
            const int j = earlier[at];
            entry = whs_round{};
            score_round(entry, round, j >= 0 ? &kept[static_cast<size_t>(j)] : nullptr);
            kept[at].differential = entry.differential;
            kept[at].reduction_set_off = entry.reduction_set_off;
            scores.push_back(i);
            entry.index = index_after(golfer, i, scores, kept, issued);
            issue(issued, day_number(round.date),
                  {entry.index.has_index ? entry.index.value : INT32_MAX,
                   entry.index.has_index ? i : -1});
        }
        kept[at].has_index = entry.index.has_index;
        kept[at].index = entry.index.value;
        take(i, entry);
    }
}

}   // namespace

std::vector<whs_round> whs_history(const golfer_rounds& golfer)
{
    std::vector<whs_round> history(static_cast<size_t>(std::max(golfer.count, 0)));
    whs_pass(golfer, [&history](int i, const whs_round& entry) {
        history[static_cast<size_t>(i)] = entry;
    });
    return history;
}

whs_index whs_present_index(const golfer_rounds& golfer)
{
    whs_index present;
    whs_pass(golfer, [&present, &golfer](int i, const whs_round& entry) {
        if (i == golfer.count - 1)
            present = entry.index;
    });
    return present;
}

const whs_record_entry* whs_entry_of(const whs_index& index, int round)
{
    for (int k = 0; k < index.scores; ++k)
        if (index.record[k].round == round)
            return &index.record[k];
    return nullptr;
}
