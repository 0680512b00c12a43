// The file writes that must be safe (the golfer file's save) go through this
// seam, so that tests can make any step fail and prove that the previous
// file always stands under the golfer name or the backup name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class file_operations {
public:
    virtual ~file_operations() = default;
    // Creates or replaces path with bytes, flushed to disk before it returns.
    virtual bool write_whole_file(const std::string& path, const std::vector<uint8_t>& bytes);
    // Renames atomically, replacing to when it exists.
    virtual bool rename_file(const std::string& from, const std::string& to);
    virtual bool remove_file(const std::string& path);
    virtual bool file_exists(const std::string& path);
    // Makes the renames in the directory of path last.
    virtual bool sync_directory_of(const std::string& path);
};

file_operations& file_ops();
void set_file_ops(file_operations* operations);   // nullptr: the real ones
