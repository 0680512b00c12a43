// One TARVIK per golfer file: an advisory lock on the golfer file, held for
// the whole run and moved to the new file when a save puts it in place.
#pragma once

#include <string>

// Takes the lock. 0 when it is ours, else the process that holds it (-1
// when that cannot be told).
long lock_golfer_file(const std::string& path);
// Locks the finished new file before it takes the golfer file's name, then
// lets go of the old one.
void move_golfer_lock(const std::string& new_path);
void release_golfer_lock();
