// The rules, help and about viewer driven key by key: its layout, the pages,
// the topic keys, how lines are shown, the missing file, and the format of
// the three text files that come with the program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "test_support.h"
#include "viewer/text_viewer.h"

namespace {

// "LINE 1", "LINE 2", ... one a line.
std::string numbered_lines(int count)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "LINE " + std::to_string(n) + "\n";
    return text;
}

std::string topic(const std::string& heading, const std::string& title)
{
    // A heading of 47 characters gets no blanks before the backquote; a longer one is not allowed,
    // as the unsigned difference would wrap.
    return heading + std::string(47 - heading.size(), ' ') + "`" + title;
}

std::string padded(const std::string& text, size_t width)
{
    // Adding a full width of blanks before cutting handles both directions: short text is filled
    // and long text is cut to the width.
    return (text + std::string(width, ' ')).substr(0, width);
}

int16_t key_of(char c)
{
    return static_cast<int16_t>(c);
}

// Each case writes its files into a scratch folder of its own.
class text_viewer_test : public program_test {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it resets the run state; the files that a case
        // installs are entered into that state later.
        program_test::SetUp();
        dir = make_scratch_folder("viewer");
    }
    void TearDown() override
    {
        // The folder goes before the base tear-down, in the reverse order of the set-up.
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    // Writes the file, counts it as start-up does and lets the viewer find it.
    void install(text_file_kind kind, const std::string& text)
    {
        const std::string path = dir + "/" + text_file_name(kind);
        std::ofstream(path, std::ios::binary) << text;
        std::FILE* file = std::fopen(path.c_str(), "r");
        // A failed assertion here leaves install but not the case that called it, so the checks
        // that follow may fail as well.
        ASSERT_NE(file, nullptr);
        // The viewer pages by the line count and topics in this table, so the table has to be made
        // from the same text that the path leads to.
        count_text_file(kind, file);
        std::fclose(file);
        program.text_file_path[kind] = path;
    }

    // The viewer of a file, as the main menu's F6, F7 and F9 open it.
    static int16_t open_viewer(text_file_kind kind)
    {
        return kind == rules_file  ? viewer::rules_viewer()
               : kind == help_file ? viewer::help_viewer()
                                   : viewer::about_viewer();
    }

    // Runs the viewer with the keys, then F10.
    void view(text_file_kind kind, const std::vector<int16_t>& script)
    {
        for (int16_t code : script)
            keys.push_key(code);
        // F10 ends the viewer's key loop. The cases read the screen after the viewer has returned,
        // so they see the last page it drew.
        keys.push_key(key::f10);
        EXPECT_EQ(open_viewer(kind), key::main_menu);
    }

    // The text rows show lines top.. of a file of numbered lines.
    void expect_numbered_page(int top, int lines, int col = 1, size_t width = 64)
    {
        for (int row = 3; row <= 24; ++row) {
            const int n = top + row - 3;
            const std::string line = n <= lines ? "LINE " + std::to_string(n) : "";
            EXPECT_EQ(row_text(row, col, col + static_cast<int>(width) - 1), padded(line, width))
                << "row " << row;
        }
    }

    std::string dir;
};

TEST_F(text_viewer_test, paging_keys_keep_the_page_inside_the_file)
{
    struct paging_case {
        int lines;
        std::vector<int16_t> keys;
        int top;
    };
    const std::vector<paging_case> cases = {
        {22, {key::pgdn}, 1},
        {22, {key::end}, 1},
        {23, {key::pgdn}, 23},
        {23, {key::end}, 23},
        {23, {key::pgdn, key::pgdn}, 23},
        {23, {key::pgup}, 1},
        {23, {key::end, key::pgup}, 1},
        {50, {key::pgdn, key::pgdn}, 45},
        {50, {key::end, key::pgup}, 23},
        {50, {key::end, key::home}, 1},
        {50, {key::pgdn, key::up, key::down, key::left}, 23},
        {50, {key::down, key::down}, 3},
        {50, {key::pgdn, key::up}, 22},
        {50, {key::up}, 1},
        {50, {key::end, key::down}, 45},
        {23, {key::down, key::down}, 3},
        {0, {key::pgdn, key::end, key::down}, 1},
    };
    for (const paging_case& c : cases) {
        SCOPED_TRACE("lines " + std::to_string(c.lines) + ", case to line " +
                     std::to_string(c.top));
        // The file is written and counted anew for each case, so the table fits the number of
        // lines under test.
        install(help_file, numbered_lines(c.lines));
        view(help_file, c.keys);
        expect_numbered_page(c.top, c.lines);
    }
}

