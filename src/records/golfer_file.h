// The golfer file NAME.TVG: opening it (or creating a new golfer), the
// length check, the load into the program state, its bytes as a save writes
// them, and whether the run changed what stands on disk. Nothing here talks
// to the user: every failure comes back as the text that says what happened.
#pragma once

#include <cstdio>
#include <string>

#include "platform/owned_file.h"
#include "records/golfer_names.h"
#include "records/round_record.h"

// Why the golfer file cannot be opened at all (a link to nothing, a socket,
// a folder, ...), from a look at the name before anything opens it; empty
// when it is a regular file or missing.
std::string golfer_file_refusal(const std::string& path);

// The golfer file opened for reading, or why not; `missing` when nothing
// stands under its name, so that a new golfer may be created.
struct opened_golfer_file {
    owned_file file;
    bool missing = false;
    std::string failure;
};
[[nodiscard]] opened_golfer_file open_golfer_file(const std::string& path);

// Creates a new golfer file of 24 blanks, never over an existing one. Empty
// on success, else the failure text.
[[nodiscard]] std::string create_golfer_file(const std::string& path);

// The number of rounds from the file's length, or why it is refused: empty,
// not 24 + 33 n bytes, or more rounds than `max_rounds`.
struct golfer_file_check {
    int rounds = 0;
    std::string failure;
};
[[nodiscard]] golfer_file_check check_golfer_file(std::FILE* file, const std::string& path);
// Reads the header and `round_count` rounds into the program state; the
// caller owns the file and closes it. Empty on success, else the failure.
[[nodiscard]] std::string load_golfer_file(std::FILE* file, const std::string& path);

// Both: the length check, then the load into round arrays of `max_rounds`
// made afresh. Empty on success, else the failure.
[[nodiscard]] std::string check_and_load_golfer_file(std::FILE* file, const std::string& path);

// All of it: the file opened, checked and loaded. Empty on success, else the
// failure; `missing`, with nothing loaded, when no file stands under the
// name, which each caller meets in its own way (a question, a new golfer,
// a refusal).
[[nodiscard]] std::string open_and_load_golfer_file(const std::string& path, bool& missing);

// Whether a file of this many bytes can be a golfer file: the header and
// whole rounds, 24 + 33 n bytes.
constexpr bool is_golfer_file_length(long length)
{
    return length >= golfer_header_size && (length - golfer_header_size) % round_record_size == 0;
}

// The golfer file's bytes: the header and the rounds in array order.
std::string golfer_file_image();

// Whether the run changed what the golfer file holds on disk (a run that
// changed nothing writes nothing), and the note that it holds it now (the
// load and every save make it).
bool golfer_file_changed();
void note_golfer_file_on_disk();
