// Start-up in its order, with its failure messages, today's dates, and whole
// runs of the program on the headless backend from start to the save.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "program/program.h"
#include "program/run_fixture.h"
#include "records/golfer_file.h"
#include "test_support.h"
#include "viewer/text_file.h"

namespace {

// Dates are packed with the day in the low 5 bits, the month in the next 4 and the years since
// 1985 above them, so the day before cannot be had by subtracting 1 from the number: it would give
// day 0 on the first of a month.
TEST(dates_of_today, yesterday_crosses_months_years_and_leap_days)
{
    struct day_case {
        int year, month, day;
        int y_year, y_month, y_day;
    };
    // The first days of March tell leap years apart: 1992 and 2000 go back to the 29th, 1991 to
    // the 28th. 1 January has to change day, month and year together, and 22 December is the plain
    // case.
    const day_case cases[] = {
        {1992, 3, 1, 1992, 2, 29},    {1991, 3, 1, 1991, 2, 28},  {1990, 1, 1, 1989, 12, 31},
        {2000, 3, 1, 2000, 2, 29},    {2026, 1, 1, 2025, 12, 31}, {2026, 5, 1, 2026, 4, 30},
        {2026, 12, 22, 2026, 12, 21},
    };
    for (const day_case& c : cases) {
        set_dates_of_today(c.year, c.month, c.day);
        EXPECT_EQ(program.yesterday, pack_date(c.y_year, c.y_month, c.y_day))
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(program.today, pack_date(c.year, c.month, c.day));
    }
    set_dates_of_today(2026, 12, 22);
    // 2026 - 1985 = 41: the year is kept as an offset, not in full.
    EXPECT_EQ(program.this_year, 41);
    EXPECT_EQ(program.today_text, "12/22/26");
    set_dates_of_today(1991, 3, 21);
    EXPECT_EQ(program.today_text, "03/21/91");
    // 6 years after 1985, month 3, day 21: 6 * 512 + 3 * 32 + 21 = 3189.
    EXPECT_EQ(program.today, 3189);
}

TEST_F(run_test, failures_at_start_print_their_message_and_end_with_code_1)
{
    // The initializer gives whether the display is usable, then the reason, which is printed as
    // the second line of the message.
    keys.display = {false, "This terminal is 70 x 20 with 8 colours."};
    EXPECT_EQ(run({dir + "/smith"}), 1);
    EXPECT_EQ(keys.plain_output, "25x80 color mode not available on this system.\n"
                                 "This terminal is 70 x 20 with 8 colours.\n");

    // The third value, is_terminal, picks the other first line: here the complaint is about the
    // terminal itself, not its size or colours.
    keys.display = {false, "Its standard input and output must both be a terminal.", false};
    keys.plain_output.clear();
    EXPECT_EQ(run({dir + "/smith"}), 1);
    EXPECT_EQ(keys.plain_output,
              "TARVIK needs a terminal.\nIts standard input and output must both be a terminal.\n");
    // Only is_terminal is put back. The display stays unusable for the next two runs, so their
    // exit code 2 and empty output show that the command line was judged first.
    keys.display.is_terminal = true;

    // A wrong command line is answered before the display is looked at.
    keys.plain_output.clear();
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"toolongname"}), 2);
    EXPECT_EQ(keys.plain_output, "");
    keys.display.usable = true;

    // The golfer file must be there, or the start would ask about creating it; the run is meant to
    // get as far as the text files.
    write(std::string(24, ' '));
    // Neither folder holds TARVIK.RUL. The message must list both, in the order given here.
    set_text_file_folders({dir, dir + "/share"});
    keys.plain_output.clear();
    EXPECT_EQ(run({dir + "/smith"}), 1);
    EXPECT_EQ(keys.plain_output, "Can't open TARVIK.RUL, re-copy it to your hard disk.\n"
                                 "It was looked for in:\n  " +
                                     dir + "\n  " + dir + "/share\n");
    EXPECT_FALSE(keys.screen_active);
}

