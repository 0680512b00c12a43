// The round editor through key scripts: the screen on entry, leaving a row
// with its checks, the removal of a blank row, the date order check, and the
// commands that add, insert and delete rounds and put dates into a row.
#include <cstring>

#include "editor_fixture.h"

namespace {

// The 56 columns of a row without a round: the slashes of the date at columns 3 and 6 and the
// point of the rating at column 49. A blank round and a row below the end of the list look alike,
// so tests that must tell them apart also look at round_count or the cursor.
const char blank_list_row[] = "  /  /                                          .       ";
const char delete_warning[] =
    "Warning!  Round will be deleted!  Key another ALT-F3 to delete, Esc to forget.";

TEST_F(editor_test, an_empty_file_opens_with_one_blank_row)
{
    // False means that the key script ran out while the editor still waited for a key; true means
    // that the editor returned. With no keys pressed, what is checked here is the screen as first
    // drawn.
    EXPECT_FALSE(run_editor());
    // The blank round is really in the array, so that the cursor has a row to stand on; it has to
    // go again when it is left untouched.
    EXPECT_EQ(program.round_count, 1);
    EXPECT_EQ(row_text(4, 1, 56), blank_list_row);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 4);
}

TEST_F(editor_test, f10_removes_the_untouched_blank_row_and_returns)
{
    press(key::f10);
    // Called directly and not through run_editor, since the key that the editor hands back to its
    // caller is what matters here.
    EXPECT_EQ(editor::round_editor(program.rounds_on_file_to_change()), key::main_menu);
    EXPECT_EQ(program.round_count, 0);
    // No beep and no message show that the blank row was removed before the "Date must be present"
    // check could refuse it.
    EXPECT_EQ(keys.beeps, 0);
    EXPECT_EQ(message(), "");
}

TEST_F(editor_test, the_screen_shows_frame_rounds_and_colours)
{
    add_round(pack_date(1991, 3, 21), 88, 715, 125, 6500, "PINE VALLEY", 'T', 90);
    // Rating and slope of 0 and no raw score: figures that are missing must show as blanks, not as
    // zeros.
    add_round(pack_date(2005, 5, 2), 92, 0, 0, 6200, "OAK HILL");
    EXPECT_FALSE(run_editor());

    EXPECT_EQ(row_text(2, 33, 45), "ROUND EDITING");
    EXPECT_EQ(row_text(3, 1, 56), "DATE     COURSE NAME             YARD RAW ADJ RATE SLP T");
    EXPECT_EQ(row_text(4, 1, 56),
              std::string("03/21/91 ") + "PINE VALLEY            " + " 6500  90  88 71.5 125 T");
    // By column: yardage to 37, raw score blank to 41, adjusted score to 45, the bare point of the
    // rating at 49, then slope and T blank.
    EXPECT_EQ(row_text(5, 1, 56), std::string("05/02/05 ") + "OAK HILL               " + " 6200" +
                                      "    " + "  92" + "   . " + "    " + "  ");
    EXPECT_EQ(row_text(6, 1, 56), blank_list_row);
    EXPECT_EQ(row_text(24, 1, 56), blank_list_row);
    EXPECT_EQ(row_text(5, 58, 77), "ALT-F1=Add New Round");
    EXPECT_EQ(row_text(17, 58, 80), "ALT-F7=Yesterday's Date");
    EXPECT_EQ(row_text(23, 58, 77), "F10=Exit this screen");

    EXPECT_EQ(attr_at(1, 3), 0x1c);
    EXPECT_EQ(attr_at(80, 3), 0x1c);
    // Columns inside the fields, both ends of most of them included, so a field drawn one column
    // too narrow or shifted fails here.
    for (int col : {1, 3, 8, 10, 32, 34, 39, 45, 47, 49, 50, 52, 54, 56})
        EXPECT_EQ(attr_at(col, 4), 0x70) << "column " << col;
    // The gaps between the fields, taken on the last row to show that the colours run down past
    // the end of the list.
    for (int col : {9, 33, 38, 42, 46, 51, 55})
        EXPECT_EQ(attr_at(col, 24), 0x1f) << "column " << col;
    EXPECT_EQ(attr_at(57, 4), 0x24);
    EXPECT_EQ(attr_at(80, 24), 0x24);
    EXPECT_EQ(attr_at(1, 25), 0x4f);
    EXPECT_EQ(attr_at(80, 25), 0x4f);

    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_FALSE(editing.insert_mode);
    EXPECT_EQ(screen.shape, cursor_shape::underline);
}

