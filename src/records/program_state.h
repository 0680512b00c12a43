// The program state that every screen shares: the golfer and the rounds,
// the dates of the run, the file names, the editing variables and the
// tables of the text files. There is one instance, `program`, for the whole
// run; tests make a fresh one for every case with `program = program_state{}`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "records/round_record.h"

constexpr int16_t max_rounds_capacity = 1985;  // what a 65,535-byte block holds

// Line counts and topic index of one of the text files (rules, help, about).
struct text_file_table {
    int16_t line_count = 0;   // lines read plus one
    int16_t topic_count = 0;
    int16_t topic_line[20] = {};
    char topic_title[15][20] = {};
};

enum text_file_kind { rules_file = 0, help_file = 1, about_file = 2 };

struct program_state {
    int16_t command_key = key::main_menu;

    // The golfer.
    std::vector<round_record> round_array;   // capacity max_rounds, in file order
    int16_t round_count = 0;
    int16_t max_rounds = max_rounds_capacity;
    std::vector<int16_t> work_order, work_values, work_rounds;
    char golfer_name[golfer_name_length + 1] = {};
    char golfer_sex = ' ';
    bool golfer_modified = false;

    // File names: the golfer file, its backup and the history report.
    std::string golfer_path, backup_path, report_path;

    // Dates of the run, fixed at start.
    uint16_t today = 0, yesterday = 0;
    uint8_t this_year = 0;
    std::string today_text;

    // Screens and editing.
    char screen_kind = ' ';
    int16_t list_top = 0;
    int16_t cursor_col = 1, cursor_row = 1, edit_row = 1;
    bool entry_ok = true;
    bool insert_mode = false;

    // The round editor's memory between entries.
    char search_text[24] = {};
    int16_t found_round = -1;
    bool row_changed = false;

    // The clock's memory: the last time and date texts drawn.
    std::string clock_text, clock_date_text;

    // The history report's memory of the last handicap written.
    int16_t previous_handicap = 0;

    text_file_table text_files[3];
    std::string text_file_path[3];   // where each text file was found at start
};

extern program_state program;

// The round array sized to `max_rounds` and the work arrays beside it, all
// zero-filled; done once at start-up (and by tests that load rounds).
void allocate_round_arrays();
