// Best rounds: the order by differential, ties by course name and then file
// order, the rounding of the differentials, and the index marker.
#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "test_support.h"

namespace {

class best_rounds_test : public program_test {
protected:
    // A slope-113 round rated 85.0 - d with 85 strokes: differential d.
    void add_differential(int d, const char* course = "ELM")
    {
        add_round(pack_date(2026, 1, 1 + program.round_count % 28), 85, 850 - d, 113, 6500, course);
    }
    void run(std::initializer_list<int16_t> codes)
    {
        keys.push_keys(codes);
        keys.push_key(key::f10);
        EXPECT_EQ(analyses::best_rounds(), key::main_menu);
    }
    // The screen row (5 .. 24) that carries the marker, 0 when none.
    int marker_row()
    {
        int found = 0;
        for (int row = 5; row <= 24; ++row) {
            const bool left = row_text(row, 1, 9) == "PRESENT->";
            const bool right = row_text(row, 71, 77) == "<-INDEX";
            EXPECT_EQ(left, right) << row;
            if (left) {
                EXPECT_EQ(found, 0) << "a second marker on row " << row;
                found = row;
            }
        }
        return found;
    }
};

TEST_F(best_rounds_test, equal_differentials_by_course_name_then_file_order)
{
    add_differential(120, "PINE");
    add_differential(80, "OAK");
    add_differential(120, "ASH");
    add_differential(120, "PINE");
    add_differential(95, "ASH");
    const analyses::best_rounds_list list = analyses::best_rounds_rows(program.rounds_on_file());
    EXPECT_EQ(list.order, (std::vector<int>{1, 4, 2, 0, 3}));
}

TEST_F(best_rounds_test, halves_of_differentials_go_away_from_zero)
{
    // 24.7 strokes over (under) the rating on slope 226: +-12.35 strokes.
    add_round(pack_date(2026, 1, 1), 90, 653, 226, 6500, "OVER");
    add_round(pack_date(2026, 1, 2), 60, 847, 226, 6500, "UNDER");
    run({});
    EXPECT_EQ(row_text(5, 10, 14), "-12.4");
    EXPECT_EQ(row_text(6, 10, 14), " 12.4");
    EXPECT_EQ(row_text(6),
              "          12.4   90     65.3    226   OVER                    01/01/26          ");
}

TEST_F(best_rounds_test, the_marker_stands_on_the_last_round_not_worse_than_the_index)
{
    // 25 rounds of differentials 5.0 .. 29.0: the last 20 (10.0 .. 29.0)
    // give the index (10.0 + .. + 19.0) x .96 / 10 = 13.9, so the marker
    // stands on 13.0, the ninth of the list.
    for (int d = 50; d < 300; d += 10)
        add_differential(d);
    run({});
    EXPECT_EQ(marker_row(), 5 + 8);
    EXPECT_EQ(row_text(13, 10, 14), " 13.0");
    run({key::down, key::down});
    EXPECT_EQ(marker_row(), 5 + 6);
    run({key::end});   // positions 5 .. 24
    EXPECT_EQ(marker_row(), 5 + 3);
    EXPECT_EQ(row_text(24, 10, 14), " 29.0");
}

TEST_F(best_rounds_test, no_marker_without_an_index)
{
    for (int d : {50, 60, 70, 80})
        add_differential(d);
    run({});
    EXPECT_EQ(marker_row(), 0);
    EXPECT_EQ(analyses::best_rounds_rows(program.rounds_on_file()).marker_position, -1);
    EXPECT_EQ(row_text(8, 10, 14), "  8.0");
    EXPECT_EQ(attr_at(10, 5), 0x70);
    EXPECT_EQ(attr_at(10, 8), 0x30);
    EXPECT_EQ(attr_at(9, 8), 0x1f);
}

}   // namespace
