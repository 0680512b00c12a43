// The file writes that must be safe (the golfer file's save, the report) go
// through this seam, so that tests can make any step fail and prove that a
// complete golfer file always stands under its name and no backup is lost.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Each operation returns false, with the error noted, when it fails.
class file_operations {
public:
    virtual ~file_operations() = default;
    // Creates path, which must not exist yet (never through a link), with the
    // mode given, writes bytes, flushes them to disk and closes it; every
    // write and the close are checked.
    [[nodiscard]] virtual bool write_new_file(const std::string& path,
                                              const std::vector<uint8_t>& bytes, mode_t mode);
    [[nodiscard]] virtual bool read_whole_file(const std::string& path,
                                               std::vector<uint8_t>& bytes);
    // A second name for the file: a hard link.
    [[nodiscard]] virtual bool link_file(const std::string& from, const std::string& to);
    // Renames atomically, replacing to when it exists.
    [[nodiscard]] virtual bool rename_file(const std::string& from, const std::string& to);
    [[nodiscard]] virtual bool remove_file(const std::string& path);
    // Whether a name exists at all (a link counts as itself, not its target).
    [[nodiscard]] virtual bool file_exists(const std::string& path);
    // Makes the renames in the directory of path last.
    [[nodiscard]] virtual bool sync_directory_of(const std::string& path);
    // Sets the permission bits of an open file, whatever the umask took away.
    [[nodiscard]] virtual bool change_mode(int fd, mode_t mode);
    // Takes the lock that excludes every other open of the file (flock,
    // exclusive, without waiting), which a descriptor opened for reading
    // takes too; EWOULDBLOCK noted when another open of it holds the lock.
    [[nodiscard]] virtual bool lock_exclusively(int fd);
};

file_operations& file_ops();
void set_file_ops(file_operations* operations);   // nullptr: the real ones

// Removes what stands under a name where a new file is to be made (a
// left-over, or a link, which is never followed), through file_ops(). When
// it cannot, making the new file there fails and says why.
void remove_if_there(const std::string& path);

// Writes all of the bytes, going on after an interrupted or partial write;
// false (errno set) when the descriptor takes no more.
bool write_all(int fd, const void* data, size_t size);

// What a file of this mode is, for a message: "a directory", "a FIFO",
// "a socket", "a device", "a symbolic link", else "not a regular file".
const char* kind_of_file(mode_t mode);

// The permission bits of an existing file, or fallback when it has none.
mode_t file_mode_or(const std::string& path, mode_t fallback);

// Opens a file for reading without blocking on it (a FIFO would wait for a
// writer forever) and only when it is a regular file. On failure nullptr,
// with errno set; for a name that is something else, not_regular tells what
// it is ("a directory", "a FIFO", ...).
[[nodiscard]] std::FILE* open_regular_file(const std::string& path, std::string& not_regular);

// A new text file for writing, created exclusively and never through a
// link, with the mode given; nullptr on failure (the error noted).
[[nodiscard]] std::FILE* create_new_text_file(const std::string& path, mode_t mode);
// Flushes, syncs and closes a file written through stdio, checking that
// every write and the close succeeded (the error noted when not).
[[nodiscard]] bool finish_text_file(std::FILE* file);
