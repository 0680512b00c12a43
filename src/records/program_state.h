// The program state that every screen shares: the golfer and the rounds,
// the dates of the run and the file names, with a changed mark for each data
// file. Each screen keeps its own state in its own folder. There is one
// instance, `program`, for the whole run, held with the rest of the run's
// state and reset with it (reset_run_state). The records take and return
// values; only this file's functions put them into the run's state and take
// them out of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/round_record.h"
#include "records/safe_save.h"
#include "records/tee_table.h"

struct golfer_file_contents;

struct program_state {
    // The golfer.
    std::vector<round_record> round_array;   // capacity max_rounds, in file order
    int16_t round_count = 0;
    int16_t max_rounds = max_rounds_capacity;
    char golfer_name[golfer_name_length + 1] = {};
    char golfer_sex = ' ';
    // The golfer file's changed mark: set by every edit of the golfer or the
    // rounds, beside the file's bytes as the load or the last save left them,
    // so that edits that came back to them write nothing.
    bool golfer_modified = false;
    std::string golfer_on_disk;

    // File names: the golfer file, its backup and the history report.
    std::string golfer_path, backup_path, report_path;

    // The golfer's tees, NAME.TVC beside the file the golfer's save writes
    // into: read at start beside the golfer file, with a changed mark of
    // their own, beside the tees as the read or the last save left them on
    // disk, so that changes that came back to them write nothing.
    tee_table tees;
    std::string tee_path;
    std::vector<tee_record> tees_on_disk;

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

// The run's file names from the command-line name (the tee table's beside
// the file the golfer's save writes into); golfer_name_refusal for a name
// the rule refuses, and nothing changed.
std::string build_file_names(const std::string& argument);
// The golfer file's name without its folder, as the title line shows it.
std::string golfer_file_display_name();
// The tee table's name without its folder, as messages name it: SMITH.TVC
// (before the table's path is set, the golfer file's name with .TVC).
std::string tee_file_display_name();

// What the golfer file's read returned, as the run's golfer and rounds, in
// round arrays of `max_rounds` made afresh; its bytes are what stands on
// disk.
void take_golfer_file(const golfer_file_contents& contents);
// The run's golfer and rounds as the golfer file's bytes.
std::string golfer_file_image();

// The tee table the start read, as the run's tees; what it holds is what
// stands on disk.
void take_tee_table(const tee_table& table);

// Whether the run has anything to save: asks each data file's changed mark
// whether the run changed what the file holds on disk (a run that changed
// nothing writes nothing; a tee table found wrong is never written).
bool anything_to_save();
// Saves the run's golfer and rounds as the golfer file, only under the
// golfer's lock; once written, they are what stands on disk.
[[nodiscard]] save_result save_golfer_file_of_run();
// Saves the run's tees as NAME.TVC in the same way.
[[nodiscard]] save_result save_tee_table_of_run();

// What a save of the run came to for each data file: tried only for a file
// whose changed mark said so, the golfer file first, then the tee table.
struct run_saves {
    bool golfer_tried = false, tees_tried = false;
    save_result golfer, tees;
    // The first failure, empty when every save tried was written.
    std::string failure() const;
};
// Saves every data file that changed; each one written is what stands on
// disk from then on, so that a save tried again writes only what failed.
[[nodiscard]] run_saves save_what_changed();
// The end of a run that F10 did not end (a signal, a fatal error): the run's
// checked rounds and its tees are saved as F10 saves them, when they
// changed, and the golfer's lock is given back. Nothing written and no
// failure when nothing had to be saved.
[[nodiscard]] run_saves save_at_an_abrupt_end();
// The round array emptied at the end of the run.
void clear_round_arrays();
