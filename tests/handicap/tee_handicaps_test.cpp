// Tests of a tee's WHS handicaps: the published and worked cases of the
// course and playing handicaps, a nine, the strokes on each hole and net
// double bogey; the worked lines and the hole table of a tee; and the indexes
// they are worked from. Every expected value is worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "handicap/tee_handicaps.h"

namespace {

// The published tee: par 72, 71.1, slope 129, and its nines and holes.
tee_record pine_valley_blue()
{
    // Starts from the blank record, so a field not set below keeps what blank_tee gives it.
    tee_record tee = blank_tee();
    // Copies the 11 letters without a terminating zero; what follows them in the field is what
    // blank_tee left there.
    std::memcpy(tee.course, "PINE VALLEY", 11);
    tee.tee = "BLUE";
    // Par, rating in tenths, slope: 711 is 71.1. The nines below add up to it, 35.6 + 35.5 = 71.1
    // and 36 + 36 = 72, and the hole pars add up to 36 on each nine. Keep them in step when
    // changing one, as the expected lines are worked from all of them.
    tee.eighteen = {72, 711, 129};
    tee.yardage = 6820;
    tee.front_nine = tee_rating{36, 356, 128};
    tee.back_nine = tee_rating{36, 355, 130};
    tee.hole_pars = hole_numbers{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4};
    // Each number from 1 to 18 stands once, the odd ones on the front nine and the even ones on
    // the back.
    tee.stroke_indexes =
        hole_numbers{7, 11, 15, 1, 5, 13, 17, 9, 3, 8, 2, 16, 12, 6, 10, 18, 4, 14};
    return tee;
}

// One table drives the chain from index to course handicap, playing handicap, target score and the
// most a hole counts. The hundredths are checked beside the rounded values, so a failure shows
// whether the formula or the rounding moved.
TEST(tee_handicaps, published_and_worked_cases)
{
    struct handicap_case {
        const char* what;
        std::optional<int32_t> index;   // none: no WHS index yet
        bool nine;                      // the index is halved first, as for a nine
        // The halved index in tenths, a half going up: 87 / 2 = 43.5 gives 44, and -23 / 2 = -11.5
        // gives -11. It is 0 and not compared where nine is false.
        int32_t nine_index;
        tee_rating rating;
        int allowance;
        // The playing handicap is taken from the unrounded course handicap. For 8.4 at 85 % that
        // is 9.59 x 85 % = 8.15, so 8; from the rounded 10 it would be 8.5, so 9.
        int32_t course_hundredths, course, playing_hundredths, playing, target;
        int par, stroke_index, net_double_bogey;   // one hole, par 0 for none
    };
    // On the level tee the rating equals par and slope 113 cancels out, so the course handicap is
    // the index itself: 15.0 gives 1500 hundredths. That leaves rounding and strokes as the only
    // things its rows test.
    const tee_rating mvga = {72, 711, 129}, level = {72, 720, 113};
    // clang-format off
    const handicap_case cases[] = {
        {"MVGA 27.7", 277, false, 0, mvga, 95, 3072, 31, 2919, 29, 103, 4, 10, 8},
        {"four-ball stroke play", 277, false, 0, mvga, 85, 3072, 31, 2611, 26, 103, 4, 14, 7},
        {"MVGA 7.9", 79, false, 0, mvga, 95, 812, 8, 771, 8, 80, 4, 9, 6},
        {"a half goes up", 5, false, 0, level, 100, 50, 1, 50, 1, 73, 3, 1, 6},
        {"a plus half goes up", -5, false, 0, level, 100, -50, 0, -50, 0, 72, 3, 18, 5},
        {"from the unrounded course handicap", 84, false, 0, {72, 723, 125}, 85,
         959, 10, 815, 8, 82, 5, 1, 8},
        {"USGA nine", 87, true, 44, {36, 353, 121}, 95, 401, 4, 381, 4, 40, 0, 0, 0},
        {"a plus nine", -23, true, -11, {36, 356, 128}, 95, -165, -2, -156, -2, 34, 0, 0, 0},
        {"plus index", -23, false, 0, mvga, 95, -353, -4, -335, -3, 68, 4, 15, 5},
        {"published net double bogey 7", 150, false, 0, level, 100, 1500, 15, 1500, 15, 87,
         4, 10, 7},
        {"published net double bogey 8", 240, false, 0, level, 100, 2400, 24, 2400, 24, 96,
         4, 2, 8},
        {"above 54: par + 5", 540, false, 0, {72, 750, 155}, 95, 7707, 77, 7322, 73, 149,
         4, 18, 9},
        {"no WHS index: par + 5", std::nullopt, false, 0, mvga, 95, 0, 0, 0, 0, 0, 4, 1, 9},
    };
    // clang-format on
    for (const handicap_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<int32_t> course_handicap;
        // Without an index there is nothing to work out, so the zeros in that row are placeholders
        // that are not compared.
        if (c.index) {
            const int32_t index = c.nine ? whs_nine_index(*c.index) : *c.index;
            if (c.nine) {
                EXPECT_EQ(index, c.nine_index);
            }
            EXPECT_EQ(whs_course_handicap_hundredths(index, c.rating), c.course_hundredths);
            EXPECT_EQ(whs_course_handicap(index, c.rating), c.course);
            EXPECT_EQ(playing_handicap_hundredths(index, c.rating, c.allowance),
                      c.playing_hundredths);
            EXPECT_EQ(playing_handicap(index, c.rating, c.allowance), c.playing);
            EXPECT_EQ(whs_target_score(index, c.rating), c.target);
            // Stays empty when the row has no index, which is how net_double_bogey is told to use
            // par + 5.
            course_handicap = whs_course_handicap(index, c.rating);
        }
        if (c.par != 0) {
            // Par + 2 + the strokes of the course handicap, not of the playing handicap. The plus
            // index row tells them apart: -4 takes a stroke back on stroke index 15, 4 + 2 - 1 =
            // 5, while -3 would leave 6. The row above 54 shows the limit: 77 gives 4 strokes on
            // stroke index 18, which would make 10, but par + 5 = 9 holds.
            EXPECT_EQ(net_double_bogey(course_handicap, c.par, c.stroke_index), c.net_double_bogey);
        }
    }
}

// Each full 18 gives every hole a stroke and the remainder goes to the lowest stroke indexes: 77 =
// 4 x 18 + 5, so 5 strokes on 1 - 5 and 4 on the others. A plus handicap gives strokes back from
// stroke index 18 downwards.
TEST(tee_handicaps, strokes_by_stroke_index)
{
    struct strokes_case {
        int32_t handicap;
        hole_numbers by_stroke_index;   // stroke index 1 first
    };
    // clang-format off
    const strokes_case cases[] = {
        {0,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {17, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {18, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {19, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {20, {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {31, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
        {36, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {40, {3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {77, {5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {-3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1}},
        {-4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1}},
    };
    // clang-format on
    hole_numbers in_order{};
    // Gives hole h the stroke index h + 1, so the result reads directly in stroke index order.
    std::iota(in_order.begin(), in_order.end(), 1);
    for (const strokes_case& c : cases)
        EXPECT_EQ(hole_strokes(c.handicap, in_order), c.by_stroke_index) << "H " << c.handicap;
}

// Compares the whole text, so wording, column widths and the order of the lines all count.
TEST(tee_handicap_lines, of_the_published_tee)
{
    struct lines_case {
        const char* what;
        present_indexes indexes;
        std::vector<std::string> lines;
    };
    // The two bottom rows use different handicaps. At 27.7 hole 13, stroke index 12, shows 1
    // stroke from the playing handicap 29, yet a net double bogey of 8 = 4 + 2 + 2 from the course
    // handicap 31. The nines are worked and rounded on their own, so their playing handicaps, 15
    // and 15, need not add up to 29.
    const lines_case cases[] = {
        {"27.7, classic 8.2",
         {277, 82},
         {
             "Course handicap = 27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31",
             "Playing handicap, individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29",
             "Front nine: 27.7 / 2 = 13.85 -> 13.9; 13.9 x 128 / 113 + (35.6 - 36) = 15.35 -> 15",
             "Front nine playing handicap, individual stroke play 95 % = 15.35 x 95 % = 14.58 -> "
             "15",
             "Back nine: 27.7 / 2 = 13.85 -> 13.9; 13.9 x 130 / 113 + (35.5 - 36) = 15.49 -> 15",
             "Back nine playing handicap, individual stroke play 95 % = 15.49 x 95 % = 14.72 -> 15",
             "WHS target score = 72 + 31 = 103",
             "Classic course handicap = 8.2 x 129 / 113 = 9.36 -> 9",
             "Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18",
             "Par               4  4  3  5  4  4  3  4  5  4  5  3  4  4  4  3  5  4",
             "Stroke index      7 11 15  1  5 13 17  9  3  8  2 16 12  6 10 18  4 14",
             "Strokes           2  2  1  2  2  1  1  2  2  2  2  1  1  2  2  1  2  1",
             "Net double bogey  8  8  6  9  8  8  6  8  9  8  9  6  8  8  8  6  9  7",
         }},
        {"a plus index, no classic index",
         {-23, std::nullopt},
         {
             "Course handicap = -2.3 x 129 / 113 + (71.1 - 72) = -3.53 -> -4 (+4)",
             "Playing handicap, individual stroke play 95 % = -3.53 x 95 % = -3.35 -> -3 (+3)",
             "Front nine: -2.3 / 2 = -1.15 -> -1.1; -1.1 x 128 / 113 + (35.6 - 36) = -1.65 -> -2 "
             "(+2)",
             "Front nine playing handicap, individual stroke play 95 % = -1.65 x 95 % = -1.56 -> "
             "-2 (+2)",
             "Back nine: -2.3 / 2 = -1.15 -> -1.1; -1.1 x 130 / 113 + (35.5 - 36) = -1.77 -> -2 "
             "(+2)",
             "Back nine playing handicap, individual stroke play 95 % = -1.77 x 95 % = -1.68 -> "
             "-2 (+2)",
             "WHS target score = 72 - 4 = 68",
             "Classic course handicap: no classic index yet (5 rounds are needed)",
             "Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18",
             "Par               4  4  3  5  4  4  3  4  5  4  5  3  4  4  4  3  5  4",
             "Stroke index      7 11 15  1  5 13 17  9  3  8  2 16 12  6 10 18  4 14",
             "Strokes           0  0  0  0  0  0 -1  0  0  0  0 -1  0  0  0 -1  0  0",
             "Net double bogey  6  6  4  7  6  6  4  6  7  6  7  4  6  6  6  4  7  6",
         }},
        {"no WHS index yet",
         {std::nullopt, 82},
         {
             "No WHS index yet (3 scores are needed): a hole counts at most par + 5",
             "Classic course handicap = 8.2 x 129 / 113 = 9.36 -> 9",
             "Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18",
             "Par               4  4  3  5  4  4  3  4  5  4  5  3  4  4  4  3  5  4",
             "Stroke index      7 11 15  1  5 13 17  9  3  8  2 16 12  6 10 18  4 14",
             "Net double bogey  9  9  8 10  9  9  8  9 10  9 10  8  9  9  9  8 10  9",
         }},
    };
    // A default play_format has to print as individual stroke play at 95 %, which the expected
    // lines contain.
    for (const lines_case& c : cases)
        EXPECT_EQ(tee_handicap_lines(c.indexes, pine_valley_blue(), play_format{}), c.lines)
            << c.what;
}

TEST(tee_handicap_lines, name_the_format_or_the_allowance)
{
    struct format_case {
        play_format format;
        const char* playing_line;
    };
    // Several formats can share an allowance: play_format_of(95) yields individual stroke play,
    // while Stableford, also 95 %, is reached through play_formats(). An allowance without a named
    // format, such as 80, is printed as a bare percentage.
    const format_case cases[] = {
        {play_format_of(95),
         "Playing handicap, individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29"},
        {play_formats()[1], "Playing handicap, Stableford 95 % = 30.72 x 95 % = 29.19 -> 29"},
        {play_format_of(100),
         "Playing handicap, individual match play 100 % = 30.72 x 100 % = 30.72 -> 31"},
        {play_format_of(90),
         "Playing handicap, four-ball match play 90 % = 30.72 x 90 % = 27.65 -> 28"},
        {play_format_of(80), "Playing handicap, allowance 80 % = 30.72 x 80 % = 24.58 -> 25"},
    };
    for (const format_case& c : cases)
        EXPECT_EQ(tee_worked_lines({277, 82}, pine_valley_blue(), c.format)[1], c.playing_line);
}

TEST(tee_handicap_lines, leave_out_what_the_tee_does_not_give)
{
    tee_record plain = pine_valley_blue();
    // Without the nines their four lines drop out, and without pars and stroke indexes so does the
    // whole hole table, its heading included. Course, playing, target and classic lines remain.
    plain.front_nine.reset();
    plain.back_nine.reset();
    plain.hole_pars.reset();
    plain.stroke_indexes.reset();
    const std::vector<std::string> lines = tee_handicap_lines({277, 82}, plain, play_formats()[0]);
    // Stops the test here on a wrong count, before lines[2] is read.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "WHS target score = 72 + 31 = 103");

    // The rows a tee with only its pars, or only its stroke indexes, has.
    struct rows_case {
        bool pars, stroke_indexes;
        std::optional<int32_t> index;
        std::vector<std::string> labels;
    };
    // Strokes need an index and stroke indexes. Net double bogey needs the pars, and with an index
    // the stroke indexes too; without an index par + 5 can be told from the pars alone.
    const rows_case cases[] = {
        {true, false, 277, {"Hole", "Par"}},
        {true, false, std::nullopt, {"Hole", "Par", "Net double bogey"}},
        {false, true, 277, {"Hole", "Stroke index", "Strokes"}},
        {false, true, std::nullopt, {"Hole", "Stroke index"}},
    };
    for (const rows_case& c : cases) {
        tee_record tee = pine_valley_blue();
        if (!c.pars)
            tee.hole_pars.reset();
        if (!c.stroke_indexes)
            tee.stroke_indexes.reset();
        std::vector<std::string> labels;
        for (const std::string& row : tee_hole_rows(c.index, tee, play_formats()[0])) {
            // The label takes the first 16 characters, exactly the length of "Net double bogey";
            // the hole columns start after it.
            std::string label = row.substr(0, 16);
            // Cuts the padding behind the label. For an all-blank label find_last_not_of gives
            // npos, and npos + 1 wraps to 0, which leaves an empty string.
            labels.push_back(label.erase(label.find_last_not_of(' ') + 1));
        }
        EXPECT_EQ(labels, c.labels) << c.pars << c.stroke_indexes << c.index.has_value();
    }
}

// A round of 82 on a 72.0 course of slope 113: a differential of 10.0 in
// either method.
round_record ten_over(int day)
{
    // The slope of 113 cancels out, so (82 - 72.0) x 113 / 113 = 10.0. The day only keeps the
    // rounds in date order.
    round_record round = blank_round();
    round.date = pack_date(2026, 3, day);
    round.adjusted_score = 82;
    round.rating = 720;
    round.slope = 113;
    return round;
}

TEST(present_indexes, whs_from_3_scores_and_classic_from_5_rounds)
{
    // Filled once with five rounds; each case then looks at the first count of them.
    std::vector<round_record> rounds;
    for (int day = 1; day <= 5; ++day)
        rounds.push_back(ten_over(day));
    struct indexes_case {
        int count;
        // Empty means no index yet, which is different from an index of 0.
        std::optional<int32_t> whs, classic;
    };
    // 3 scores: the lowest less 2.0; 5: the lowest. Classic: 96 % of the best.
    const indexes_case cases[] = {
        {0, std::nullopt, std::nullopt}, {3, 80, std::nullopt}, {5, 100, 96}};
    for (const indexes_case& c : cases) {
        // The 41 is the year counted from 1985, so 2026, the year of the rounds.
        const present_indexes indexes = present_indexes_of({rounds.data(), c.count, 'M', 41});
        EXPECT_EQ(indexes.whs, c.whs) << c.count << " rounds";
        EXPECT_EQ(indexes.classic, c.classic) << c.count << " rounds";
    }
}

}   // namespace