TEST_F(editor_test, a_long_list_opens_on_its_last_page)
{
    add_rounds(30);
    EXPECT_FALSE(run_editor());
    // Rows 4 to 24 hold 21 rounds, so the last page of 30 starts at round 30 - 21 = 9. A round
    // stands on row 4 + its index - list_top: round 29 on 4 + 29 - 9 = 24.
    EXPECT_EQ(editor::state.list_top, 9);
    EXPECT_EQ(course_on(4), "COURSE 9");
    EXPECT_EQ(course_on(24), "COURSE 29");
    EXPECT_EQ(cursor_row(), 24);
}

// Rows typed into the blank row of an empty file and left with Enter, then
// F10: each check names its field, and the row cannot be left.
struct row_check_case {
    const char* keys;
    const char* message;
    // The column where the cursor must land: the start of the field that the message is about.
    int col;
};
// GoogleTest prints a parameter through this operator; without it a failing case would be listed
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const row_check_case& c)
{
    return out << c.message;
}

// WithParamInterface adds the parameter to a fixture that is already a GoogleTest test;
// TestWithParam would bring in that base a second time.
class row_check_test : public editor_test, public ::testing::WithParamInterface<row_check_case> {};

TEST_P(row_check_test, a_failed_check_keeps_the_row_and_its_text)
{
    const row_check_case& c = GetParam();
    type(c.keys);
    press(key::enter);
    // F10 after the refused Enter shows that the row is checked again and that F10 cannot get
    // round the check either.
    press(key::f10);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), c.message);
    // One beep for Enter and one for F10.
    EXPECT_EQ(keys.beeps, 2);
    EXPECT_EQ(cursor_col(), c.col);
    EXPECT_EQ(cursor_row(), 4);
    EXPECT_EQ(program.round_count, 1);
    // The typed text reaches the round only after the checks pass, so the round in the array is
    // still blank.
    EXPECT_EQ(round_at(0).date, 0);
    EXPECT_EQ(round_at(0).adjusted_score, 0);
    // The flag must outlive the failed check: were it cleared, the next key that leaves the row
    // would let the bad text go unchecked.
    EXPECT_TRUE(editor::state.row_changed);
}

// Month, day and year are separate Tab stops, so three Tabs lead from column 1 to the course. A
// field typed full moves the cursor on by itself: in "032191\t6500 80 90" the date ends on the
// course, the Tab goes to the yardage, 6500 fills it, " 80" becomes the raw score and " 90" the
// adjusted score, which is then the greater one.
INSTANTIATE_TEST_SUITE_P(
    editor, row_check_test,
    ::testing::Values(
        row_check_case{"\t\t\tX", "Date must be present", 1},
        row_check_case{"032191\t6500", "Adjusted score must be present", 43},
        row_check_case{"032191\t6500 80 90", "Adjusted score greater than Raw Score", 43},
        row_check_case{"032191\t\t\t 90", "Must have either Yardage or Rating or both", 34}));

TEST_F(editor_test, the_text_typed_stays_on_screen_after_a_failed_check)
{
    type("032191PINE\t6500");
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(4, 1, 8), "03/21/91");
    EXPECT_EQ(course_on(4), "PINE");
    EXPECT_EQ(row_text(4, 34, 37), "6500");
}