// A missing golfer file is offered to be created on the terminal: any key
// but Y ends the start and makes nothing, Y makes a new golfer of 24
// blanks, and where none can be made the start ends saying why.
TEST_F(run_test, a_missing_golfer_file_is_created_on_y_only)
{
    // The parent folders are missing too, so creating the file fails even after a yes.
    const std::string nowhere = dir + "/no/such/dir/SMITH.TVG";
    struct create_case {
        const char* name;
        std::string golfer;
        int answer, exit_code;
        std::string said;
        bool made;
    };
    const create_case cases[] = {
        {"refused", path, 'n', 1, "", false},
        {"created", path, 'y', 0, "", true},
        {"in a folder that is not there", nowhere, 'Y', 1,
         "Can't create new golfer " + nowhere + ": No such file or directory.\n", false},
    };
    for (const create_case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.plain_output.clear();
        keys.question_output.clear();
        keys.push_plain_key(c.answer);
        // Needed by the case that creates the golfer: that run goes on to the main menu, and F10
        // ends it.
        keys.push_key(key::f10);
        // The argument is the path without its 4 characters ".TVG"; the program has to add them
        // again.
        EXPECT_EQ(run({c.golfer.substr(0, c.golfer.size() - 4)}), c.exit_code);
        EXPECT_EQ(keys.question_output, c.golfer + " does not exist, create? (Y/N)\n");
        EXPECT_EQ(keys.plain_output, c.said);
        EXPECT_EQ(access(c.golfer.c_str(), F_OK) == 0, c.made);
        if (c.made) {
            EXPECT_EQ(read_file(c.golfer), std::string(24, ' '));
        }
    }
}

// The program of a build folder finds its texts in the source tree; an
// installed one in ../share/tarvik beside its own folder, never in the source.
TEST(text_file_folders, current_folder_then_beside_the_program_then_the_source_tree)
{
    // No folders are set here, so this is the default list; run_test's TearDown goes back to it by
    // setting an empty one.
    const std::vector<std::string> folders = text_file_folders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], ".");
    // "/share/tarvik" is 13 characters long. Only the ending is compared, since what comes before
    // it depends on where the test program stands.
    EXPECT_EQ(folders[1].substr(folders[1].size() - 13), "/share/tarvik");
    EXPECT_EQ(folders[2], TARVIK_SOURCE_DATA_DIR);
}

TEST_F(run_test, a_run_without_changes_touches_nothing)
{
    // 24 bytes of golfer and 33 blanks, the length of one round. Comparing all 57 bytes afterwards
    // shows that the blank record was neither dropped nor rewritten.
    const std::string bytes = "JOHN SMITH             M" + std::string(33, ' ');
    write(bytes);
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_NE(access((dir + "/SMITH.TVQ").c_str(), F_OK), 0);
    EXPECT_EQ(keys.plain_output, "");   // nothing saved, nothing said
    EXPECT_FALSE(keys.screen_active);
}

// The line left on the terminal after a run that saved names the backup
// when it holds rounds (not the empty file a new golfer starts with), and
// says when the folder could not be synced; a new lock file whose mode
// cannot be set is warned of before the run.
TEST_F(run_test, a_run_with_changes_saves_and_says_so_on_the_terminal)
{
    const std::string one_round = std::string(24, ' ') + std::string(33, ' ');
    const std::string backup = dir + "/SMITH.TVQ";
    const std::string not_synced =
        " but the folder was not synced (Input/output error): a power cut now could lose it";
    struct saved_case {
        const char* name;
        std::string before;   // "-": no golfer file, Y answers the question
        const char* failing;
        std::string said;
    };
    const saved_case cases[] = {
        {"a golfer with a round", one_round, "",
         "Saved 1 round to " + path + " (the earlier file is " + backup + ").\n"},
        {"a golfer of no rounds", std::string(24, ' '), "", "Saved 0 rounds to " + path + ".\n"},
        {"a new golfer made at the start", "-", "", "Saved 0 rounds to " + path + ".\n"},
        {"a folder that cannot be synced", one_round, "sync_directory_of",
         "Saved 1 round to " + path + " (the earlier file is " + backup + ")" + not_synced + ".\n"},
        {"a new golfer in a folder that cannot be synced", "-", "sync_directory_of",
         "Saved 0 rounds to " + path + not_synced + ".\n"},
        {"a lock file whose mode cannot be set", one_round, "change_mode",
         "warning: can't make " + dir +
             "/SMITH.TVL readable by other users (Input/output error); their TARVIK may be "
             "refused on SMITH.\nSaved 1 round to " +
             path + " (the earlier file is " + backup + ").\n"},
    };
    for (const saved_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        if (c.before != "-")
            write(c.before);
        else
            keys.push_plain_key('y');
        file_call_fails failing(c.failing, EIO);
        set_file_ops(&failing);
        keys.plain_output.clear();
        keys.type_text("jo");
        keys.push_keys({key::tab, 'f', key::f10});
        EXPECT_EQ(run({dir + "/smith"}), 0);
        set_file_ops(nullptr);
        EXPECT_EQ(read_file(path).substr(0, 24), "JO                     F");
        EXPECT_EQ(read_file(backup), c.before == "-" ? std::string(24, ' ') : c.before);
        EXPECT_EQ(keys.plain_output, c.said);
    }
}

