// A hang-up while a row is under edit or after rows were left: the row gets
// every check that leaving it gives, the date order included. A new round
// that passes is kept, in its date's place when it was typed out of order; a
// new row that fails is dropped; a round on file whose edit fails, or moves
// its date out of order, stays as it was.
#include <csignal>
#include <string>

#include "editor_fixture.h"
#include "platform/signals.h"

namespace {

// The rounds from `first` on as "MM/DD/YY NAME" in array order, joined by ", ".
std::string rounds_listed(int first = 0)
{
    std::string text;
    for (int i = first; i < program.round_count; ++i) {
        const round_record& round = program.round_array[static_cast<size_t>(i)];
        std::string course(round.course, course_name_length);
        course.erase(course.find_last_not_of(' ') + 1);
        text += (i > first ? ", " : "") + mmddyy_text(round.date) + " " + course;
    }
    return text;
}

TEST_F(editor_test, a_hang_up_keeps_the_row_under_edit_as_its_checks_allow)
{
    struct hang_up_case {
        const char* name;
        const char* typed;     // from column 1 of the row: the date, then the course
        const char* numbers;   // after a Tab, for a new row (ALT-F1 first); nullptr for
                               // an edit of the last round on file
        const char* after;
    };
    const char* good = "6500 90 88715125";
    // clang-format off
    const hang_up_case cases[] = {
        {"a new round in date order stays last", "121526new", good,
         "12/01/26 A, 12/10/26 B, 12/15/26 NEW"},
        {"a new round typed out of order goes to its date's place", "120526new", good,
         "12/01/26 A, 12/05/26 NEW, 12/10/26 B"},
        {"a new round of a date on file goes after that date", "121026new", good,
         "12/01/26 A, 12/10/26 B, 12/10/26 NEW"},
        {"a new round older than every round goes first", "110126new", good,
         "11/01/26 NEW, 12/01/26 A, 12/10/26 B"},
        {"a new row whose slope fails is dropped", "120526new", "6500 90 88715160",
         "12/01/26 A, 12/10/26 B"},
        {"a new row without an adjusted score is dropped", "120526new", "6500 90",
         "12/01/26 A, 12/10/26 B"},
        {"an edit in date order is kept", "1209", nullptr, "12/01/26 A, 12/09/26 B"},
        {"an edit out of date order is put back", "1130", nullptr, "12/01/26 A, 12/10/26 B"},
        {"an edit that fails a field check is put back", "1310", nullptr,
         "12/01/26 A, 12/10/26 B"},
    };
    // clang-format on
    for (const hang_up_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();   // each case on a fresh run
        add_round(pack_date(2026, 12, 1), 88, 715, 125, 6500, "A");
        add_round(pack_date(2026, 12, 10), 90, 715, 125, 6500, "B");
        if (c.numbers != nullptr)
            press(key::alt_f1);
        type(c.typed);
        if (c.numbers != nullptr) {
            press(key::tab);
            type(c.numbers);
        }
        keys.push_signal(SIGHUP);
        EXPECT_THROW(editor::round_editor(program.rounds_on_file_to_change()), run_interrupted);
        EXPECT_EQ(rounds_listed(), c.after);
    }
}

// Rounds out of date order on file keep their places; an edit that leaves
// the date as it was is kept, for the order was not its doing.
TEST_F(editor_test, a_hang_up_keeps_an_edit_beside_rounds_already_out_of_order)
{
    add_round(pack_date(2026, 12, 10), 90, 715, 125, 6500, "A");
    add_round(pack_date(2026, 12, 1), 88, 715, 125, 6500, "B");
    type("120126zzz");
    keys.push_signal(SIGHUP);
    EXPECT_THROW(editor::round_editor(program.rounds_on_file_to_change()), run_interrupted);
    EXPECT_EQ(rounds_listed(), "12/10/26 A, 12/01/26 ZZZ");
}

// A row left before the hang-up (with Enter, or through its T column, which
// on the bottom row runs the date order check and shows "Date Out Of Order")
// holds the edit already: the hang-up still keeps the rounds in date order,
// putting back an edit of a round on file and moving a new round to its
// date's place. B is on the bottom row when 19 older rounds fill the page.
TEST_F(editor_test, a_hang_up_after_the_row_was_left_keeps_the_date_order)
{
    struct left_case {
        const char* name;
        int older_rounds;      // before A, dated from 11/01/26 on
        int16_t first_key;     // ALT-F1 for a new round, Up for A, else none
        const char* typed;     // from column 1 of the row, "\t" a Tab, "\r" Enter
        const char* message;   // on the message line at the hang-up
        const char* after;     // the rounds from A on
    };
    const int16_t none = key::none;
    // clang-format off
    const left_case cases[] = {
        {"a new round out of order, through the T column of the bottom row", 19, key::alt_f1,
         "120526new\t6500 90 88715125 ", "Date Out Of Order",
         "12/01/26 A, 12/05/26 NEW, 12/10/26 B"},
        {"an edit out of order, through the T column of the bottom row", 19, none,
         "1130\t\t\t\t\t\t\t\t ", "Date Out Of Order", "12/01/26 A, 12/10/26 B"},
        {"a new round out of order, left with Enter", 0, key::alt_f1,
         "120526new\t6500 90 88715125\r", "", "12/01/26 A, 12/05/26 NEW, 12/10/26 B"},
        {"an edit out of order, left with Enter", 0, none, "1130\r", "",
         "12/01/26 A, 12/10/26 B"},
        {"an edit of the round above out of order, left with Enter", 0, key::up, "1215\r", "",
         "12/01/26 A, 12/10/26 B"},
        {"an edit in date order, left with Enter", 0, key::up, "1205\r", "",
         "12/05/26 A, 12/10/26 B"},
    };
    // clang-format on
    for (const left_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        for (int k = 0; k < c.older_rounds; ++k)
            add_round(pack_date(2026, 11, 1 + k), 88, 715, 125, 6500, "OLDER");
        add_round(pack_date(2026, 12, 1), 88, 715, 125, 6500, "A");
        add_round(pack_date(2026, 12, 10), 90, 715, 125, 6500, "B");
        if (c.first_key != none)
            press(c.first_key);
        type(c.typed);
        keys.push_signal(SIGHUP);
        EXPECT_THROW(editor::round_editor(program.rounds_on_file_to_change()), run_interrupted);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(rounds_listed(c.older_rounds), c.after);
    }
}

// Several rows left before the hang-up: the edit made last is put back
// first, and an edit put back can leave the one beside it out of order,
// which is put back in turn; a round deleted since moves the rounds left
// after it up with the rest.
TEST_F(editor_test, a_hang_up_after_several_rows_were_left_keeps_the_date_order)
{
    struct several_case {
        const char* name;
        std::initializer_list<int16_t> keys_before;
        const char* typed;   // "\r" is Enter
        std::initializer_list<int16_t> keys_after;
        const char* after;
    };
    // clang-format off
    const several_case cases[] = {
        {"A to 12/12 stands before B at 12/17, which stands after C",
         {key::up, key::up}, "1212\r1217\r", {}, "12/01/26 A, 12/10/26 B, 12/15/26 C"},
        {"B to 12/11 and C to 12/05, then A deleted", {key::up}, "1211\r1205\r",
         {key::up, key::up, key::alt_f3, key::alt_f3}, "12/11/26 B, 12/15/26 C"},
    };
    // clang-format on
    for (const several_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        add_round(pack_date(2026, 12, 1), 88, 715, 125, 6500, "A");
        add_round(pack_date(2026, 12, 10), 90, 715, 125, 6500, "B");
        add_round(pack_date(2026, 12, 15), 90, 715, 125, 6500, "C");
        keys.push_keys(c.keys_before);
        type(c.typed);
        keys.push_keys(c.keys_after);
        keys.push_signal(SIGHUP);
        EXPECT_THROW(editor::round_editor(program.rounds_on_file_to_change()), run_interrupted);
        EXPECT_EQ(rounds_listed(), c.after);
    }
}

}   // namespace
