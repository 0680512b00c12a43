// The course lists and the course difficulties: one row per value and
// course name from the latest round of the group, highest first, the "y"
// of a yardage rating, blank values at the bottom, and the course
// difficulties by target score.
#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "test_support.h"

namespace {

using course_lists_test = program_test;

// Keeps the file index of each entry in list order, so one comparison checks which round stands
// for a group, where the group is placed and how many groups there are.
std::vector<int> rounds_of(const std::vector<analyses::course_entry>& entries)
{
    std::vector<int> rounds;
    for (const analyses::course_entry& entry : entries)
        rounds.push_back(entry.round);
    return rounds;
}

// The same six rounds group differently in each list. PINE is one row by rating and by slope, but
// two by yardage, because 6800 differs from 6500.
TEST_F(course_lists_test, each_list_collapses_groups_into_their_latest_round)
{
    // round                    0       1       2       3       4       5
    // course               PINE    PINE    OAK     ASH     PINE    OAK
    // yardage              6500    6500    0       6200    6800    6300
    // rating               712     712     700     0       712     700
    // slope                125     125     0       118     125     131
    add_round(pack_date(2026, 1, 1), 85, 712, 125, 6500, "PINE");
    add_round(pack_date(2026, 1, 2), 86, 712, 125, 6500, "PINE");
    // OAK without yardage or slope gets a blank row of its own in those two lists. Its rating of
    // 70.0 equals that of round 5, so the ratings list joins the two and keeps round 5.
    add_round(pack_date(2026, 1, 3), 87, 700, 0, 0, "OAK");
    // With no rating on the card, the ratings list has to work one out from the 6200 yards, so ASH
    // is listed there and not blank.
    add_round(pack_date(2026, 1, 4), 88, 0, 118, 6200, "ASH");
    add_round(pack_date(2026, 1, 5), 89, 712, 125, 6800, "PINE");
    add_round(pack_date(2026, 1, 6), 90, 700, 131, 6300, "OAK");
    const golfer_rounds golfer = program.rounds_on_file();
    struct test_case {
        const char* list;
        std::vector<analyses::course_entry> entries;
        std::vector<int> rounds, values;
    };
    // Rounds are zero-based positions in the file and ratings are in tenths, so 691 is 69.1. A
    // value of 0 is a blank and sorts last, as OAK's round 2 does by yardage and by slope.
    const test_case cases[] = {
        {"frequency", analyses::course_frequency_rows(golfer), {4, 5, 3}, {3, 2, 1}},
        {"lengths",
         analyses::course_length_rows(golfer),
         {4, 1, 5, 3, 2},
         {6800, 6500, 6300, 6200, 0}},
        // ASH's 6200 yards rate 69.1 for a man.
        {"ratings", analyses::course_rating_rows(golfer), {4, 5, 3}, {712, 700, 691}},
        {"slopes", analyses::course_slope_rows(golfer), {5, 4, 3, 2}, {131, 125, 118, 0}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(rounds_of(c.entries), c.rounds);
        std::vector<int> values;
        for (const analyses::course_entry& entry : c.entries)
            values.push_back(entry.value);
        EXPECT_EQ(values, c.values);
    }
}

// BIRCH is entered after ELM with the same values, so its place above ELM shows that ties go by
// course name and not by file order.
TEST_F(course_lists_test, screens_show_names_values_and_marks)
{
    add_round(pack_date(2026, 1, 1), 85, 0, 0, 6200, "ASH");
    // The rating without yardage gives ASH a second row in two lists: blank under lengths, and
    // 69.0 without the "y" just below the 69.1y worked out from 6200 yards. Neither ASH round has
    // a slope, so the slopes list shows one blank row for both.
    add_round(pack_date(2026, 1, 2), 86, 690, 0, 0, "ASH");
    add_round(pack_date(2026, 1, 3), 87, 700, 120, 6500, "ELM");
    add_round(pack_date(2026, 1, 4), 87, 700, 120, 6500, "BIRCH");
    struct test_case {
        int16_t (*screen)();
        const char* title;
        std::vector<std::string> rows;   // screen rows 4 .. from the band's first column
        // Each band ends at column 54; only its left edge differs, and the row strings must be
        // exactly as wide as the band.
        int band_first;
    };
    const test_case cases[] = {
        {analyses::course_frequency,
         "COURSE PLAYING FREQUENCY",
         {"ASH                        2", "BIRCH                      1",
          "ELM                        1"},
         27},
        {analyses::course_lengths,
         "COURSE LENGTHS",
         {"BIRCH                    6500", "ELM                      6500",
          "ASH                      6200", "ASH                          "},
         26},
        {analyses::course_ratings,
         "COURSE RATINGS",
         {"BIRCH                   70.0 ", "ELM                     70.0 ",
          "ASH                     69.1y", "ASH                     69.0 "},
         26},
        {analyses::course_slopes,
         "COURSE SLOPES",
         {"BIRCH                    120", "ELM                      120",
          "ASH                         "},
         27},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        // The key must be queued before the screen is called, since the screen runs until F10 and
        // only then returns.
        keys.push_key(key::f10);
        EXPECT_EQ(c.screen(), key::main_menu);
        EXPECT_NE(screen_row(2).find(c.title), std::string::npos);
        for (size_t k = 0; k < c.rows.size(); ++k)
            EXPECT_EQ(row_text(4 + static_cast<int>(k), c.band_first, 54), c.rows[k]);
        // The row after the last expected one is blank across the full width, so a group that
        // failed to collapse would show up here.
        EXPECT_EQ(row_text(4 + static_cast<int>(c.rows.size()), 1, 80), std::string(80, ' '));
        EXPECT_EQ(attr_at(c.band_first, 4), 0x70);
        // Row 7 lies below the three rows of the shorter lists, so this also checks that the
        // band's colour continues past the last entry. attr_at takes the column first, while
        // row_text takes the row first.
        EXPECT_EQ(attr_at(c.band_first, 7), 0x30);
        EXPECT_EQ(attr_at(c.band_first - 1, 7), 0x1f);
        EXPECT_EQ(attr_at(55, 7), 0x1f);
    }
}

// The yardages 6000 to 6290 all differ, so one course on one date still gives 30 rows. Rows 4 to
// 24 hold 21 of them, which puts position 9 (6290 - 90 = 6200) at the top of the last page; the
// second PgDn must not move past it.
TEST_F(course_lists_test, more_than_a_page_scrolls_and_stops_at_the_last_page)
{
    for (int i = 0; i < 30; ++i)
        add_round(pack_date(2026, 1, 1), 85, 0, 0, 6000 + 10 * i, "ELM");
    keys.push_keys({key::pgdn, key::pgdn, key::f10});
    analyses::course_lengths();
    EXPECT_EQ(row_text(4, 51, 54), "6200");   // the last 21 of 30
    EXPECT_EQ(row_text(24, 51, 54), "6000");
    // One step up from the last page brings the next longer course, 6210, to the top.
    keys.push_keys({key::end, key::up, key::f10});
    analyses::course_lengths();
    EXPECT_EQ(row_text(4, 51, 54), "6210");
}

// The best differentials stay at 10.0 after the later, worse rounds, so the index is 10.0 x .96 =
// 9.6. Each target is the rating plus the rounded course handicap, and the rows run from the
// highest target down: 82.0, 81.0, 78.2.
TEST_F(course_lists_test, course_difficulties_by_target_score)
{
    // Five rounds of differential 10.0 on slope 113: index 9.6.
    for (int i = 0; i < 5; ++i)
        add_round(pack_date(2026, 2, 1 + i), 82, 720, 113, 6500, "ELM");
    add_round(pack_date(2026, 2, 9), 90, 700, 131, 6400, "PINE");   // 9.6 x 131 / 113: 11
    add_round(pack_date(2026, 2, 10), 95, 0, 0, 6000, "ASH");       // 68.2y, handicap 10
    add_round(pack_date(2026, 2, 11), 95, 0, 0, 6000, "ASH");
    keys.push_key(key::f10);
    analyses::course_difficulties();
    EXPECT_EQ(row_text(2, 30, 48), "COURSE DIFFICULTIES");
    EXPECT_EQ(row_text(4, 9, 72),
              "ELM                      113       10         72.0      82.0    ");
    EXPECT_EQ(row_text(5, 9, 72),
              "PINE                     131       11         70.0      81.0    ");
    // Without a slope the column stays blank and the handicap is figured as on 113, so 9.6 rounds
    // to 10 and 68.2 + 10 gives 78.2. The two equal ASH rounds share this row.
    EXPECT_EQ(row_text(6, 9, 72),
              "ASH                                10         68.2y     78.2    ");
    EXPECT_EQ(row_text(7, 9, 72), std::string(64, ' '));
    EXPECT_EQ(attr_at(9, 4), 0x70);
    EXPECT_EQ(attr_at(72, 7), 0x30);
    EXPECT_EQ(attr_at(73, 7), 0x1f);
}

}   // namespace
