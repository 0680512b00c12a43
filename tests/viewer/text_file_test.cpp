// What a line of a text file is, and the line counts and topic tables that
// start-up builds from the rules, help and about files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"
#include "viewer/text_file.h"

namespace {

// An open scratch file holding the text, positioned at its start.
std::FILE* file_with(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    // The rewind also makes the switch from writing to reading valid, which a stream open for both
    // needs.
    std::rewind(file);
    return file;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::FILE* file = file_with(text);
    std::vector<std::string> lines;
    std::string line;
    // A line is added only after a successful read, so an empty file gives an empty list and not
    // one empty line.
    while (read_text_line(file, line))
        lines.push_back(line);
    std::fclose(file);
    return lines;
}

const text_file_table& counted(text_file_kind kind, const std::string& text)
{
    std::FILE* file = file_with(text);
    count_text_file(kind, file);
    std::fclose(file);
    // This refers to the shared table of the kind, so the next count of the same kind overwrites
    // what the caller sees.
    return text_files[kind];
}

// A topic line: the heading padded to column 47, the backquote, the title.
std::string topic(const std::string& heading, const std::string& title)
{
    // The heading may have at most 47 characters; a longer one would make the unsigned subtraction
    // wrap. The backquote lands at index 47, which is column 48.
    return heading + std::string(47 - heading.size(), ' ') + "`" + title;
}

using text_file_test = program_test;

TEST_F(text_file_test, long_lines_are_read_in_pieces_of_75)
{
    // The capital B is the 76th character, so it shows exactly where the line is split.
    const std::string a75(75, 'a'), b76 = std::string(75, 'b') + "B";
    struct line_case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // A line of exactly 75 characters takes its line end with it and leaves no empty piece behind.
    // 151 characters give pieces of 75, 75 and 1.
    const std::vector<line_case> cases = {
        {"75 characters", a75 + "\nnext\n", {a75, "next"}},
        {"76 characters", b76 + "\nnext\n", {std::string(75, 'b'), "B", "next"}},
        {"151 characters", a75 + a75 + "x\n", {a75, a75, "x"}},
        {"last line without a line end", "one\ntwo", {"one", "two"}},
        {"75 at the end of the file", a75, {a75}},
        {"empty lines", "\n\nz\n", {"", "", "z"}},
        {"line ends written as CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"empty file", "", {}},
    };
    for (const line_case& c : cases) {
        EXPECT_EQ(lines_of(c.text), c.lines) << c.what;
        // The count is one more than the number of lines: two lines give 3 and an empty file gives
        // 1.
        EXPECT_EQ(counted(help_file, c.text).line_count, static_cast<int>(c.lines.size()) + 1)
            << c.what;
    }
}

TEST_F(text_file_test, topic_lines_give_their_line_and_title)
{
    const std::string text = "intro\n" + topic("FIRST", "ALPHA") + "\n" + std::string(47, 'x') +
                             "\n" + std::string(46, 'y') + "`NOT A TOPIC\n" +
                             topic("SECOND", "TITLE THAT IS TOO LONG") + "\n" + topic("EMPTY", "") +
                             "\n";
    for (text_file_kind kind : {rules_file, help_file}) {
        const text_file_table& table = counted(kind, text);
        EXPECT_EQ(table.line_count, 7);
        ASSERT_EQ(table.topic_count, 3);
        EXPECT_EQ(table.topic_line[0], 2);
        // Titles are blank-filled or cut to 15 characters, so an empty title becomes 15 blanks.
        EXPECT_STREQ(table.topic_title[0], "ALPHA          ");
        EXPECT_EQ(table.topic_line[1], 5);
        EXPECT_STREQ(table.topic_title[1], "TITLE THAT IS T");
        EXPECT_EQ(table.topic_line[2], 6);
        EXPECT_STREQ(table.topic_title[2], "               ");
    }
    // The same text gives the about file its line count but no topics.
    const text_file_table& about = counted(about_file, text);
    EXPECT_EQ(about.line_count, 7);
    EXPECT_EQ(about.topic_count, 0);
}

TEST_F(text_file_test, topics_beyond_fifteen_get_no_entry)
{
    std::string text;
    for (char initial = 'A'; initial <= 'Q'; ++initial)   // 17 topic lines
        text += topic("HEADING", std::string(1, initial) + "TOPIC") + "\n";
    const text_file_table& table = counted(rules_file, text);
    EXPECT_EQ(table.line_count, 18);
    ASSERT_EQ(table.topic_count, 15);
    EXPECT_EQ(table.topic_line[14], 15);
    EXPECT_STREQ(table.topic_title[14], "OTOPIC         ");
}

}   // namespace
