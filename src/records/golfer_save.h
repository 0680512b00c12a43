// The save of the golfer file with the previous one kept as the backup
// NAME.TVQ. A complete golfer file stands under the golfer name at every
// instant of it, and a failure says what happened and where the golfer's
// data is now; the run goes on after it.
#pragma once

#include <string>

// What a save (or the restore of a save cut short) came to.
struct save_result {
    bool written = false;     // the new file stands under the golfer name
    std::string failure;      // not written: the message for the message line
    std::string not_synced;   // written, but the folder could not be synced: "the folder
                              // was not synced (Input/output error): a power cut now
                              // could lose it"
};

// Writes the golfer file from the program state, only under the golfer's
// lock.
[[nodiscard]] save_result save_golfer_file();
// The end of a run that F10 did not end (a signal, a fatal error): the run's
// checked rounds are saved as F10 saves them, when anything changed, and the
// golfer's lock is given back. Nothing written and no failure when nothing
// had to be saved.
[[nodiscard]] save_result save_at_an_abrupt_end();
// A line of its own for standard error when the folder of a file put in
// place was not synced: "SMITH.TVG is saved, but the folder was not synced
// (...): a power cut now could lose it." (`done` is "saved" or "restored");
// empty when it was.
std::string not_synced_line(const save_result& result, const std::string& golfer_path,
                            const char* done = "saved");
// Where the save keeps the backup: beside the file a link names, for a
// golfer file given as a link.
std::string backup_of_saved_file(const std::string& golfer_path);
