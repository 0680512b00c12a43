// Tests of the history report file: the whole text of a 28-round golfer
// checked line by line against a golden file, the shapes of a 3-round and a
// 21-round report, the progress on row 25, the closing message, the
// replacement of an existing report, and the reports that cannot be written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "displays/displays.h"
#include "test_support.h"

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string golden_path()
{
    const std::string source = __FILE__;
    return source.substr(0, source.rfind('/') + 1) + "history_report_golden.txt";
}

// Row 25 as it stood at every showing of the screen.
class recording_backend : public headless_backend {
public:
    std::vector<std::string> message_lines;
    void show(const screen_cell* cells, int col, int row, cursor_shape shape) override
    {
        headless_backend::show(cells, col, row, shape);
        std::string line;
        for (int i = 0; i < 80; ++i)
            line += static_cast<char>(cells[24 * 80 + i].ch);
        message_lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
};

struct round_line {
    int year, month, day;
    const char* course;
    int yardage, raw, adjusted, rating, slope;
    char tournament;
};

class history_report_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        char pattern[] = "/tmp/tvXXXXXX";   // short, so that the messages fit row 25
        directory = mkdtemp(pattern);
        program.report_path = directory + "/SMITH.TVX";
        keyboard.clock_text = "10:29:58";
        std::memcpy(program.golfer_name, "JOHN Q. PUBLIC         ", golfer_name_length);
        set_platform(&recorder);
    }
    void TearDown() override
    {
        std::remove(program.report_path.c_str());
        rmdir(directory.c_str());
        program_test::TearDown();
    }

    // Writes the report (a key closes its message) and reads it back; the
    // screen's next command goes to `returned`.
    std::string run_report()
    {
        recorder.push_key('X');
        returned = displays::history_report();
        return read_file(program.report_path);
    }

    void add_rounds(const std::vector<round_line>& rounds)
    {
        for (const round_line& r : rounds)
            add_round(pack_date(r.year, r.month, r.day), r.adjusted, r.rating, r.slope, r.yardage,
                      r.course, r.tournament, r.raw);
    }

    std::string directory;
    recording_backend recorder;
    int16_t returned = key::none;
};

const char header[] =
    "12/22/26                          T A R V I K                           10:29:58\n"
    "JOHN Q. PUBLIC                 HANDICAP HISTORY                      SMITH.TVG\n"
    "\n"
    "                                 YARD RAW ADJ RAT- SL-   SLOPE       NON-SLOPE +\n"
    "DATE     COURSE                  -AGE SCR SCR ING  OPE T DIFF INDEX  DIFF HCP  -\n";

TEST_F(history_report_test, three_rounds_have_no_handicap)
{
    struct test_case {
        char sex;
        const char* control;
    };
    const test_case cases[] = {{'M', "9"}, {'F', "10"}};
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.sex);
        program.golfer_sex = c.sex;
        keyboard.clock_text = "10:29:58";
        program.round_count = 0;
        // A woman's 6000 yards rate 73.4, a man's 68.2.
        add_rounds({{1991, 3, 21, "PINE VALLEY", 6500, 95, 90, 712, 125, 'T'},
                    {1999, 12, 5, "OAK HILL", 6000, 0, 90, 0, 0, ' '},
                    {2026, 1, 9, "ELM", 0, 101, 99, 700, 113, ' '}});
        const std::string oak_hill =
            c.sex == 'M'
                ? "12/05/99 OAK HILL                6000   0  90 68.2y      21.8        21.8 "
                : "12/05/99 OAK HILL                6000   0  90 73.4y      16.6        16.6 ";
        const std::string expected =
            std::string(header) +
            "\n"
            "03/21/91 PINE VALLEY             6500  95  90 71.2 125 T 17.0        18.8 \n" +
            oak_hill + "\n" +
            "01/09/26 ELM                          101  99 70.0 113   29.0        29.0 \n"
            "\n"
            "Equitable Stroke Control- Maximum of " +
            c.control +
            " Strokes on any hole\n"
            "\n"
            "As of 01/09/26, there are only 3 rounds, no handicap.";
        EXPECT_EQ(expected, run_report());
        const std::string closing =
            "3 rounds have been written to SMITH.TVX in " + directory + ".  Strike a key.";
        EXPECT_EQ(closing + std::string(80 - closing.size(), ' '), screen_row(25));
        EXPECT_EQ(key::main_menu, returned);
    }
}

