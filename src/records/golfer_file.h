// The golfer file NAME.TVG: opening it (or creating a new golfer), the
// length check, the read that returns what it holds, and its bytes as a save
// writes them. Nothing here talks to the user: every failure comes back as
// the text that says what happened.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/owned_file.h"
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

// The golfer as the golfer file's header holds it.
struct golfer_header {
    std::string name = std::string(golfer_name_length, ' ');   // its 23 bytes as they stand
    char sex = ' ';
};

// What a golfer file holds: the golfer and the rounds in file order. A new
// golfer has a blank name and sex and no rounds.
struct golfer_file_contents {
    golfer_header golfer;
    std::vector<round_record> rounds;
};

// The number of rounds from the file's length, or why it is refused: empty,
// not 24 + 33 n bytes, or more rounds than `max_rounds_capacity`.
struct golfer_file_check {
    int rounds = 0;
    std::string failure;
};
[[nodiscard]] golfer_file_check check_golfer_file(std::FILE* file, const std::string& path);

// What the read of a golfer file came to: what it holds, or why it could not
// be read; `missing`, with nothing read, when no file stands under the name,
// which each caller meets in its own way (a question, a new golfer, a
// refusal).
struct golfer_file_read {
    golfer_file_contents contents;
    bool missing = false;
    std::string failure;
};
// The length check, then the header and the rounds read; the caller owns
// the file and closes it.
[[nodiscard]] golfer_file_read read_golfer_file(std::FILE* file, const std::string& path);
// All of it: the file opened, checked and read.
[[nodiscard]] golfer_file_read open_and_read_golfer_file(const std::string& path);

// Whether a file of this many bytes can be a golfer file: the header and
// whole rounds, 24 + 33 n bytes.
constexpr bool is_golfer_file_length(long length)
{
    return length >= golfer_header_size && (length - golfer_header_size) % round_record_size == 0;
}

// The golfer file's bytes: the header and the rounds in their order.
std::string golfer_file_bytes(const golfer_header& golfer, const std::vector<round_record>& rounds);