// Esc leaves each of the three screens as F10 does.
TEST_F(text_viewer_test, esc_leaves_the_viewer)
{
    // Thirty lines make two pages, so PgDn moves the viewer off its first page before Esc is
    // tried.
    for (text_file_kind kind : {rules_file, help_file, about_file})
        install(kind, numbered_lines(30));
    for (text_file_kind kind : {rules_file, help_file, about_file}) {
        keys.push_keys({key::pgdn, key::esc});   // the script ends here: only Esc can leave
        EXPECT_EQ(open_viewer(kind), key::main_menu);
    }
}

TEST_F(text_viewer_test, a_topic_key_goes_to_the_first_title_with_that_initial)
{
    std::string text;
    // Topic lines keep "LINE n" as their heading, and the viewer hides the backquote and title.
    // The page can therefore be checked as if the file held nothing but numbered lines.
    for (int n = 1; n <= 50; ++n) {
        const std::string line = "LINE " + std::to_string(n);
        if (n == 3)
            text += topic(line, "ALPHA") + "\n";
        else if (n == 30)
            text += topic(line, "BETA") + "\n";
        else if (n == 40)
            text += topic(line, "APPLE") + "\n";
        else if (n == 48)
            text += topic(line, "ZULU") + "\n";
        else
            text += line + "\n";
    }
    struct topic_case {
        std::vector<int16_t> keys;
        int top;
    };
    const std::vector<topic_case> cases = {
        {{key_of('A')}, 3},               // ALPHA, not APPLE
        {{key_of('b')}, 30},              // keys are taken upper-cased
        {{key_of('Z')}, 45},              // on the last page: the last page
        {{key::pgdn, key_of('Q')}, 23},   // no title begins with Q
        {{key_of('B'), key::home}, 1},
    };
    install(rules_file, text);
    for (const topic_case& c : cases) {
        view(rules_file, c.keys);
        expect_numbered_page(c.top, 50);
    }
}

TEST_F(text_viewer_test, topic_lines_show_their_heading_and_the_panel_their_titles)
{
    // The second heading fills all 47 columns, so its backquote follows without a blank and must
    // still be left out of the text.
    install(help_file, "INTRO\n" + topic("FIRST HEADING", "FIRST") + "\n" +
                           topic(std::string(47, 'X'), "SECOND TOPIC") + "\n");
    view(help_file, {key_of('S'), key_of('F')});   // one page: topic keys stay on line 1
    EXPECT_EQ(row_text(3, 1, 64), padded("INTRO", 64));
    EXPECT_EQ(row_text(4, 1, 64), padded("FIRST HEADING", 64));
    EXPECT_EQ(row_text(5, 1, 64), padded(std::string(47, 'X'), 64));
    // The panel has its heading on row 4 and its titles from row 6 on, 15 columns wide from column
    // 66. Two topics fill rows 6 and 7, so row 8 has to be blank.
    EXPECT_EQ(row_text(4, 65, 80), padded(" TOPICS", 16));
    EXPECT_EQ(row_text(6, 66, 80), "FIRST          ");
    EXPECT_EQ(row_text(7, 66, 80), "SECOND TOPIC   ");
    EXPECT_EQ(row_text(8, 66, 80), std::string(15, ' '));
}

TEST_F(text_viewer_test, screens_are_laid_out_for_their_file)
{
    struct layout_case {
        text_file_kind kind;
        const char* title;
        int title_col, text_col, width;
    };
    // The text area ends at column 1 + 64 - 1 = 64 for the rules and help, and at 5 + 72 - 1 = 76
    // for the about text.
    const layout_case cases[] = {
        {rules_file, "RULES", 39, 1, 64},
        {help_file, "HELP", 39, 1, 64},
        {about_file, "ABOUT TARVIK", 32, 5, 72},
    };
    const std::string line(80, 'w');   // read as a piece of 75 and one of 5
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.title);
        install(c.kind, line + "\n");
        view(c.kind, {});
        const int last_col = c.text_col + c.width - 1;
        const size_t width = static_cast<size_t>(c.width);
        const int title_len = static_cast<int>(std::string(c.title).size());
        EXPECT_EQ(row_text(2, c.title_col, c.title_col + title_len - 1), c.title);
        // The first piece has 75 characters, more than either width, so the row is full and the
        // rest is cut off. The cut part does not move to the next row, which holds the second
        // piece.
        EXPECT_EQ(row_text(3, c.text_col, last_col), std::string(width, 'w'));
        EXPECT_EQ(row_text(4, c.text_col, last_col), padded("wwwww", width));
        EXPECT_EQ(keys.shown_shape, cursor_shape::hidden);
        EXPECT_EQ(attr_at(c.text_col, 3), 0x1c);
        EXPECT_EQ(attr_at(last_col, 3), 0x1c);
        EXPECT_EQ(attr_at(last_col, 4), 0x1f);
        EXPECT_EQ(attr_at(80, 24), 0x24);
        EXPECT_EQ(attr_at(1, 25), 0x24);
        // The remaining checks concern the topic panel and the key line that names topic keys, and
        // the about screen has neither.
        if (c.kind == about_file)
            continue;
        EXPECT_EQ(screen_row(25), "PgDn, PgUp,    Home, End,    1st character of TOPIC,"
                                  "        F10=Exit this screen");
        EXPECT_EQ(attr_at(65, 3), 0x24);
        EXPECT_EQ(attr_at(59, 24), 0x1c);
        EXPECT_EQ(attr_at(58, 24), 0x1f);
    }
}

