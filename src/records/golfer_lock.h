// One TARVIK per golfer: the lock file NAME.TVL beside the file the save
// writes into, locked for the whole run. The lock names the golfer, not the
// file that stands under the golfer name, so a save that replaces the file
// (or fails half way) never lets a second TARVIK in; and it holds whichever
// user made the lock file, so that the runs of several users exclude each
// other too.
#pragma once

#include <string>

enum class lock_result {
    taken,          // the lock is ours until release_golfer_lock
    in_use,         // another process holds it
    no_lock_file,   // NAME.TVL is not there and cannot be made (a read-only folder):
                    // lock the golfer file itself
    none_there,     // NAME.TVL is not there and was not to be made: nothing is locked
    failed,         // the lock file cannot serve (a link, a folder, one that cannot be
                    // opened or locked)
};

struct golfer_lock {
    lock_result result = lock_result::taken;
    long holder = -1;      // in_use: the process that holds the lock, -1 when it cannot be told
    std::string failure;   // failed: why
    std::string warning;   // taken, with this to say: the new lock file's mode could not be set
};

// Whether a missing NAME.TVL is made, as for every run that may write, or
// left missing, as for a dry run, which then reads the golfer file as it
// stands and writes nothing.
enum class missing_lock_file { made, left_missing };

// Takes the golfer's lock before anything else touches the golfer's files:
// an exclusive flock on NAME.TVL, which any open of it takes (one of another
// user's lock file is for reading only), and a record lock beside it that
// names this process to a run it refuses. Once locked, NAME.TVL must still
// name the file locked; one removed or replaced in between is locked again.
[[nodiscard]] golfer_lock lock_golfer(const std::string& golfer_path,
                                      missing_lock_file missing = missing_lock_file::made);
// Where NAME.TVL cannot be made: a read lock on the golfer file itself,
// taken after the load, since closing any descriptor of the locked file lets
// the lock go.
[[nodiscard]] golfer_lock lock_golfer_file_itself(const std::string& golfer_path);
void release_golfer_lock();
// Gives the lock back, but first, while it is still held, removes the lock
// file when this run made it and the name still stands for it: a run that
// wrote nothing leaves nothing behind.
void release_golfer_lock_leaving_no_file();
// Whether this run holds the lock of the golfer of `path`, on its lock file
// or, where none can be made, on the golfer file itself. `path` is the golfer
// file or another of the golfer's data files beside it, which names the same
// lock file (NAME.TVL for NAME.TVG and NAME.TVC alike). Nothing writes the
// golfer's files without it.
bool golfer_lock_held(const std::string& path);

// Why a lock that is not ours ends the start: "SMITH.TVG is in use by another
// TARVIK (process 4711).", or why the lock file cannot serve; empty when the
// lock was taken or is still to be taken on the golfer file itself.
std::string lock_refusal(const golfer_lock& lock, const std::string& golfer_path);
// After the load, where NAME.TVL could not be made: the read lock on the
// golfer file itself, when one stands. Empty when the golfer is locked (or
// there is no file yet to lock), else why not, as lock_refusal says it.
std::string lock_after_load(const golfer_lock& lock, const std::string& golfer_path);