TEST_F(run_test, the_saved_line_names_the_backup_beside_the_file_a_link_names)
{
    const std::string real_folder = dir + "/golf";
    ASSERT_EQ(mkdir(real_folder.c_str(), 0755), 0);
    const std::string target = real_folder + "/SMITH.TVG";
    write_file(target, std::string(24 + 33, ' '));
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    keys.type_text("jo");
    keys.push_keys({key::tab, 'f', key::f10});
    EXPECT_EQ(run({dir + "/smith"}), 0);
    char resolved[PATH_MAX];
    ASSERT_NE(realpath(real_folder.c_str(), resolved), nullptr);
    EXPECT_EQ(keys.plain_output, "Saved 1 round to " + path + " (the earlier file is " +
                                     std::string(resolved) + "/SMITH.TVQ).\n");
    EXPECT_NE(access((dir + "/SMITH.TVQ").c_str(), F_OK), 0);
}

// The end waits for an answer still missing only up to 500 ms after the
// questions went out at the start of the full screen: a terminal that never
// answers costs nothing after a while at the menu, and one that answers late
// within that time has its answer read, not left for the shell.
TEST_F(run_test, the_end_waits_for_a_missing_answer_only_up_to_its_mark)
{
    const std::string answer = "\033[?62;22c";
    struct row {
        const char* what;
        long answer_at_ms;   // -1: never
        bool answer_before_f10;
        long f10_at_ms;   // -1: after a tick of a second
        long waited_ms;
        bool left_for_shell;
    };
    const row cases[] = {
        {"never answers, F10 after a second", -1, false, -1, 0, false},
        {"never answers, F10 at once", -1, false, 0, 500, false},
        {"never answers, F10 at 400 ms", -1, false, 400, 100, false},
        {"never answers, F10 at 500 ms", -1, false, 500, 0, false},
        {"answers at 300 ms, F10 at once", 300, false, 0, 300, false},
        {"answers at 300 ms, F10 at 200 ms", 300, false, 200, 100, false},
        {"answers at 700 ms, F10 at once", 700, false, 0, 500, true},
        {"answered at 20 ms, F10 after it", 20, true, 30, 0, false},
    };
    for (const row& r : cases) {
        SCOPED_TRACE(r.what);
        headless_backend terminal;
        terminal.asks_questions = true;
        set_platform(&terminal);
        reset_run_state();
        write(std::string(24, ' '));
        if (r.answer_before_f10)
            terminal.push_terminal_reply(answer, r.answer_at_ms);
        if (r.f10_at_ms < 0) {
            terminal.push_tick();
            terminal.push_key(key::f10);
        } else {
            terminal.push_key_at(key::f10, r.f10_at_ms);
        }
        if (r.answer_at_ms >= 0 && !r.answer_before_f10)
            terminal.push_terminal_reply(answer, r.answer_at_ms);
        EXPECT_EQ(run({dir + "/smith"}), 0);
        EXPECT_EQ(terminal.waited_at_end_ms, r.waited_ms);
        EXPECT_EQ(terminal.replies_left(), r.left_for_shell ? answer : "");
        set_platform(&keys);
    }
}

// Leaving the full screen restores what the terminal showed before: the end
// of the run draws nothing more (no blank screen) on its way out.
TEST_F(run_test, the_end_of_the_run_draws_nothing_before_the_full_screen_ends)
{
    write(std::string(24, ' '));
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_FALSE(keys.screen_active);
    EXPECT_EQ(keys.shows, 1);   // the main menu's frame, and nothing after it
    std::string top_rows;
    for (int i = 0; i < 2 * screen_columns; ++i)
        top_rows += static_cast<char>(keys.shown[i].ch);
    EXPECT_NE(top_rows.find("MAIN MENU"), std::string::npos);
}

}   // namespace