TEST_F(editor_test, a_row_corrected_after_a_failed_check_is_stored)
{
    type("032191\t6500");
    press(key::enter);
    // No Tab is needed: the failed check has put the cursor on the adjusted score, and the leading
    // blank fills its three columns.
    type(" 88");
    press(key::f10);
    EXPECT_TRUE(run_editor());
    EXPECT_EQ(program.round_count, 1);
    EXPECT_EQ(round_at(0).date, pack_date(1991, 3, 21));
    EXPECT_EQ(round_at(0).yardage, 6500);
    EXPECT_EQ(round_at(0).adjusted_score, 88);
    // A yardage alone is enough, so the rating may stay 0.
    EXPECT_EQ(round_at(0).rating, 0);
    EXPECT_EQ(round_at(0).tournament, ' ');
    EXPECT_TRUE(program.golfer_modified);
    // Storing the row clears row_changed and sets golfer_modified, the flag that the date order
    // check waits for.
    EXPECT_FALSE(editor::state.row_changed);
}

TEST_F(editor_test, a_failed_check_leaves_the_stored_round_as_it_was)
{
    add_round(pack_date(1991, 3, 21), 88, 715, 125, 6500, "PINE VALLEY");
    // Three Tabs to the course, three more past yardage and raw score to the adjusted score.
    type("\t\t\tOAK\t\t\t   ");   // the adjusted score blanked
    // There is no round above the first one, yet Up still has the row checked.
    press(key::up);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Adjusted score must be present");
    EXPECT_EQ(std::string(round_at(0).course, 11), "PINE VALLEY");
    EXPECT_EQ(round_at(0).adjusted_score, 88);
    // OAK typed over PINE VALLEY replaces three letters, as insert mode is off. The screen keeps
    // the typed text while the round keeps its own.
    EXPECT_EQ(course_on(4), "OAKE VALLEY");
}

// Two rounds and F10 with `golfer_modified` set: whether the pair is in order.
struct order_case {
    // Packed dates, compared as unsigned numbers; 0 stands for a round without a date.
    uint16_t first, second;
    bool in_order;
};
std::ostream& operator<<(std::ostream& out, const order_case& c)
{
    return out << date_text(c.first) << " then " << date_text(c.second);
}

class date_order_pair_test : public editor_test,
                             public ::testing::WithParamInterface<order_case> {};

TEST_P(date_order_pair_test, f10_runs_the_check_on_the_pair)
{
    add_round(GetParam().first, 85, 700);
    add_round(GetParam().second, 85, 700);
    // Set by hand, as no row is edited here and the check does not run without it.
    program.golfer_modified = true;
    press(key::f10);
    EXPECT_EQ(run_editor(), GetParam().in_order);
    EXPECT_EQ(message(), GetParam().in_order ? "" : "Date Out Of Order");
}

// Equal dates are in order, and a missing date does not count as earlier than the one before it.
// In a signed comparison 2050 would be negative, and the last two cases would come out the wrong
// way round.
INSTANTIATE_TEST_SUITE_P(
    editor, date_order_pair_test,
    ::testing::Values(order_case{pack_date(1991, 3, 21), pack_date(1991, 3, 21), true},
                      order_case{pack_date(1991, 3, 22), pack_date(1991, 3, 21), false},
                      order_case{pack_date(1991, 3, 22), 0, true},
                      // 2050 has the sign bit of the packed date set
                      order_case{pack_date(2026, 12, 1), pack_date(2050, 1, 1), true},
                      order_case{pack_date(2050, 1, 1), pack_date(2026, 12, 1), false}));

// The same kind of pair that is refused once golfer_modified is set: rounds already out of order
// on file do not keep the user from leaving.
TEST_F(editor_test, the_date_order_check_waits_for_a_change_of_the_golfer)
{
    add_round(pack_date(1991, 3, 22), 85, 700);
    add_round(pack_date(1991, 3, 21), 85, 700);
    press(key::f10);
    EXPECT_TRUE(run_editor());
}

