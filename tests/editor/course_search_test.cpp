// The course search through key scripts: the prompt on the message line
// with its keys, Find Course and Find Next with where they land, Copy
// Course, the not-found messages and the search text kept for the run.
#include <cstring>

#include "editor_fixture.h"

namespace {

// 42 characters long, so it fills columns 1 to 42 of row 25; the input begins after one blank, at
// column 44.
const char prompt[] = "Key course name and Enter.  Esc to forget:";

class course_search_test : public editor_test {
protected:
    // The name is blanked over its full width first, so that a short one leaves no tail of the old
    // "COURSE 15" behind. No terminator is written, and `course` may hold at most
    // course_name_length characters, as the copy has no check of its own.
    void name_course(int index, const char* course)
    {
        round_record& round = program.round_array[static_cast<size_t>(index)];
        std::memset(round.course, ' ', course_name_length);
        std::memcpy(round.course, course, std::strlen(course));
    }
    // 30 rounds with the PINE courses at 3, 15 and 27.
    void add_pine_rounds()
    {
        // add_rounds dates the rounds in rising order, so a higher index is a newer round: a
        // search from the end meets 27, then 15, then 3.
        add_rounds(30);
        name_course(3, "PINE VALLEY");
        name_course(15, "PINEHURST");
        name_course(27, "PINE VALLEY");
    }
    // Puts the whole dialogue into the key script; its effect can be checked only after run_editor
    // has played it.
    void find_course(const std::string& text)
    {
        press(key::alt_f5);
        type(text);
        press(key::enter);
    }
    // The 23 cells of the input, as wide as a course name, with trailing blanks kept so that tests
    // see every cell.
    std::string prompt_input() const { return row_text(25, 44, 66); }
};

TEST_F(course_search_test, the_prompt_waits_on_the_message_line)
{
    add_rounds(3);
    press(key::alt_f5);
    type("PINE");
    // False is wanted here: the script ends while the prompt still waits, which leaves it on the
    // screen to be looked at.
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(25, 1, 42), prompt);
    EXPECT_EQ(prompt_input(), "PINE                   ");
    EXPECT_EQ(cursor_col(), 48);
    EXPECT_EQ(cursor_row(), 25);
    EXPECT_EQ(keys.beeps, 0);
}

TEST_F(course_search_test, del_and_the_last_cell_of_the_input)
{
    add_rounds(3);
    press(key::alt_f5);
    type("PIXNE");
    // From column 49, after the E, three steps left reach the X in column 46.
    press(key::left, 3);
    press(key::del);
    press(key::end);
    // End goes to the last cell, column 66, not to the end of the text. The cursor cannot move
    // past it, so Q overwrites Z.
    type("ZQ");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(prompt_input(), "PINE                  Q");
    EXPECT_EQ(cursor_col(), 66);
}

TEST_F(course_search_test, backspace_and_insert_in_the_input)
{
    add_rounds(3);
    press(key::alt_f5);
    press(key::backspace);   // at the first cell: nothing
    type("PINX");
    press(key::backspace);
    type("E");
    // With insert on, A pushes PINE one cell right; overtyping would have given AINE.
    press(key::ins);
    press(key::home);
    type("A");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(prompt_input(), "APINE                  ");
    EXPECT_EQ(cursor_col(), 45);
}

// Find Course lands on the newest PINE round (27) and each Find Next on the
// next older one, until there is none; the list then stays where it was.
struct landing_case {
    int find_next_count;
    // The first list line is row 4, so a round stands on row 4 + index - list_top: round 27 with
    // list_top 9 is on row 22.
    int list_top, row;
    const char* message;
    int beeps;
};
// Lets GoogleTest name the failing case in words instead of printing the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const landing_case& c)
{
    return out << c.find_next_count << " times Find Next";
}

class course_landing_test : public course_search_test,
                            public ::testing::WithParamInterface<landing_case> {};