TEST_F(text_viewer_test, the_about_text_has_margins_and_no_topic_keys)
{
    // The about file has 31 lines, and the topic line is the last. Counting it makes no topic
    // table.
    install(about_file, numbered_lines(30) + topic("HEADING", "ZEBRA") + "\n");
    // Even with a topic table, the about text answers no topic key.
    text_files[about_file].topic_count = 1;
    text_files[about_file].topic_line[0] = 25;
    std::snprintf(text_files[about_file].topic_title[0], 20, "ZEBRA");
    view(about_file, {key_of('Z')});
    expect_numbered_page(1, 30, 5, 72);
    // The text takes columns 5 to 76, which leaves four blank columns at each side.
    EXPECT_EQ(row_text(3, 1, 4), "    ");
    EXPECT_EQ(row_text(3, 77, 80), "    ");
    EXPECT_EQ(attr_at(4, 10), 0x24);
    EXPECT_EQ(attr_at(77, 10), 0x24);
    // The first topic title would stand here if this screen had the panel.
    EXPECT_EQ(row_text(6, 66, 80), std::string(15, ' '));
    EXPECT_EQ(screen_row(25), padded("PgDn, PgUp,    Home, End,", 60) + "F10=Exit this screen");

    view(about_file, {key::end});   // the backquote line ends after column 47 here too
    EXPECT_EQ(row_text(11, 5, 76), padded("HEADING", 72));   // line 31 of 31
}

TEST_F(text_viewer_test, the_last_character_of_a_line_shows_only_when_printable)
{
    const std::string box_end = "BOX\xb3";   // a box character before the line end
    // An unprintable last character stays when a line end follows, as after BOX and TAB. After
    // CUT, blanks stand between it and the backquote, so it stays too. It is blanked in column 47
    // right before the backquote, and at the end of a file that has no final line end.
    install(rules_file, box_end + "\nTAB\t\n" + topic("CUT\x01", "T") + "\n" +
                            std::string(46, 'c') + "\x01`TITLE\nEND\x01");
    view(rules_file, {});
    EXPECT_EQ(row_text(3, 1, 4), box_end);
    EXPECT_EQ(row_text(4, 1, 4), "TAB\t");
    EXPECT_EQ(row_text(5, 1, 4), "CUT\x01");
    EXPECT_EQ(row_text(6, 1, 64), padded(std::string(46, 'c'), 64));   // column 47 blanked
    EXPECT_EQ(row_text(7, 1, 64), padded("END", 64));                  // no line end after it
}

TEST_F(text_viewer_test, a_long_line_is_shown_as_the_pieces_the_count_made)
{
    // The B's are characters 71 to 75, right before the split. The help width of 64 shows none of
    // them and the about width of 72 shows two, yet "tail" must start the next row in both.
    const std::string piece1 = std::string(70, 'a') + "BBBBB", piece2 = "tail";
    for (text_file_kind kind : {help_file, about_file}) {
        install(kind, piece1 + piece2 + "\n" + numbered_lines(22));
        // The long line counts as two, so there are 2 + 22 = 24 lines and the count is 25.
        EXPECT_EQ(text_files[kind].line_count, 25);
        const int col = kind == help_file ? 1 : 5;
        const size_t width = kind == help_file ? 64 : 72;
        view(kind, {});
        EXPECT_EQ(row_text(3, col, col + static_cast<int>(width) - 1), piece1.substr(0, width));
        EXPECT_EQ(row_text(4, col, col + static_cast<int>(width) - 1), padded(piece2, width));
        EXPECT_EQ(row_text(24, col, col + 5), "LINE 2");
        view(kind, {key::end});   // lines 23 and 24 of 24 are LINE 21 and LINE 22
        EXPECT_EQ(row_text(3, col, col + 6), "LINE 21");
        EXPECT_EQ(row_text(4, col, col + 6), "LINE 22");
        EXPECT_EQ(row_text(5, col, col + static_cast<int>(width) - 1), std::string(width, ' '));
    }
}

