// The golfer file NAME.TVG: its three names (with the backup NAME.TVQ and the
// history report NAME.TVX), opening or creating it, the length check, the
// load, and the save that keeps the previous file as the backup. Start-up
// failures print their message on the plain screen and end with exit code 1.
#pragma once

#include <cstdio>
#include <string>

#include "platform/owned_file.h"
#include "records/round_record.h"

// Builds `golfer_path`, `backup_path` and `report_path` from the command-line
// name. Only the last component of a name with a directory is upper-cased;
// a ".TVG" ending in any case is dropped. Returns the message for a name the
// rules refuse (1 to 8 letters, digits, '_' or '-'), empty when it is fine.
std::string build_file_names(const std::string& argument);

// The golfer file's name without its directory, as the title line shows it.
std::string golfer_file_display_name();

// Opens `golfer_path` for reading; offers to create it when it is missing.
owned_file open_golfer_file();
// The number of rounds from the file's length; ends the program on a bad one.
int check_golfer_file(std::FILE* file);
// Reads the header and the rounds into the program state; the caller owns
// the file and closes it.
void load_golfer_file(std::FILE* file);

// Writes the golfer file with the previous one kept as the backup. Returns an
// empty text on success, else the message that says what happened and where
// the golfer's data now is.
std::string save_golfer_file();
// Whether the run changed what the golfer file holds on disk (a run that
// changed nothing writes nothing), and the note that it holds it now.
bool golfer_file_changed();
void note_golfer_file_on_disk();
// The end of a run that F10 did not end (a signal, a fatal error): the run's
// checked rounds are saved as F10 saves them, when anything changed, and the
// golfer file's lock is given back. Empty when nothing had to be saved or the
// save worked, else the save's message; `saved` tells whether it wrote.
std::string save_at_an_abrupt_end(bool& saved);

// The names the save works with: the file saved into (the target of a
// link), its backup and the golfer's lock file beside it, the new file's
// temporary name while it is written, its name once it is whole, and the
// backup's temporary name. `failure` says why they cannot be made (a link
// whose target cannot be named); the save is refused then.
struct save_names {
    std::string golfer, backup, lock, unfinished, fresh, backup_fresh;
    std::string failure;
};
save_names save_names_for(const std::string& golfer_path);
// Copies a file's bytes and permissions under a name that must not exist
// yet (see write_new_file).
bool copy_as_new_file(const std::string& from, const std::string& to);
// Puts the whole new file in place: the old file becomes the backup, then
// the new one takes the golfer name. Empty on success, else the message.
std::string install_new_file(const save_names& names);

// Why the golfer file cannot be opened at all (a link to nothing, a socket,
// a folder, ...), looked at before anything opens it; empty when it is a
// regular file or missing.
std::string golfer_file_refusal(const std::string& path);

// At start, once the lock is taken: the files a save writes before its new
// file is whole go, since they are never of use.
void remove_unfinished_files(const std::string& golfer_path);
// When the golfer file is missing, offers to restore a whole left-over new
// file or the backup, or lets the user choose between them (true when
// restored). When it is there and a whole new file is left over beside it,
// says so and offers to put the new file in its place.
bool offer_recovery();
void report_leftover_new_file();

// Whether a file of this many bytes can be a golfer file: the header and
// whole rounds, 24 + 33 n bytes.
constexpr bool is_golfer_file_length(long length)
{
    return length >= golfer_header_size && (length - golfer_header_size) % round_record_size == 0;
}

// The golfer file's bytes: the header and the rounds in array order.
std::string golfer_file_image();
