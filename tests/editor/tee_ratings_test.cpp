// ALT-F9 (Tee Ratings) through key scripts: one tee of the golfer's gender
// fills the row at once and reaches the round when the row is left; several
// give a pick list; none, or a yardage the rounds do not take, say so; the
// legend names the key; a hang-up with the pick list open keeps the row.
#include <csignal>
#include <cstring>
#include <string>

#include "editor_fixture.h"
#include "platform/signals.h"

namespace {

class tee_ratings_test : public editor_test {
protected:
    // A tee of the published ratings with a yardage of its own.
    void add_tee(const char* course, const char* name, char gender, int rating, int slope,
                 int yardage)
    {
        tee_record tee = tee_of(course, name, gender);
        tee.eighteen.rating = rating;
        tee.eighteen.slope = slope;
        tee.yardage = yardage;
        put_tee(program.tees, tee);
    }
    // Three rounds on file and a new row of 05/01/26 at PINE VALLEY, the
    // cursor after the course name.
    void new_row_at_pine_valley()
    {
        add_rounds(3);
        press(key::alt_f1);
        type("050126pine valley");
    }
    // The yardage, rating and slope of the cursor's new row (row 7) as shown.
    std::string figures() const { return row_text(7, 34, 37) + row_text(7, 47, 54); }
    // Characters of a row as the headless backend was last shown them.
    std::string shown_text(int row, int first, int last) const
    {
        std::string text;
        for (int col = first; col <= last; ++col)
            text += static_cast<char>(keys.shown[(row - 1) * 80 + col - 1].ch);
        return text;
    }
};

// The course matches after its trailing blanks, ASCII case aside; the
// women's tee and the other course are passed over. The row is marked
// changed: leaving it stores the figures.
TEST_F(tee_ratings_test, one_tee_of_the_golfers_gender_fills_the_row_at_once)
{
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "the row left" : "the row filled");
        SetUp();
        add_tee("Pine Valley", "BLUE", 'M', 711, 129, 6820);
        add_tee("PINE VALLEY", "RED", 'F', 730, 131, 5600);
        add_tee("PINE VALLEY EAST", "BLUE", 'M', 690, 120, 6100);
        new_row_at_pine_valley();
        press(key::alt_f9);
        if (!leave) {
            EXPECT_FALSE(run_editor());
            EXPECT_EQ(figures(), "682071.1 129");
            EXPECT_EQ(cursor_col(), 43);   // the adjusted score
            EXPECT_EQ(cursor_row(), 7);
            EXPECT_EQ(message(), "");
            EXPECT_EQ(keys.beeps, 0);
            continue;
        }
        type("98");
        press(key::f10);
        EXPECT_TRUE(run_editor());
        const round_record& round = round_at(3);
        EXPECT_EQ(round.yardage, 6820);
        EXPECT_EQ(round.rating, 711);
        EXPECT_EQ(round.slope, 129);
        EXPECT_EQ(round.adjusted_score, 98);
    }
}

// One line a tee, in the table's order, the first selected; Up and Down
// move the bar within the list, Enter takes the tee.
TEST_F(tee_ratings_test, several_tees_give_a_pick_list)
{
    add_tee("PINE VALLEY", "WHITE", 'M', 695, 124, 6300);
    add_tee("PINE VALLEY", "BLUE", 'M', 711, 129, 6820);
    add_tee("PINE VALLEY", "GOLD", 'M', 680, 118, 0);
    add_tee("PINE VALLEY", "RED", 'F', 730, 131, 5600);
    new_row_at_pine_valley();
    press(key::alt_f9);
    press(key::down, 3);   // the last line stops the bar
    press(key::up);
    // The frame shown while the list waited for the last key.
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(shown_text(6, 8, 54), "BLUE         M  par 72  71.1 / 129  6,820 yards");
    EXPECT_EQ(shown_text(7, 8, 54), "GOLD         M  par 72  68.0 / 118             ");
    EXPECT_EQ(shown_text(8, 8, 54), "WHITE        M  par 72  69.5 / 124  6,300 yards");
    EXPECT_EQ(shown_text(9, 6, 10), "\xc0\xc4\xc4\xc4\xc4");
    EXPECT_NE(keys.shown[5 * 80 + 7].attr, 0x70);
    EXPECT_EQ(keys.shown[6 * 80 + 7].attr, 0x70);   // GOLD, after Down, Down, Down, Up
    EXPECT_EQ(message(), "Choose the tee with Up and Down, then Enter.  Esc to forget.");

    SetUp();
    add_tee("PINE VALLEY", "BLUE", 'M', 711, 129, 6820);
    add_tee("PINE VALLEY", "GOLD", 'M', 680, 118, 0);
    new_row_at_pine_valley();
    press(key::alt_f9);
    press(key::down);
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(7, 1, 32), "05/01/26 PINE VALLEY            ");   // the row under the box
    EXPECT_EQ(figures(), "    68.0 118");                                // GOLD has no yardage
    EXPECT_EQ(cursor_col(), 43);
    EXPECT_EQ(message(), "");
}