TEST_F(history_report_test, progress_on_row_25_for_every_round)
{
    for (int i = 0; i < 21; ++i)
        add_round(pack_date(2026, 1, 1 + i), 85, 750, 113);
    run_report();
    const std::string& path = program.report_path;
    const std::vector<std::string>& shown = recorder.message_lines;
    ASSERT_GE(shown.size(), 3u);
    // The first part writes round 0 alone: (100 + 10) / 21 = 5 per cent.
    EXPECT_EQ("Writing history to " + path + ",  5% complete. Please wait...", shown[0]);
    EXPECT_EQ("Writing history to " + path + ", 10% complete.  Please wait...", shown[1]);
    EXPECT_EQ("Writing history to " + path + ",100% complete.  Please wait...",
              shown[shown.size() - 2]);
    EXPECT_EQ("21 rounds have been written to SMITH.TVX in " + directory + ".  Strike a key.",
              shown.back());
}

// The closing message names the report's folder in full when it is not the
// current one, cut from the left when the line would overflow.
TEST_F(history_report_test, the_closing_message_names_the_folder)
{
    program.round_count = 80;
    program.report_path = "SMITH.TVX";
    EXPECT_EQ(displays::report_written_message(),
              "80 rounds have been written to SMITH.TVX.  Strike a key.");

    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(directory.c_str()), 0);
    mkdir("golf", 0700);
    program.report_path = "golf/SMITH.TVX";
    const std::string relative = displays::report_written_message();
    rmdir("golf");
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(relative,
              "80 rounds have been written to SMITH.TVX in " + directory + "/golf.  Strike a key.");

    program.report_path = "/" + std::string(60, 'a') + "/golf/SMITH.TVX";
    const std::string cut = displays::report_written_message();
    EXPECT_EQ(cut.size(), 80u);
    EXPECT_EQ(cut.substr(0, 47), "80 rounds have been written to SMITH.TVX in ...");
    EXPECT_EQ(cut.substr(cut.size() - 21), "/golf.  Strike a key.");
    program.report_path = directory + "/SMITH.TVX";
}

TEST_F(history_report_test, twenty_one_rounds_have_one_older_line_and_the_separator)
{
    // Differentials 10.0 + i tenths: every window counts its oldest rounds.
    for (int i = 0; i < 21; ++i)
        add_round(pack_date(2026, 1, 1 + i), 85, 750 - i, 113);
    const std::vector<std::string> lines = lines_of(run_report());
    // Header, empty line, round 0, the line of "=", 20 rounds, the control
    // line and the computation (its heading, 10 ranks and 4 lines of totals),
    // each of the last two after an empty line.
    ASSERT_EQ(5u + 1 + 1 + 1 + 20 + 2 + 2 + 15, lines.size());
    EXPECT_EQ("", lines[5]);
    EXPECT_EQ("01/01/26 TEST COURSE             6500   0  85 75.0 113   10.0        10.0",
              lines[6]);
    EXPECT_EQ(std::string(80, '='), lines[7]);
    // The second part starts at round 1: no index before round 4, whose
    // window counts 10.0 alone (9.6); the last 20 count 10.1 to 11.0, so
    // stars stand on rounds 1 to 10. Round 11 counts 10.0 to 10.3: 9.744.
    EXPECT_EQ("01/02/26 TEST COURSE             6500   0  85 74.9 113   10.1*       10.1*",
              lines[8]);
    EXPECT_EQ("01/05/26 TEST COURSE             6500   0  85 74.6 113   10.4*  9.6  10.4* 10",
              lines[11]);
    EXPECT_EQ("01/12/26 TEST COURSE             6500   0  85 73.9 113   11.1   9.7  11.1  10",
              lines[18]);
    EXPECT_EQ("01/21/26 TEST COURSE             6500   0  85 73.0 113   12.0  10.1  12.0  10",
              lines[27]);
    EXPECT_EQ("Equitable Stroke Control- Maximum of 7 Strokes on any hole", lines[29]);
    EXPECT_EQ("As of 01/21/26, best 10 Differentials out of last 20:", lines[31]);
}