TEST_F(editor_test, out_of_order_inside_the_page_lands_on_the_later_round_of_the_pair)
{
    add_rounds(5);
    // Round 2 is now later than round 3. The pair of rounds 1 and 2 is still in order, so the
    // check stops at round 3, on row 4 + 3 = 7.
    program.round_array[2].date = pack_date(1995, 1, 1);
    program.golfer_modified = true;
    press(key::pgup);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Date Out Of Order");
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 7);   // round 3
    EXPECT_EQ(editor::state.list_top, 0);
}

TEST_F(editor_test, enter_does_not_run_the_date_order_check)
{
    add_rounds(5);
    program.round_array[2].date = pack_date(1995, 1, 1);
    program.golfer_modified = true;
    press(key::enter);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(keys.beeps, 0);
    // Five rounds end on row 8, where the editor opens, and Enter stays there.
    EXPECT_EQ(cursor_row(), 8);
}

TEST_F(editor_test, out_of_order_across_the_top_edge_scrolls_up_one_round)
{
    add_rounds(30);
    // The page opens on rounds 9 to 29, so the check has to compare its first round with round 8
    // above it.
    program.round_array[8].date = pack_date(1995, 1, 1);   // above the page
    program.golfer_modified = true;
    press(key::f10);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Date Out Of Order");
    // Scrolled by one round so that both of the pair can be seen: round 8 on row 4, and the cursor
    // on round 9 on row 5.
    EXPECT_EQ(editor::state.list_top, 8);
    EXPECT_EQ(course_on(4), "COURSE 8");
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 5);
}

// The first row is changed (to the same text) and left with Enter, which
// sets golfer_modified but runs no date order check; PgDn then does.
TEST_F(editor_test, out_of_order_across_the_bottom_edge_scrolls_down_one_round)
{
    add_rounds(30);
    // After Home the page holds rounds 0 to 20, so the later neighbour, round 21, is just below
    // it.
    program.round_array[20].date = pack_date(1995, 1, 1);   // on row 24 of the first page
    press(key::home);
    type("0");
    press(key::enter);
    press(key::pgdn);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), "Date Out Of Order");
    EXPECT_EQ(editor::state.list_top, 1);
    EXPECT_EQ(course_on(23), "COURSE 20");
    EXPECT_EQ(cursor_col(), 1);
    // Unlike at the top edge, the cursor stands on the first of the pair: round 20 on row 4 + 20 -
    // 1 = 23, with round 21 below it on row 24.
    EXPECT_EQ(cursor_row(), 23);
}

TEST_F(editor_test, alt_f1_adds_a_blank_round_at_the_end)
{
    add_rounds(30);
    press(key::home);
    press(key::alt_f1);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 31);
    // The list jumps from its first page to its last: 31 - 21 = 10.
    EXPECT_EQ(editor::state.list_top, 10);
    EXPECT_EQ(row_text(24, 1, 56), blank_list_row);
    EXPECT_EQ(course_on(23), "COURSE 29");
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 24);
    // A new row counts as changed before anything is typed, so it cannot be left without being
    // looked at.
    EXPECT_TRUE(editor::state.row_changed);
}

TEST_F(editor_test, alt_f2_on_row_4_puts_the_blank_round_there)
{
    add_rounds(30);
    press(key::home);
    press(key::alt_f2);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 31);
    // On the top row there is nothing above to scroll away, so the rounds from the cursor on move
    // down instead.
    EXPECT_EQ(editor::state.list_top, 0);
    EXPECT_EQ(row_text(4, 1, 56), blank_list_row);
    EXPECT_EQ(course_on(5), "COURSE 0");
    EXPECT_EQ(std::string(round_at(1).course, 8), "COURSE 0");
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(cursor_row(), 4);
}

