// A hang-up while a row is under edit: the row gets every check that leaving
// it gives, the date order included. A new round that passes is kept, in its
// date's place when it was typed out of order; a new row that fails is
// dropped; a round on file whose edit fails stays as it was.
#include <csignal>
#include <string>

#include "editor_fixture.h"
#include "platform/signals.h"

namespace {

// The rounds as "MM/DD/YY NAME" in array order, joined by ", ".
std::string rounds_listed()
{
    std::string text;
    for (int i = 0; i < program.round_count; ++i) {
        const round_record& round = program.round_array[static_cast<size_t>(i)];
        std::string course(round.course, course_length);
        course.erase(course.find_last_not_of(' ') + 1);
        text += (i > 0 ? ", " : "") + mmddyy_text(round.date) + " " + course;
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
        EXPECT_THROW(editor::round_editor(), run_interrupted);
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
    EXPECT_THROW(editor::round_editor(), run_interrupted);
    EXPECT_EQ(rounds_listed(), "12/10/26 A, 12/01/26 ZZZ");
}

}   // namespace
