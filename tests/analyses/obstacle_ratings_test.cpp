// Obstacle ratings: one row per course, yardage and rating from the round
// first played, the two orders, the Max and Min marks and the bar behind
// each row.
#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "test_support.h"

namespace {

class obstacle_ratings_test : public program_test {
protected:
    // The screen of ALT-F8 (by date) or ALT-F9 (by rating) on the keys
    // given, then F10.
    void run(int16_t command, std::initializer_list<int16_t> codes = {})
    {
        keys.push_keys(codes);
        keys.push_key(key::f10);
        const int16_t next = command == key::alt_f8 ? analyses::obstacle_ratings_by_date()
                                                    : analyses::obstacle_ratings_by_rating();
        EXPECT_EQ(next, key::main_menu);
    }
    // The bar of a row, columns 2 .. 79: 'c' cyan, 'g' grey.
    std::string bar(int row)
    {
        std::string cells;
        for (int col = 2; col <= 79; ++col)
            cells += attr_at(col, row) == 0x30 ? 'c' : attr_at(col, row) == 0x70 ? 'g' : '?';
        return cells;
    }
};

// The bar that runs cyan through column `last_cyan`, with column 41 grey
// when `average_mark`.
std::string bar_through(int last_cyan, bool average_mark)
{
    std::string cells;
    for (int col = 2; col <= 79; ++col)
        cells += col <= last_cyan && !(average_mark && col == 41) ? 'c' : 'g';
    return cells;
}

TEST_F(obstacle_ratings_test, bars_values_and_marks_by_rating)
{
    // A man's 6500 yards rate 70.4.
    struct test_case {
        int rating;
        const char* name;
        const char* value;
        const char* mark;
        int last_cyan;
        bool average_mark;
    };
    const test_case cases[] = {
        // in the order the screen lists them
        {743, "E", "+3.9", "Max Obstacles", 79, true},
        {706, "C", "+0.2", "             ", 42, true},
        {705, "B", "+0.1", "             ", 41, false},
        {704, "A", "+0.0", "             ", 40, false},
        {665, "D", "-3.9", "Min Obstacles", 1, false},
    };
    for (const char* name : {"A", "B", "C", "D", "E"})
        for (const test_case& c : cases)
            if (std::string(c.name) == name)
                add_round(pack_date(2026, 1, 1 + program.round_count), 85, c.rating, 0, 6500,
                          c.name);
    add_round(pack_date(2026, 2, 1), 85, 0, 0, 6500, "NO RATING");
    add_round(pack_date(2026, 2, 2), 85, 700, 0, 0, "NO YARDAGE");
    run(key::alt_f9);
    EXPECT_EQ(row_text(2, 31, 46), "OBSTACLE RATINGS");
    for (size_t k = 0; k < std::size(cases); ++k) {
        const test_case& c = cases[k];
        const int row = 5 + static_cast<int>(k);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(row_text(row, 2, 2), c.name);
        EXPECT_EQ(row_text(row, 38, 41), "6500");
        EXPECT_EQ(row_text(row, 54, 57), "70.4");
        EXPECT_EQ(row_text(row, 62, 65), c.value);
        EXPECT_EQ(row_text(row, 67, 79), c.mark);
        EXPECT_EQ(bar(row), bar_through(c.last_cyan, c.average_mark));
    }
    EXPECT_EQ(row_text(10), std::string(80, ' '));   // the rounds without rating or yardage
    EXPECT_EQ(bar(10), std::string(78, 'g'));
    EXPECT_EQ(attr_at(1, 10), 0x1f);
    EXPECT_EQ(attr_at(1, 24), 0x24);
}

TEST_F(obstacle_ratings_test, one_row_per_tees_dated_when_first_played)
{
    // The same tees in 2050, 2026 and 2027: first played 2026 (dates
    // compare unsigned, so 2050 comes after 2026). Another rating is
    // another row; equal values all carry the Max mark.
    add_round(pack_date(2050, 5, 1), 85, 712, 0, 6500, "PINE");
    add_round(pack_date(2026, 5, 1), 85, 712, 0, 6500, "PINE");
    add_round(pack_date(2027, 5, 1), 85, 712, 0, 6500, "PINE");
    add_round(pack_date(2026, 6, 1), 85, 720, 0, 6500, "PINE");
    add_round(pack_date(2026, 7, 1), 85, 720, 0, 6500, "ASH");
    const analyses::obstacle_list list =
        analyses::obstacle_rows(program.rounds_on_file(), analyses::obstacle_order::by_date);
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].round, 1);
    run(key::alt_f8);
    EXPECT_EQ(row_text(5, 2, 33), "PINE                    05/01/26");
    EXPECT_EQ(row_text(5, 67, 79), "Min Obstacles");
    EXPECT_EQ(row_text(6, 2, 33), "PINE                    06/01/26");
    EXPECT_EQ(row_text(6, 67, 79), "Max Obstacles");
    EXPECT_EQ(row_text(7, 2, 33), "ASH                     07/01/26");
    EXPECT_EQ(row_text(7, 67, 79), "Max Obstacles");
}

TEST_F(obstacle_ratings_test, by_date_opens_on_the_last_page)
{
    for (int i = 0; i < 25; ++i) {
        const std::string name = "COURSE " + std::to_string(10 + i);
        add_round(pack_date(2025, 1, 1 + i), 85, 700 + i, 0, 6500, name.c_str());
    }
    run(key::alt_f8);
    EXPECT_EQ(row_text(5, 2, 10), "COURSE 16");
    EXPECT_EQ(row_text(23, 2, 10), "COURSE 34");
    run(key::alt_f9);
    EXPECT_EQ(row_text(5, 2, 10), "COURSE 34");   // the most obstacles
    EXPECT_EQ(row_text(23, 2, 10), "COURSE 16");
    run(key::alt_f9, {key::pgdn});
    EXPECT_EQ(row_text(23, 2, 10), "COURSE 10");
}

}   // namespace
