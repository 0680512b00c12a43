// The handicaps of a tee under the World Handicap System, in integers: a
// course handicap is kept as its numerator over 1130 until it is rounded, so
// that the playing handicap, a nine's handicaps and the display are worked
// from the exact value; every rounding is whs_round_half_up.
#include "handicap/tee_handicaps.h"

#include "handicap/handicap.h"
#include "handicap/whs.h"
#include "handicap/whs_kept.h"

namespace {

// Above this course handicap a hole that gets 4 strokes or more counts at
// most par + 5, as every hole does without an index.
constexpr int32_t highest_uncapped_course_handicap = 54;
constexpr int net_double_bogey_cap = 5;

}   // namespace

int64_t whs_course_handicap_exact(int32_t index, const tee_rating& rating)
{
    return int64_t{index} * rating.slope + 113 * (int64_t{rating.rating} - 10 * rating.par);
}

int32_t whs_course_handicap(int32_t index, const tee_rating& rating)
{
    return whs_round_half_up(whs_course_handicap_exact(index, rating), 1130);
}

int32_t whs_course_handicap_hundredths(int32_t index, const tee_rating& rating)
{
    return whs_round_half_up(100 * whs_course_handicap_exact(index, rating), 1130);
}

const std::array<play_format, 6>& play_formats()
{
    static const std::array<play_format, 6> formats = {{
        {"individual stroke play", 95},
        {"Stableford", 95},
        {"par/bogey", 95},
        {"individual match play", 100},
        {"four-ball stroke play", 85},
        {"four-ball match play", 90},
    }};
    return formats;
}

play_format play_format_of(int allowance)
{
    for (const play_format& format : play_formats())
        if (format.allowance == allowance)
            return format;
    return {nullptr, allowance};
}

int32_t playing_handicap_hundredths(int32_t index, const tee_rating& rating, int allowance)
{
    return whs_round_half_up(whs_course_handicap_exact(index, rating) * allowance, 1130);
}

int32_t playing_handicap(int32_t index, const tee_rating& rating, int allowance)
{
    return whs_round_half_up(whs_course_handicap_exact(index, rating) * allowance, 113000);
}

int32_t whs_nine_index(int32_t index)
{
    return whs_round_half_up(index, 2);
}

int hole_strokes(int32_t handicap, int stroke_index)
{
    if (handicap >= 0)
        return handicap / tee_hole_count + (stroke_index <= handicap % tee_hole_count ? 1 : 0);
    const int32_t back = -handicap;
    return -(back / tee_hole_count) -
           (stroke_index > tee_hole_count - back % tee_hole_count ? 1 : 0);
}

hole_numbers hole_strokes(int32_t handicap, const hole_numbers& stroke_indexes)
{
    hole_numbers strokes{};
    for (size_t hole = 0; hole < strokes.size(); ++hole)
        strokes[hole] = hole_strokes(handicap, stroke_indexes[hole]);
    return strokes;
}

int net_double_bogey(std::optional<int32_t> course_handicap, int par, int stroke_index)
{
    if (!course_handicap)
        return par + net_double_bogey_cap;
    const int strokes = hole_strokes(*course_handicap, stroke_index);
    if (*course_handicap > highest_uncapped_course_handicap && strokes >= 4)
        return par + net_double_bogey_cap;
    return par + 2 + strokes;
}

int whs_target_score(int32_t index, const tee_rating& rating)
{
    return rating.par + whs_course_handicap(index, rating);
}

present_indexes present_indexes_of(const golfer_rounds& golfer)
{
    present_indexes indexes;
    const whs_index& whs = whs_present_index_of_run(golfer);
    if (whs.has_index)
        indexes.whs = whs.value;
    const handicap_results classic = compute_handicap(present_window(golfer));
    if (classic.has_index)
        indexes.classic = classic.index;
    return indexes;
}
