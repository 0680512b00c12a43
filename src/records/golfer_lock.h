// One TARVIK per golfer: a POSIX write lock on the lock file NAME.TVL beside
// the file the save writes into, held for the whole run. The lock names the
// golfer, not the file that stands under the golfer name, so a save that
// replaces the file (or fails half way) never lets a second TARVIK in.
#pragma once

#include <string>

enum class lock_result {
    taken,          // the lock is ours until release_golfer_lock
    in_use,         // another process holds it
    no_lock_file,   // NAME.TVL cannot be made (a read-only folder): lock the golfer file itself
    failed,         // the lock file is there but cannot serve (a link, a folder, ...)
};

struct golfer_lock {
    lock_result result = lock_result::taken;
    long holder = -1;      // in_use: the process that holds the lock, -1 when it cannot be told
    std::string failure;   // failed: why
};

// Takes the golfer's lock before anything else touches the golfer's files.
// An existing NAME.TVL that this user may not write (another user's) is
// locked for reading, which a running TARVIK's write lock refuses.
[[nodiscard]] golfer_lock lock_golfer(const std::string& golfer_path);
// Where NAME.TVL cannot be made: a read lock on the golfer file itself,
// taken after the load, since closing any descriptor of the locked file lets
// the lock go.
[[nodiscard]] golfer_lock lock_golfer_file_itself(const std::string& golfer_path);
void release_golfer_lock();

// Why a lock that is not ours ends the start: "SMITH.TVG is in use by another
// TARVIK (process 4711).", or why the lock file cannot serve; empty when the
// lock was taken or is still to be taken on the golfer file itself.
std::string lock_refusal(const golfer_lock& lock, const std::string& golfer_path);
// After the load, where NAME.TVL could not be made: the read lock on the
// golfer file itself, when one stands. Empty when the golfer is locked (or
// there is no file yet to lock), else why not, as lock_refusal says it.
std::string lock_after_load(const golfer_lock& lock, const std::string& golfer_path);