// A man's 28 rounds from April 2025 to November 2026, today 22 December
// 2026: courses without rating or slope, without yardage, a round without a
// raw score, and tournament rounds of which the one of 2025 outside the last
// 20 is not eligible and the one of January 2026 is.
const std::vector<round_line> golden_rounds = {
    {2025, 4, 12, "PINE VALLEY", 6500, 95, 92, 712, 125, ' '},
    {2025, 5, 3, "OAK HILL", 6000, 0, 90, 0, 0, ' '},
    {2025, 6, 14, "CEDAR RIDGE", 6200, 97, 95, 705, 130, 'T'},
    {2025, 7, 19, "PINE VALLEY", 6500, 93, 91, 712, 125, ' '},
    {2025, 8, 23, "MAPLE LEAF", 0, 96, 94, 698, 118, ' '},
    {2025, 9, 6, "OAK HILL", 6000, 89, 87, 0, 0, ' '},
    {2026, 1, 17, "HARBOR LINKS", 6400, 82, 80, 701, 121, 'T'},
    {2026, 2, 7, "PINE VALLEY", 6500, 94, 93, 712, 125, ' '},
    {2026, 2, 21, "ELM CREEK", 5800, 95, 91, 0, 115, ' '},
    {2026, 3, 7, "CEDAR RIDGE", 6200, 93, 92, 705, 130, ' '},
    {2026, 3, 21, "OAK HILL", 6000, 90, 88, 0, 0, ' '},
    {2026, 4, 4, "PINE VALLEY", 6500, 92, 90, 712, 125, ' '},
    {2026, 4, 18, "MAPLE LEAF", 0, 99, 96, 698, 118, ' '},
    {2026, 5, 2, "HARBOR LINKS", 6400, 91, 89, 701, 121, ' '},
    {2026, 5, 16, "ELM CREEK", 5800, 96, 93, 0, 115, ' '},
    {2026, 5, 30, "CEDAR RIDGE", 6200, 85, 83, 705, 130, 'T'},
    {2026, 6, 13, "PINE VALLEY", 6500, 93, 91, 712, 125, ' '},
    {2026, 6, 27, "OAK HILL", 6000, 0, 87, 0, 0, ' '},
    {2026, 7, 11, "MAPLE LEAF", 6100, 95, 93, 698, 118, ' '},
    {2026, 7, 25, "HARBOR LINKS", 6400, 92, 90, 701, 121, ' '},
    {2026, 8, 8, "ELM CREEK", 5800, 94, 92, 0, 115, ' '},
    {2026, 8, 22, "PINE VALLEY", 6500, 97, 94, 712, 125, ' '},
    {2026, 9, 5, "CEDAR RIDGE", 6200, 84, 82, 705, 130, 'T'},
    {2026, 9, 19, "OAK HILL", 6000, 91, 89, 0, 0, ' '},
    {2026, 10, 3, "MAPLE LEAF", 6100, 94, 92, 698, 118, ' '},
    {2026, 10, 17, "HARBOR LINKS", 6400, 90, 88, 701, 121, ' '},
    {2026, 10, 31, "PINE VALLEY", 6500, 95, 93, 712, 125, ' '},
    {2026, 11, 14, "ELM CREEK", 5800, 93, 90, 0, 115, ' '},
};