TEST_F(editor_test, alt_f2_lower_on_a_long_list_scrolls_the_rounds_above_up)
{
    add_rounds(30);
    press(key::up, 3);   // row 21, round 26
    press(key::alt_f2);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 31);
    EXPECT_EQ(editor::state.list_top, 10);
    EXPECT_EQ(course_on(4), "COURSE 10");
    EXPECT_EQ(course_on(19), "COURSE 25");
    // The blank round takes index 26 and stands on row 4 + 26 - 10 = 20. COURSE 26, now round 27,
    // keeps row 21.
    EXPECT_EQ(row_text(20, 1, 56), blank_list_row);
    EXPECT_EQ(course_on(21), "COURSE 26");
    EXPECT_EQ(cursor_row(), 20);
}

TEST_F(editor_test, an_inserted_round_left_untouched_goes_again)
{
    add_rounds(30);
    press(key::up, 3);
    press(key::alt_f2);
    press(key::down);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 30);
    EXPECT_EQ(std::string(round_at(26).course, 9), "COURSE 26");
    // Looked up through the cursor's row: what counts is that the cursor is on a real round after
    // the removal, not where the page has scrolled to.
    EXPECT_EQ(course_on(cursor_row()), "COURSE 26");
}

// Leaving the new blank round removes it before the insertion; the cursor
// must still stand on the inserted round, so that it cannot stay behind
// blank and unchecked.
TEST_F(editor_test, alt_f2_on_a_new_blank_round_keeps_the_cursor_on_the_blank_round)
{
    add_rounds(30);
    press(key::alt_f1);
    press(key::alt_f2);
    EXPECT_FALSE(run_editor());
    // Not 32: the first blank round went before the second was put in.
    EXPECT_EQ(program.round_count, 31);
    EXPECT_EQ(row_text(cursor_row(), 1, 56), blank_list_row);
    EXPECT_EQ(cursor_row(), 24);
}

TEST_F(editor_test, no_blank_round_stays_behind_after_alt_f2_on_a_new_blank_round)
{
    add_rounds(30);
    press(key::alt_f1);
    press(key::alt_f2);
    press(key::up);
    press(key::f10);
    EXPECT_TRUE(run_editor());
    EXPECT_EQ(program.round_count, 30);
    // The count alone would not notice a blank round that stayed while a real one was lost.
    for (int i = 0; i < program.round_count; ++i)
        EXPECT_NE(round_at(i).date, 0) << "round " << i;
}

TEST_F(editor_test, alt_f2_on_a_short_list_moves_the_rounds_below_down)
{
    add_rounds(3);
    press(key::up);   // row 5, round 1
    press(key::alt_f2);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 4);
    EXPECT_EQ(course_on(4), "COURSE 0");
    EXPECT_EQ(row_text(5, 1, 56), blank_list_row);
    EXPECT_EQ(course_on(6), "COURSE 1");
    EXPECT_EQ(course_on(7), "COURSE 2");
    EXPECT_EQ(cursor_row(), 5);
}

TEST_F(editor_test, alt_f3_warns_again_on_any_other_key)
{
    add_rounds(3);
    press(key::alt_f3);
    type("X");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(message(), delete_warning);
    // One beep for the first warning and one for X, which repeats the warning and is not typed
    // into the row.
    EXPECT_EQ(keys.beeps, 2);
    EXPECT_EQ(program.round_count, 3);
}

