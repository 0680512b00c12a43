// The program state that every screen shares: the golfer and the rounds,
// the dates of the run and the file names. Each screen keeps its own state
// in its own folder. There is one instance, `program`, for the whole run,
// held with the rest of the run's state and reset with it (reset_run_state).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/round_record.h"

constexpr int16_t max_rounds_capacity = 1985;   // what a 65,535-byte block holds

struct program_state {
    // The golfer.
    std::vector<round_record> round_array;   // capacity max_rounds, in file order
    int16_t round_count = 0;
    int16_t max_rounds = max_rounds_capacity;
    char golfer_name[golfer_name_length + 1] = {};
    char golfer_sex = ' ';
    bool golfer_modified = false;

    // File names: the golfer file, its backup and the history report.
    std::string golfer_path, backup_path, report_path;

    // Dates of the run, fixed at start.
    uint16_t today = 0, yesterday = 0;
    uint8_t this_year = 0;
    std::string today_text;

    // Where the rules, help and about files were found at start.
    std::string text_file_path[3];

    // The view of the rounds on file that the engine and the screens read;
    // valid until the rounds change.
    golfer_rounds rounds_on_file() const
    {
        return {round_array.data(), round_count, golfer_sex, this_year};
    }
    // The rounds on file as the round editor (and the import) change them.
    rounds_to_change rounds_on_file_to_change()
    {
        return {round_array.data(), round_count, max_rounds, golfer_modified};
    }
};

extern program_state& program;

// The round array sized to `max_rounds`, zero-filled; done once at start-up
// (and by tests that load rounds).
void allocate_round_arrays();
// The round array emptied at the end of the run.
void clear_round_arrays();