TEST_F(history_report_test, golden_report_line_by_line)
{
    add_rounds(golden_rounds);
    const std::vector<std::string> actual = lines_of(run_report());
    const std::vector<std::string> expected = lines_of(read_file(golden_path()));
    ASSERT_FALSE(expected.empty()) << "missing " << golden_path();
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(i < expected.size() ? expected[i] : "(no line)",
                  i < actual.size() ? actual[i] : "(no line)")
            << "line " << i + 1;
    }
    // Every round line with all its fields, and no line at all, is wider
    // than 80; the computation's bar stands in column 56 (54 once).
    for (const std::string& line : actual) {
        EXPECT_LE(line.size(), 80u) << line;
        const size_t bar = line.find('|');
        if (bar != std::string::npos) {
            EXPECT_EQ(line.rfind("below Handicap Index", 0) == 0 ? 53u : 55u, bar) << line;
        }
    }
    EXPECT_EQ(actual[25].size(), 80u) << "a round line with a change";
}

struct report_tournament_case {
    const char* name;
    int best1, best2;
    char second_flag;
    std::vector<std::string> tail;   // the lines after the index line
};

// 22 rounds: the two oldest (dated this year, so eligible although not among
// the last 20) carry the tournament differentials, the last 20 have 20.0
// each: index 20.0 x .96 = 19.2, handicap 19.2 -> 19.
const report_tournament_case report_tournament_cases[] = {
    {"one eligible round", 100, 110, ' ', {}},
    {"second best exactly 3.0 below",
     150,
     162,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:    |",
      "( 85 - 70.0) x 113 / 113 = 15.0                        |",
      "( 85 - 68.8) x 113 / 113 = 16.2                        |",
      "2nd best Tourn Diff is not < 3.0                       |",
      "below Handicap Index, use Handicap Index of 19.2     |"}},
    {"reduced index exactly 1.0 below",
     150,
     153,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:    |",
      "( 85 - 70.0) x 113 / 113 = 15.0                        |",
      "( 85 - 69.7) x 113 / 113 = 15.3                        |",
      "2nd best Tourn Diff is < 3.0 below Handicap Index      |",
      "Average of 2 best = (15.0 + 15.3) / 2 = 15.15          |",
      "Exceptional Tournament Performance Limit = 3.0         |",
      "Reduced Handicap Index = 15.15 + 3.0 = 18.2            |",
      "Reduced Handicap Index is not 1.0 less than            |",
      "Handicap Index, use Handicap Index of 19.2             |"}},
    {"reduced index used",
     100,
     110,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:    |",
      "( 85 - 75.0) x 113 / 113 = 10.0                        |",
      "( 85 - 74.0) x 113 / 113 = 11.0                        |",
      "2nd best Tourn Diff is < 3.0 below Handicap Index      |",
      "Average of 2 best = (10.0 + 11.0) / 2 = 10.50          |",
      "Exceptional Tournament Performance Limit = 3.0         |",
      "Reduced Handicap Index = 10.50 + 3.0 = 13.5            |",
      "Reduced Handicap Index is 1.0 less than                |",
      "Handicap Index, use Reduced Handicap Index of 13.5     |"}},
};

TEST_F(history_report_test, tournament_part_branches)
{
    for (const report_tournament_case& c : report_tournament_cases) {
        SCOPED_TRACE(c.name);
        program.round_count = 0;
        add_round(pack_date(2026, 1, 1), 85, 850 - c.best1, 113, 6500, "TEST COURSE", 'T');
        add_round(pack_date(2026, 1, 2), 85, 850 - c.best2, 113, 6500, "TEST COURSE",
                  c.second_flag);
        for (int i = 0; i < 20; ++i)
            add_round(pack_date(2026, 2, 1 + i), 85, 650, 113);
        const std::vector<std::string> lines = lines_of(run_report());
        const auto index_line = std::find(
            lines.begin(), lines.end(),
            "200.0 / 10 x .96 = 19.2                                |  200.0 / 10 x .96 = 19");
        ASSERT_NE(lines.end(), index_line);
        EXPECT_EQ(c.tail, std::vector<std::string>(index_line + 1, lines.end()));
    }
}