// A text file gone since the start, or replaced by a directory or a FIFO
// (which must not block the viewer), is said on the message line and the
// main menu comes back.
TEST_F(text_viewer_test, a_file_gone_or_not_a_file_returns_to_the_menu_with_a_message)
{
    // The folder and the FIFO exist before the viewer runs, while nothing named GONE is made.
    ASSERT_EQ(mkdir((dir + "/DIR").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((dir + "/FIFO").c_str(), 0600), 0);
    struct missing_case {
        text_file_kind kind;
        const char* name;
        const char* reason;
    };
    const missing_case cases[] = {
        {rules_file, "GONE", "No such file or directory"},
        {help_file, "DIR", "it is a directory"},
        {about_file, "FIFO", "it is a FIFO"},
    };
    for (const missing_case& c : cases) {
        const std::string path = dir + "/" + c.name;
        // The path is set directly instead of through install, because none of these three can be
        // counted as a text file.
        program.text_file_path[c.kind] = path;
        // The message waits for a key, and this x answers it.
        keys.push_key('x');
        // The backend lives through all three cases, so the beeps are compared with the number
        // before this one.
        const int beeps = keys.beeps;
        EXPECT_EQ(open_viewer(c.kind), key::main_menu);
        EXPECT_EQ(keys.beeps, beeps + 1);
        ASSERT_FALSE(keys.messages_shown.empty());
        EXPECT_NE(
            keys.messages_shown.back().find(std::string("Can't open ") + path + ": " + c.reason),
            std::string::npos)
            << keys.messages_shown.back();
    }
}

// The texts that come with the program keep the format the viewer shows.
TEST_F(text_viewer_test, the_program_text_files_keep_the_format)
{
    // A tab, a carriage return or a byte above 126 fails this test, so the texts must be plain
    // ASCII with bare line feeds.
    const auto plain = [](char ch) { return ch >= ' ' && ch <= '~'; };
    struct data_case {
        text_file_kind kind;
        size_t width;
    };
    for (const data_case& c :
         {data_case{rules_file, 64}, data_case{help_file, 64}, data_case{about_file, 72}}) {
        const std::string path = std::string(TARVIK_SOURCE_DATA_DIR) + "/" + text_file_name(c.kind);
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good());
        const std::string text(std::istreambuf_iterator<char>(in), {});
        std::istringstream lines_in(text);
        std::string line;
        int lines = 0;
        std::vector<std::string> titles;
        // A topic key goes to the first title with its initial, so a second title with the same
        // one could not be reached by key.
        std::set<char> initials;
        while (std::getline(lines_in, line)) {
            ++lines;
            SCOPED_TRACE("line " + std::to_string(lines));
            EXPECT_LE(line.size(), c.width);
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), plain));
            const size_t backquote = line.find('`');
            if (backquote == std::string::npos)
                continue;
            // The about file gets no topic table, so a backquote there would just cut its line
            // short.
            ASSERT_NE(c.kind, about_file);
            EXPECT_EQ(backquote, 47u);
            // 47 columns of heading, the backquote and 15 characters of title make 63; a longer
            // line would lose the end of its title.
            EXPECT_LE(line.size(), 63u);
            const std::string title = line.substr(48);
            ASSERT_FALSE(title.empty());
            // Keys arrive upper-cased, so a title beginning with a small letter would not answer
            // its key.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[0])) ||
                        std::isdigit(static_cast<unsigned char>(title[0])))
                << title;
            EXPECT_TRUE(initials.insert(title[0]).second) << "initial used twice: " << title;
            EXPECT_NE(line.substr(0, 47).find_first_not_of(' '), std::string::npos) << title;
            titles.push_back(title);
        }
        // More than 22 lines means that each text needs more than one page.
        EXPECT_GT(lines, 22);
        // The topic table has 15 entries, so a sixteenth topic would have no key and no place in
        // the panel.
        EXPECT_LE(titles.size(), 15u);
        if (c.kind != about_file) {
            EXPECT_GE(titles.size(), 5u);
        }

        // The text is copied to the scratch folder and counted from there, which checks the real
        // counter against the lines and titles found above.
        install(c.kind, text);
        const text_file_table& table = text_files[c.kind];
        // The two counts can be compared because lines within the width limits are shorter than 75
        // characters and are not split into pieces.
        EXPECT_EQ(table.line_count, lines + 1);
        ASSERT_EQ(table.topic_count, static_cast<int>(titles.size()));
        for (size_t k = 0; k < titles.size(); ++k)
            EXPECT_EQ(table.topic_title[k], padded(titles[k], 15));
    }
}

}   // namespace
