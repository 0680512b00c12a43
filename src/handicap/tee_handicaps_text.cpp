// The worked lines and the hole table of a tee's handicaps as text: each
// line writes the factors as they are rounded for showing and the results as
// the arithmetic gives them, in signed numbers, a negative result followed by
// the plus writing of the WHS ("-4 (+4)").
#include <cstdlib>
#include <numeric>

#include "handicap/handicap.h"
#include "handicap/tee_handicaps.h"
#include "handicap/whs.h"

namespace {

// The width of the hole table's labels ("Net double bogey") and of each number.
constexpr size_t hole_label_width = 16;
constexpr size_t hole_number_width = 3;

std::string tenths(int32_t value)
{
    return decimal_text(value, 1);
}

// Takes a value already scaled to hundredths, so 3072 is written 30.72; passing tenths here would
// shift the decimal point.
std::string hundredths(int32_t value)
{
    return decimal_text(value, 2);
}

// A rounded result: "31", "0", "-4 (+4)".
std::string whole(int32_t value)
{
    std::string text = std::to_string(value);
    if (value < 0)
        text += " (+" + std::to_string(-value) + ")";
    return text;
}

// "27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31"
std::string course_working(int32_t index, const tee_rating& rating)
{
    // The hundredths and the whole strokes are each rounded from the exact numerator, not one from
    // the other. A numerator of 34460 is 30.4956 strokes, so the line reads "30.50 -> 30".
    return tenths(index) + " x " + std::to_string(rating.slope) + " / 113 + (" +
           tenths(rating.rating) + " - " + std::to_string(rating.par) +
           ") = " + hundredths(whs_course_handicap_hundredths(index, rating)) + " -> " +
           whole(whs_course_handicap(index, rating));
}

// "individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29"
std::string playing_working(int32_t index, const tee_rating& rating, const play_format& format)
{
    const int allowance = format.allowance;
    // The product is worked from the unrounded course handicap, so it can differ in the last digit
    // from the factors shown: 30.72 x 95 % would be 29.18, but 34716 x 95 / 1130 gives 2919,
    // written 29.19.
    return play_format_text(format) + " = " +
           hundredths(whs_course_handicap_hundredths(index, rating)) + " x " +
           std::to_string(allowance) +
           " % = " + hundredths(playing_handicap_hundredths(index, rating, allowance)) + " -> " +
           whole(playing_handicap(index, rating, allowance));
}

// "Front nine: 27.7 / 2 = 13.85 -> 13.9; 13.9 x 128 / ..." and the nine's
// playing handicap, for a tee that has the nine.
void add_nine(std::vector<std::string>& lines, const std::string& nine, int32_t index,
              const std::optional<tee_rating>& rating, const play_format& format)
{
    if (!rating)
        return;
    // Both lines of the nine start from this rounded half, so the index they print is the one they
    // are calculated with.
    const int32_t half = whs_nine_index(index);
    // Half of an index in tenths is 5 times as many hundredths, which is exact: 277 gives 1385,
    // shown as 13.85 before it is rounded to 13.9, and -23 gives -1.15, then -1.1.
    lines.push_back(nine + ": " + tenths(index) + " / 2 = " + hundredths(5 * index) + " -> " +
                    tenths(half) + "; " + course_working(half, *rating));
    lines.push_back(nine + " playing handicap, " + playing_working(half, *rating, format));
}

// "WHS target score = 72 + 31 = 103", "72 - 4 = 68"
std::string target_line(int32_t index, const tee_rating& rating)
{
    const int32_t handicap = whs_course_handicap(index, rating);
    // The sign becomes the operator and the number loses it, so a plus handicap reads "72 - 4" and
    // not "72 + -4".
    return "WHS target score = " + std::to_string(rating.par) + (handicap < 0 ? " - " : " + ") +
           std::to_string(std::abs(handicap)) + " = " +
           std::to_string(whs_target_score(index, rating));
}

// "Classic course handicap = 8.2 x 129 / 113 = 9.36 -> 9"
std::string classic_line(std::optional<int32_t> index, int slope)
{
    if (!index)
        return "Classic course handicap: no classic index yet (5 rounds are needed)";
    // Tenths x slope / 113 are tenths of a stroke, and the factor 10 makes them hundredths: 82 x
    // 129 x 10 / 113 gives 936. The whole strokes below follow the classic rule instead, which
    // truncates toward zero after adding the half, so an index of -1.2 on slope 113 reads "-1.20
    // -> 0".
    const int32_t shown = whs_round_half_up(int64_t{*index} * slope * 10, 113);
    return "Classic course handicap = " + tenths(*index) + " x " + std::to_string(slope) +
           " / 113 = " + hundredths(shown) + " -> " +
           whole(classic_course_handicap(static_cast<int16_t>(*index), slope));
}

// A row of the hole table: the label, then each number right-aligned, with
// a blank before it at the least.
std::string hole_row(const char* label, const hole_numbers& numbers)
{
    std::string row = label;
    // The longest label fills all 16 columns, and a longer one would be cut here.
    row.resize(hole_label_width, ' ');
    for (const int number : numbers) {
        const std::string text = std::to_string(number);
        // A number of three or more characters still gets one blank, which keeps it apart from its
        // neighbour but pushes the rest of the row to the right.
        row.append(text.size() < hole_number_width ? hole_number_width - text.size() : 1, ' ');
        row += text;
    }
    return row;
}

}   // namespace