TEST_F(history_report_test, an_existing_report_is_replaced)
{
    {
        std::ofstream old(program.report_path);
        old << std::string(5000, '#') << '\n';
    }
    add_rounds(golden_rounds);
    const std::string first = run_report();
    EXPECT_EQ(std::string::npos, first.find('#'));
    EXPECT_EQ(read_file(golden_path()), first);
    // A second report of the same rounds, at the same time, is the same text.
    keyboard.clock_text = "10:29:58";
    EXPECT_EQ(first, run_report());
}

// A report that cannot be written, whole or in part, is said on row 25 and
// the main menu comes back; the old report stays as it was.
TEST_F(history_report_test, a_report_that_cannot_be_written_says_so_and_returns)
{
    add_round(pack_date(2026, 1, 1), 85, 750, 113);
    struct failing_case {
        const char* name;
        std::string report_path;
        long size_limit;   // bytes a file may have, 0 for none
        const char* reason;
    };
    const std::string kept = directory + "/KEPT.TVX";
    std::ofstream(kept) << "the old report";
    ASSERT_EQ(mkdir((directory + "/DIR.TVX").c_str(), 0700), 0);
    const failing_case cases[] = {
        {"missing folder", directory + "/missing/SMITH.TVX", 0, "No such file or directory"},
        {"a directory", directory + "/DIR.TVX", 0, "Is a directory"},
        {"disk full part way", kept, 100, "File too large"},
    };
    std::signal(SIGXFSZ, SIG_IGN);   // as the program runs: the write fails instead
    for (const failing_case& c : cases) {
        SCOPED_TRACE(c.name);
        program.report_path = c.report_path;
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (c.size_limit > 0) {
            rlimit limited = saved;
            limited.rlim_cur = static_cast<rlim_t>(c.size_limit);
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        run_report();
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(returned, key::main_menu);
        const std::string message =
            "Can't write " + c.report_path + ": " + c.reason + ".  Strike a key.";
        const std::string shown = message.substr(0, 80);
        EXPECT_EQ(recorder.messages_shown.back(), shown.substr(0, shown.find_last_not_of(' ') + 1));
        EXPECT_NE(access((c.report_path + ".new").c_str(), F_OK), 0);
    }
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(read_file(kept), "the old report");
    std::remove(kept.c_str());
    rmdir((directory + "/DIR.TVX").c_str());
}

// Links planted at the report's name and at its new file's name are never
// written through, the report's mode is kept, and names with control bytes
// reach the report as blanks.
TEST_F(history_report_test, the_report_never_follows_a_link_nor_carries_control_bytes)
{
    const std::string victim = directory + "/victim";
    std::ofstream(victim) << "not to be written";
    ASSERT_EQ(symlink(victim.c_str(), (program.report_path + ".new").c_str()), 0);
    std::memcpy(program.golfer_name, "JOHN\033]0;owned\007         ", golfer_name_length);
    add_round(pack_date(2026, 1, 1), 85, 750, 113, 6500,
              "PINE\033[2J\x9b"
              "VALLEY");
    const std::string report = run_report();
    EXPECT_EQ(read_file(victim), "not to be written");
    for (char c : report)
        EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << static_cast<int>(c);
    EXPECT_NE(report.find("JOHN ]0;owned "), std::string::npos);
    EXPECT_NE(report.find("PINE [2J VALLEY"), std::string::npos);

    std::remove(program.report_path.c_str());
    ASSERT_EQ(symlink(victim.c_str(), program.report_path.c_str()), 0);
    run_report();
    EXPECT_EQ(read_file(victim), "not to be written");
    chmod(program.report_path.c_str(), 0600);
    run_report();
    struct stat info {};
    ASSERT_EQ(lstat(program.report_path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::remove(victim.c_str());
}

}   // namespace