TEST_F(tee_ratings_test, esc_on_the_pick_list_writes_nothing)
{
    add_tee("PINE VALLEY", "WHITE", 'M', 695, 124, 6300);
    add_tee("PINE VALLEY", "BLUE", 'M', 711, 129, 6820);
    new_row_at_pine_valley();
    press(key::alt_f9);
    press(key::esc);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(6, 1, 56), "01/03/90 COURSE 2                6400      85 70.0 120  ");
    EXPECT_EQ(row_text(7, 1, 32), "05/01/26 PINE VALLEY            ");
    EXPECT_EQ(figures(), "      .     ");
    EXPECT_EQ(cursor_col(), 21);   // after the course name typed
    EXPECT_EQ(message(), "");
}

TEST_F(tee_ratings_test, no_tee_of_the_course_for_the_golfers_gender)
{
    for (const char* path : {"", "/golf/clubs/JONES.TVC"}) {
        SetUp();
        program.tee_path = path;
        add_tee("PINE VALLEY", "RED", 'F', 730, 131, 5600);
        new_row_at_pine_valley();
        press(key::alt_f9);
        const int beeps = keys.beeps;
        EXPECT_FALSE(run_editor());
        EXPECT_EQ(message(), std::string("No tee of PINE VALLEY for M in ") +
                                 (path[0] ? "JONES.TVC" : "SMITH.TVC"));
        EXPECT_EQ(keys.beeps, beeps + 1);
        EXPECT_EQ(figures(), "      .     ");
    }
}
// The rating and slope are filled, the yardage left as the row had it.
TEST_F(tee_ratings_test, a_yardage_outside_3000_7000_is_not_filled)
{
    add_tee("PINE VALLEY", "TIGER", 'M', 758, 144, 7240);
    new_row_at_pine_valley();
    press(key::tab);
    type("6500");
    press(key::alt_f9);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Yardage 7,240 is outside 3000 - 7000: not filled");
    EXPECT_EQ(figures(), "650075.8 144");
    EXPECT_EQ(cursor_col(), 43);
}

TEST_F(tee_ratings_test, the_legend_names_the_key)
{
    add_rounds(1);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(21, 58, 75), "ALT-F9=Tee Ratings");
    EXPECT_EQ(attr_at(58, 21), attr_at(58, 19));
}

// The box stands over the row under edit; a hang-up puts the row back
// before it is read, so the new round is kept as typed.
TEST_F(tee_ratings_test, a_hang_up_on_the_pick_list_keeps_the_row_as_typed)
{
    add_tee("PINE VALLEY", "WHITE", 'M', 695, 124, 6300);
    add_tee("PINE VALLEY", "BLUE", 'M', 711, 129, 6820);
    new_row_at_pine_valley();
    press(key::tab);
    type("6500 90 88");
    press(key::alt_f9);
    keys.push_signal(SIGHUP);
    EXPECT_THROW(editor::round_editor(program.rounds_on_file_to_change()), run_interrupted);
    ASSERT_EQ(program.round_count, 4);
    EXPECT_EQ(std::string(round_at(3).course, 11), "PINE VALLEY");
    EXPECT_EQ(round_at(3).yardage, 6500);
    EXPECT_EQ(round_at(3).adjusted_score, 88);
}

}   // namespace