TEST_P(course_landing_test, find_course_then_find_next)
{
    add_pine_rounds();
    find_course("PINE");
    // A count of 0 adds no key, which leaves Find Course alone to be checked.
    press(key::alt_f6, GetParam().find_next_count);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(editor::state.list_top, GetParam().list_top);
    EXPECT_EQ(cursor_col(), 10);
    EXPECT_EQ(cursor_row(), GetParam().row);
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_EQ(keys.beeps, GetParam().beeps);
}

// The list shows 21 rounds, on rows 4 to 24, so the last page of 30 starts at round 9. Round 3
// lies above that page and becomes its new top, while 27 and 15 need no scrolling. Each failed
// Find Next beeps once more.
INSTANTIATE_TEST_SUITE_P(
    editor, course_landing_test,
    ::testing::Values(landing_case{0, 9, 22, "", 0},   // round 27 on the last page
                      landing_case{1, 9, 10, "", 0},   // round 15, also on the last page
                      landing_case{2, 3, 4, "", 0},    // round 3 shown first
                      landing_case{3, 3, 4, "There is no next course on file matching PINE.", 1},
                      // no wrapping round to the newest PINE
                      landing_case{4, 3, 4, "There is no next course on file matching PINE.", 2}));

TEST_F(course_search_test, find_course_on_a_short_list_lands_on_the_rounds_row)
{
    add_rounds(5);
    name_course(1, "OAK HILL");
    find_course("OAK");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(editor::state.list_top, 0);
    EXPECT_EQ(cursor_col(), 10);
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(std::string(editor::state.search_text), "OAK");
}

TEST_F(course_search_test, no_course_matching_leaves_the_list_and_cursor)
{
    add_pine_rounds();
    // Moves the cursor off its starting row 24, so that row 23 afterwards proves it was left alone
    // and not put back on the newest round.
    press(key::up);
    find_course("PINEX");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "No course on file matching PINEX");
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(editor::state.list_top, 9);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 23);
}

TEST_F(course_search_test, the_match_is_a_prefix_with_its_case)
{
    add_pine_rounds();
    // Round 20 is newer than 15 but its name is shorter than the search text, and round 27 differs
    // at the fifth letter; neither may stop the search.
    name_course(20, "PINE");
    find_course("PINEH");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(cursor_row(), 10);   // round 15, PINEHURST
    EXPECT_EQ(message(), "");
}

TEST_F(course_search_test, esc_keeps_the_search_text_for_find_next)
{
    add_pine_rounds();
    // Stands for an earlier search; OAK, typed and then dropped with Esc, must not replace it.
    std::strcpy(editor::state.search_text, "PINE");
    press(key::alt_f5);
    type("OAK");
    press(key::esc);
    press(key::alt_f6);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(std::string(editor::state.search_text), "PINE");
    EXPECT_EQ(cursor_row(), 22);   // round 27, the one above the cursor's round 29
    EXPECT_EQ(message(), "");
}

TEST_F(course_search_test, esc_at_the_prompt_clears_the_message_line)
{
    add_rounds(3);
    press(key::alt_f5);
    type("OAK");
    press(key::esc);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 6);
    // -1 means that no round was found.
    EXPECT_EQ(editor::state.found_round, -1);
}

TEST_F(course_search_test, find_next_without_a_search_text_does_nothing)
{
    add_pine_rounds();
    find_course("NONE");
    press(key::alt_f6);   // the search text is now NONE: it reports no next course
    EXPECT_FALSE(run_editor());
    // One beep for the failed Find Course and one for the failed Find Next; the count runs on over
    // both editor runs, so an unchanged 2 below means that the last key made no sound.
    EXPECT_EQ(keys.beeps, 2);

    editor::state.search_text[0] = '\0';
    press(key::alt_f6);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(keys.beeps, 2);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(cursor_row(), 24);
    EXPECT_EQ(editor::state.list_top, 9);
}