std::string play_format_text(const play_format& format)
{
    // The null test comes first because a std::string must not be built from a null pointer.
    const std::string name = format.name ? std::string(format.name) + " " : "allowance ";
    return name + std::to_string(format.allowance) + " %";
}

std::vector<std::string> tee_worked_lines(const present_indexes& indexes, const tee_record& tee,
                                          const play_format& format)
{
    // Built before the WHS test because both returns end with it: a golfer may have either index
    // without the other.
    const std::string classic = classic_line(indexes.classic, tee.eighteen.slope);
    if (!indexes.whs)
        return {"No WHS index yet (3 scores are needed): a hole counts at most par + 5", classic};
    const int32_t index = *indexes.whs;
    std::vector<std::string> lines = {
        "Course handicap = " + course_working(index, tee.eighteen),
        "Playing handicap, " + playing_working(index, tee.eighteen, format),
    };
    add_nine(lines, "Front nine", index, tee.front_nine, format);
    add_nine(lines, "Back nine", index, tee.back_nine, format);
    lines.push_back(target_line(index, tee.eighteen));
    lines.push_back(classic);
    return lines;
}

std::vector<std::string> tee_hole_rows(std::optional<int32_t> whs_index, const tee_record& tee,
                                       const play_format& format)
{
    const std::optional<hole_numbers>& pars = tee.hole_pars;
    const std::optional<hole_numbers>& stroke_indexes = tee.stroke_indexes;
    if (!pars && !stroke_indexes)
        return {};
    hole_numbers holes{};
    std::iota(holes.begin(), holes.end(), 1);
    std::vector<std::string> rows = {hole_row("Hole", holes)};
    if (pars)
        rows.push_back(hole_row("Par", *pars));
    if (stroke_indexes)
        rows.push_back(hole_row("Stroke index", *stroke_indexes));
    // These strokes come from the playing handicap, so they change with the format's allowance.
    if (stroke_indexes && whs_index) {
        const int32_t handicap = playing_handicap(*whs_index, tee.eighteen, format.allowance);
        rows.push_back(hole_row("Strokes", hole_strokes(handicap, *stroke_indexes)));
    }
    // Without an index the pars are enough, since the limit is then the same par + 5 whatever the
    // stroke index.
    if (pars && (stroke_indexes || !whs_index)) {
        // Left empty without an index. The limit uses the course handicap, not the playing
        // handicap of the row above: with 31 and 29, a par 4 of stroke index 13 shows 1 stroke but
        // counts at most 4 + 2 + 2 = 8.
        std::optional<int32_t> course_handicap;
        if (whs_index)
            course_handicap = whs_course_handicap(*whs_index, tee.eighteen);
        hole_numbers most{};
        // The 0 for a missing stroke index is reached only when there is no course handicap, and
        // net_double_bogey then returns before reading it.
        for (size_t hole = 0; hole < most.size(); ++hole)
            most[hole] = net_double_bogey(course_handicap, (*pars)[hole],
                                          stroke_indexes ? (*stroke_indexes)[hole] : 0);
        rows.push_back(hole_row("Net double bogey", most));
    }
    return rows;
}

std::vector<std::string> tee_handicap_lines(const present_indexes& indexes, const tee_record& tee,
                                            const play_format& format)
{
    std::vector<std::string> lines = tee_worked_lines(indexes, tee, format);
    const std::vector<std::string> rows = tee_hole_rows(indexes.whs, tee, format);
    // A tee with neither pars nor stroke indexes gives no rows, and the worked lines then stand
    // alone.
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}