TEST_F(editor_test, alt_f3_then_esc_keeps_the_round_and_a_second_alt_f3_deletes_it)
{
    add_rounds(3);
    press(key::up);   // round 1
    press(key::alt_f3);
    type("X");
    press(key::esc);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 3);
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(program.golfer_modified);

    // The editor is entered anew and opens on the last round, so Up is needed again to reach round
    // 1.
    press(key::up);
    type("X");   // unchecked, and gone with the round
    press(key::alt_f3);
    press(key::alt_f3);
    EXPECT_FALSE(run_editor());
    EXPECT_FALSE(editor::state.row_changed);
    EXPECT_EQ(program.round_count, 2);
    EXPECT_EQ(std::string(round_at(1).course, 8), "COURSE 2");
    EXPECT_EQ(course_on(5), "COURSE 2");
    EXPECT_EQ(row_text(6, 1, 56), blank_list_row);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(program.golfer_modified);
    // Beeps add up over both runs: the warning, X, and the second run's warning. The ALT-F3 that
    // confirms does not beep.
    EXPECT_EQ(keys.beeps, 3);
}

// The deleted round's unchecked text must not be checked against the blank
// round that an empty list gets next.
TEST_F(editor_test, deleting_the_only_round_with_unchecked_changes_checks_nothing)
{
    add_rounds(1);
    type("X");   // an illegal date, never checked
    press(key::alt_f3);
    press(key::alt_f3);
    press(key::f10);
    EXPECT_TRUE(run_editor());
    // F10 has removed the blank round that the emptied list was given, and the one beep is that of
    // the delete warning.
    EXPECT_EQ(program.round_count, 0);
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(message(), "");
}

TEST_F(editor_test, alt_f7_and_alt_f8_put_yesterday_and_today_into_the_row)
{
    add_rounds(1);
    press(key::alt_f1);
    press(key::alt_f7);
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(row_text(5, 1, 8), "12/21/26");
    EXPECT_EQ(cursor_col(), 10);
    EXPECT_EQ(cursor_row(), 5);
    // The date is only in the row's text until the row is left and passes its checks.
    EXPECT_EQ(round_at(1).date, 0);

    press(key::alt_f8);   // on the blank round, which the editor opens on
    // The cursor is on the course after the date. The first Tab leads to the yardage, which 6400
    // fills, and the second skips the raw score.
    type("\t6400\t 88");
    press(key::f10);
    EXPECT_TRUE(run_editor());
    EXPECT_EQ(program.round_count, 2);
    EXPECT_EQ(round_at(1).date, pack_date(2026, 12, 22));
    EXPECT_EQ(round_at(1).yardage, 6400);
    EXPECT_EQ(round_at(1).adjusted_score, 88);
}

TEST_F(editor_test, a_full_round_array_refuses_alt_f1_with_a_message)
{
    add_rounds(program.max_rounds);
    press(key::alt_f1);
    EXPECT_FALSE(run_editor());   // waiting for the key that the message asks for
    EXPECT_EQ(message(),
              "No more rounds can be added: TARVIK keeps at most 1985 rounds.  Strike a key.");
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(program.round_count, 1985);
}

TEST_F(editor_test, a_full_round_array_refuses_alt_f1_and_alt_f2_and_changes_nothing)
{
    add_rounds(program.max_rounds);
    press(key::alt_f1);
    // X and the later Y answer the "Strike a key" message and are used up by it. Up in between
    // must still work as a command.
    type("X");
    press(key::up);
    press(key::alt_f2);
    type("Y");
    EXPECT_FALSE(run_editor());
    EXPECT_EQ(program.round_count, 1985);
    EXPECT_EQ(keys.beeps, 2);
    EXPECT_EQ(message(), "");
    // The last page starts at 1985 - 21 = 1964, so round 1983, where ALT-F2 was refused, is on row
    // 23.
    EXPECT_EQ(course_on(23), "COURSE 1983");
    EXPECT_EQ(course_on(24), "COURSE 1984");
    EXPECT_EQ(row_text(23, 1, 8), "08/09/96");   // the struck keys were not typed
    EXPECT_EQ(std::string(round_at(1983).course, 11), "COURSE 1983");
    EXPECT_FALSE(program.golfer_modified);
    EXPECT_FALSE(editor::state.row_changed);
}

}   // namespace