// The new blank round goes when the key leaves it; the search still starts
// from the round above it, the newest.
TEST_F(course_search_test, find_next_from_a_new_blank_round_starts_at_the_newest_round)
{
    add_pine_rounds();
    // The newest round must match itself: a search starting below it would land on round 27, row
    // 22, instead of row 24.
    name_course(29, "PINE CREEK");
    std::strcpy(editor::state.search_text, "PINE");
    press(key::alt_f1);
    press(key::alt_f6);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 30);
    EXPECT_EQ(course_on(cursor_row()), "PINE CREEK");
    EXPECT_EQ(cursor_row(), 24);
}

TEST_F(course_search_test, find_next_from_the_first_round_finds_nothing)
{
    add_pine_rounds();
    // The cursor's own round matches too, but Find Next looks only at older rounds, and round 0
    // has none.
    name_course(0, "PINE CREEK");
    std::strcpy(editor::state.search_text, "PINE");
    press(key::home);
    press(key::alt_f6);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "There is no next course on file matching PINE.");
    EXPECT_EQ(cursor_row(), 4);
    EXPECT_EQ(cursor_col(), 1);
}

TEST_F(course_search_test, an_empty_input_finds_a_round_without_a_course_name)
{
    add_rounds(5);
    name_course(2, "");
    find_course("");
    EXPECT_FALSE(run_editor());
    // An empty input is stored as one blank, which is the first character of a blank name. A truly
    // empty text would make Find Next do nothing.
    EXPECT_EQ(std::string(editor::state.search_text), " ");
    EXPECT_EQ(cursor_row(), 6);
    EXPECT_EQ(message(), "");
}

TEST_F(course_search_test, copy_course_fills_the_row_and_not_the_round)
{
    add_round(pack_date(1991, 3, 21), 88, 715, 125, 6500, "PINE VALLEY", ' ', 90);
    add_round(pack_date(1992, 5, 2), 92, 0, 0, 6200, "OAK HILL");
    press(key::alt_f1);
    press(key::alt_f4);
    type("PINE");
    press(key::enter);
    EXPECT_FALSE(run_editor());
    // Only name, yardage, rating and slope are copied; the date and both scores of the old round
    // stay out of the new row.
    EXPECT_EQ(row_text(6, 1, 56), std::string("  /  / ") + "  PINE VALLEY            " + " 6500" +
                                      "    " + "    " + " 71.5" + " 125" + "  ");
    // Column 39 is the first cell of the score, the next thing to key.
    EXPECT_EQ(cursor_col(), 39);
    EXPECT_EQ(cursor_row(), 6);
    // The copy lives only in the edited row so far: the screen shows 6500 while the round still
    // has 0, and row_changed marks the difference.
    EXPECT_EQ(round_at(2).yardage, 0);
    EXPECT_TRUE(editor::state.row_changed);
}

TEST_F(course_search_test, a_copied_course_reaches_the_round_when_the_row_is_left)
{
    add_round(pack_date(1991, 3, 21), 88, 715, 125, 6500, "PINE VALLEY", ' ', 90);
    add_round(pack_date(1992, 5, 2), 92, 0, 0, 6200, "OAK HILL");
    press(key::alt_f1);
    press(key::alt_f4);
    type("PINE");
    press(key::enter);
    // Six keys fill two fields of three cells, " 92" for the raw and " 90" for the adjusted score,
    // with no key between them to change field.
    type(" 92 90");
    press(key::alt_f8);
    press(key::f10);
    // True, as F10 ends the editor, and the row has been stored in the round by then.
    EXPECT_TRUE(run_editor());
    const round_record& round = round_at(2);
    EXPECT_EQ(round.date, pack_date(2026, 12, 22));
    EXPECT_EQ(std::string(round.course, course_name_length), "PINE VALLEY            ");
    EXPECT_EQ(round.yardage, 6500);
    EXPECT_EQ(round.raw_score, 92);
    EXPECT_EQ(round.adjusted_score, 90);
    EXPECT_EQ(round.rating, 715);
    EXPECT_EQ(round.slope, 125);
}

}   // namespace
