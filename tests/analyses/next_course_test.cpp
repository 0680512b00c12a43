// Effect of the next course played: every score on the list is a true
// threshold, proved by entering that round after the file's rounds and
// asking the engine for the present handicap as the main menu does.
#include <cstring>

#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"
#include "test_support.h"

namespace {

struct course_tees {
    const char* name;
    int yardage, rating, slope;
};
const course_tees courses[] = {
    {"PINE VALLEY", 6500, 712, 125}, {"OAK HILL", 6100, 0, 131}, {"HERON LAKE", 6700, 727, 141},
    {"SANDY HILLS", 5870, 675, 98},  {"OAK HILL", 6100, 0, 119}, {"RIVERBEND", 0, 706, 108},
};

class next_course_test : public program_test {
protected:
    // A golfer file of `count` rounds on the courses above, none of them on
    // slope 113, with scores from a fixed sequence.
    void make_golfer(int count, unsigned seed)
    {
        for (int i = 0; i < count; ++i) {
            seed = seed * 1103515245u + 12345u;
            const course_tees& tees = courses[(seed >> 8) % 6];
            const int score = 72 + static_cast<int>((seed >> 16) % 30);
            add_round(pack_date(2020, 1 + i % 12, 1 + i % 28), score, tees.rating, tees.slope,
                      tees.yardage, tees.name, i % 9 == 0 ? 'T' : ' ');
        }
    }

    // The present index and handicap once this round is entered after all
    // rounds on file.
    handicap_results after_entering(const round_record& course, int score)
    {
        round_record round = course;
        round.adjusted_score = static_cast<uint8_t>(score);
        round.tournament = ' ';
        program.round_array[static_cast<size_t>(program.round_count)] = round;
        ++program.round_count;
        const handicap_results results = compute_handicap(present_window(program.rounds_on_file()));
        --program.round_count;
        return results;
    }
};

// Checks one column: `lower` is the highest score that gives a value below
// `present` (0: none does), `raise` the lowest above it (0: none does).
template <typename value_at>
void expect_thresholds(int present, uint8_t lower, uint8_t raise, value_at value)
{
    if (lower == 0) {
        EXPECT_GE(value(50), present);
    } else {
        EXPECT_LT(value(lower), present);
        if (lower < 198) {
            EXPECT_GE(value(lower + 1), present);
        }
    }
    if (raise == 0) {
        EXPECT_LE(value(198), present);
    } else {
        EXPECT_GT(value(raise), present);
        if (raise > 50) {
            EXPECT_LE(value(raise - 1), present);
        }
    }
}

TEST_F(next_course_test, every_score_is_a_threshold_of_the_engine)
{
    int raising_rows = 0;
    for (const int count : {5, 6, 19, 20, 21, 60}) {
        for (const unsigned seed : {1u, 7u, 42u}) {
            SetUp();
            make_golfer(count, seed);
            const analyses::next_course_effect effect =
                analyses::next_course_rows(program.rounds_on_file());
            const handicap_results present =
                compute_handicap(present_window(program.rounds_on_file()));
            ASSERT_EQ(effect.index, present.index);
            ASSERT_EQ(effect.ns_handicap, present.ns_handicap);
            for (const analyses::next_course_row& row : effect.rows) {
                SCOPED_TRACE(testing::Message()
                             << count << " rounds, seed " << seed << ", round " << row.round);
                const round_record course = program.round_array[static_cast<size_t>(row.round)];
                expect_thresholds(effect.index, row.lower_index, row.raise_index,
                                  [&](int score) { return after_entering(course, score).index; });
                expect_thresholds(
                    effect.ns_handicap, row.lower_handicap, row.raise_handicap,
                    [&](int score) { return after_entering(course, score).ns_handicap; });
                raising_rows += row.raise_index != 0;
                if (count == 5) {
                    EXPECT_EQ(row.raise_index, 0);
                    EXPECT_EQ(row.raise_handicap, 0);
                }
            }
        }
    }
    EXPECT_GT(raising_rows, 0);   // the files also hold windows that a bad round raises
}

TEST_F(next_course_test, one_row_per_course_yardage_rating_and_slope)
{
    for (int i = 0; i < 5; ++i)
        add_round(pack_date(2026, 3, 1 + i), 85 + i, 712, 125, 6500, "PINE VALLEY");
    EXPECT_EQ(analyses::next_course_rows(program.rounds_on_file()).rows.size(), 1u);
    add_round(pack_date(2026, 3, 9), 88, 712, 131, 6500, "PINE VALLEY");
    const analyses::next_course_effect effect =
        analyses::next_course_rows(program.rounds_on_file());
    ASSERT_EQ(effect.rows.size(), 2u);
    EXPECT_EQ(effect.rows[0].round, 0);   // the first round of each combination
    EXPECT_EQ(effect.rows[1].round, 5);
}

TEST_F(next_course_test, screen_shows_the_heading_values_and_cant)
{
    // Differentials 10.0, 11.0, 12.0 and 13.0 on a slope-113 course rated
    // 72.0, and 15.8 on a man's 6000 yards without rating (68.2): index 9.6,
    // handicap 10. A sixth round still counts one differential, so no bad
    // round raises either; 78 on ASH (9.8) lowers both.
    for (int i = 0; i < 4; ++i)
        add_round(pack_date(2026, 3, 1 + i), 82 + i, 720, 113, 6500, "ELM");
    add_round(pack_date(2026, 3, 9), 84, 0, 0, 6000, "ASH");
    keys.push_key(key::f10);
    EXPECT_EQ(analyses::effect_of_next_course(), key::main_menu);
    EXPECT_EQ(row_text(2, 25, 52), "EFFECT OF NEXT COURSE PLAYED");
    EXPECT_EQ(row_text(5),
              "NEXT COURSE PLAYED      YARD  RATE  SLP  DICAP    TO  9.5  TO  9.7  TO  9  TO 11");
    EXPECT_EQ(row_text(6),
              "ASH                     6000  68.2y        10        78    Can't       78  Can't");
    EXPECT_EQ(row_text(7, 1, 23), "ELM                    ");
    EXPECT_EQ(row_text(8), std::string(80, ' '));
    EXPECT_EQ(attr_at(1, 6), 0x70);
    EXPECT_EQ(attr_at(80, 8), 0x30);
    EXPECT_EQ(attr_at(1, 5), 0x1f);
}

}   // namespace
