// The golfer's lock (see golfer_lock.h). A POSIX record lock names the
// process that holds it, so a second start can say which one. Such a lock
// goes when this process closes any descriptor of the locked file: the lock
// file is opened nowhere else, and the golfer file, where it stands in for
// the lock file, is locked only once the load has closed it.
#include "records/golfer_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_ops.h"
#include "records/golfer_files_internal.h"

namespace {

int locked_fd = -1;

struct flock whole_file(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

// The process whose lock stands in the way of a write lock: 0 when there is
// none, -1 when there is one but its process cannot be told.
long holder_of(int fd)
{
    struct flock probe = whole_file(F_WRLCK);
    if (fcntl(fd, F_GETLK, &probe) != 0)
        return -1;
    if (probe.l_type == F_UNLCK)
        return 0;
    return probe.l_pid > 0 ? probe.l_pid : -1;
}

// Locks the whole of fd, for writing or for reading as it was opened, and
// keeps it open for the run; fd is closed when the lock is refused.
golfer_lock lock_whole(int fd, const std::string& path)
{
    const bool for_reading = (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
    struct flock lock = whole_file(for_reading ? F_RDLCK : F_WRLCK);
    if (fcntl(fd, F_SETLK, &lock) == 0) {
        locked_fd = fd;
        return {};
    }
    const int error = errno;
    golfer_lock refused;
    if (error == EAGAIN || error == EACCES) {
        refused.result = lock_result::in_use;
        const long holder = holder_of(fd);
        refused.holder = holder > 0 ? holder : -1;
    } else {
        refused.result = lock_result::failed;
        refused.failure = "Can't lock " + path + ": " + std::strerror(error) + ".";
    }
    close(fd);
    return refused;
}

constexpr int lock_open_flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool is_refusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Opens the lock file for writing, made with mode 0644 when it is new, so
// that other users may read it; one this user may not write is opened for
// reading. -1 with errno set when it cannot be opened.
int open_lock_file(const std::string& path)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | lock_open_flags, 0644);
    if (fd >= 0) {
        fchmod(fd, 0644);   // whatever the umask took away
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    fd = open(path.c_str(), O_RDWR | lock_open_flags);
    if (fd < 0 && is_refusal(errno))
        fd = open(path.c_str(), O_RDONLY | lock_open_flags);
    return fd;
}

}   // namespace

golfer_lock lock_golfer(const std::string& golfer_path)
{
    release_golfer_lock();
    const save_names names = save_names_for(golfer_path);
    golfer_lock outcome;
    if (!names.failure.empty()) {   // a link whose target cannot be named
        outcome.result = lock_result::no_lock_file;
        return outcome;
    }
    const int fd = open_lock_file(names.lock);
    if (fd < 0) {
        const int error = errno;
        // Not there and not to be made: a read-only folder, or none at all.
        if (is_refusal(error) || error == ENOENT) {
            outcome.result = lock_result::no_lock_file;
            return outcome;
        }
        outcome.result = lock_result::failed;
        outcome.failure =
            "Can't open the lock file " + names.lock + ": " + std::strerror(error) + ".";
        return outcome;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        const bool looked_at = info.st_mode != 0;
        close(fd);
        outcome.result = lock_result::failed;
        outcome.failure =
            looked_at
                ? names.lock + " is " + kind_of_file(info.st_mode) + ", not a lock file."
                : "Can't look at the lock file " + names.lock + ": " + std::strerror(error) + ".";
        return outcome;
    }
    return lock_whole(fd, names.lock);
}

golfer_lock lock_golfer_file_itself(const std::string& golfer_path)
{
    release_golfer_lock();
    const int fd = open(golfer_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        golfer_lock outcome;
        outcome.result = lock_result::failed;
        outcome.failure = "Can't lock " + golfer_path + ": " + std::strerror(errno) + ".";
        return outcome;
    }
    // Another TARVIK that locks the golfer file the same way holds a read
    // lock, which a read lock of ours would share: any lock there refuses.
    const long holder = holder_of(fd);
    if (holder != 0) {
        close(fd);
        golfer_lock outcome;
        outcome.result = lock_result::in_use;
        outcome.holder = holder;
        return outcome;
    }
    return lock_whole(fd, golfer_path);
}

void release_golfer_lock()
{
    if (locked_fd >= 0)
        close(locked_fd);
    locked_fd = -1;
}

std::string lock_refusal(const golfer_lock& lock, const std::string& golfer_path)
{
    if (lock.result == lock_result::in_use)
        return golfer_path + " is in use by another TARVIK" +
               (lock.holder > 0 ? " (process " + std::to_string(lock.holder) + ")." : ".");
    if (lock.result == lock_result::failed)
        return lock.failure;
    return "";
}

std::string lock_after_load(const golfer_lock& lock, const std::string& golfer_path)
{
    if (lock.result != lock_result::no_lock_file || !file_ops().file_exists(golfer_path))
        return "";
    return lock_refusal(lock_golfer_file_itself(golfer_path), golfer_path);
}
