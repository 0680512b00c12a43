// The rules, help and about files: where they are found, what a line of
// them is, and the line counts and topic tables built from them at start.
// The start-up count and the viewer's pages read lines with the same
// function, so that they always agree on what a line is.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

enum text_file_kind { rules_file = 0, help_file = 1, about_file = 2 };

// Line counts and topic index of one of the text files (rules, help, about).
struct text_file_table {
    int16_t line_count = 0;   // lines read plus one
    int16_t topic_count = 0;
    int16_t topic_line[20] = {};
    char topic_title[15][20] = {};
};
// The tables of the three files, by text_file_kind, built at start; held
// with the rest of the run's state and reset with it (reset_run_state).
extern std::array<text_file_table, 3>& text_files;

// "TARVIK.RUL", "TARVIK.HLP" or "TARVIK.ABO".
std::string text_file_name(text_file_kind kind);

// The folders searched for the text files, in their order: the current
// folder, then share/tarvik beside the folder of the program (bin/tarvik
// finds ../share/tarvik, wherever the install was put), then, for a program
// run from its build folder, the source tree's data folder.
std::vector<std::string> text_file_folders();
// The file in the first of those folders that has it; empty when none has.
std::string find_text_file(text_file_kind kind);
// Replaces the folders searched, in their order (for tests); an empty list
// brings back the usual three.
void set_text_file_folders(const std::vector<std::string>& folders);

// The longest piece of a line that is read as one line; a longer line of
// the file is read in pieces of this length, each of them one line.
constexpr size_t text_line_piece = 75;

// Reads the next line (without its line end) into line; false at the end.
bool read_text_line(std::FILE* file, std::string& line);

// A topic line has a backquote in column 48 and its title in columns 49-63.
bool is_topic_line(const std::string& line);

// Counts the lines of the open file into text_files[kind] and, for
// the rules and the help, builds the topic index (at most 15 topics; later
// topic lines are shown as text but get no entry).
void count_text_file(text_file_kind kind, std::FILE* file);
