// The save of the golfer file with the previous one kept as the backup
// NAME.TVQ. A complete golfer file stands under the golfer name at every
// instant of it, and a failure says what happened and where the golfer's
// data is now; the run goes on after it.
#pragma once

#include <string>

// Writes the golfer file from the program state. Empty on success, else the
// message for the message line.
[[nodiscard]] std::string save_golfer_file();
// The end of a run that F10 did not end (a signal, a fatal error): the run's
// checked rounds are saved as F10 saves them, when anything changed, and the
// golfer's lock is given back. Empty when nothing had to be saved or the
// save worked, else the save's message; `saved` tells whether it wrote.
[[nodiscard]] std::string save_at_an_abrupt_end(bool& saved);
// Where the save keeps the backup: beside the file a link names, for a
// golfer file given as a link.
std::string backup_of_saved_file(const std::string& golfer_path);
