// The golfer's lock (see golfer_lock.h). An exclusive flock on the lock file
// keeps every other run out, whatever each may open it for; a POSIX record
// lock beside it names the process that holds it, so a second start can say
// which one. A record lock goes when this process closes any descriptor of
// the locked file: the lock file is opened nowhere else, and the golfer
// file, where it stands in for the lock file, is locked only once the load
// has closed it.
#include "records/golfer_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/safe_save_internal.h"

namespace {

int locked_fd = -1;
std::string locked_path;       // the file that locked_fd locks
bool lock_file_made = false;   // by this run

// A lock file removed or replaced while it was being locked is locked again,
// this many times at most.
constexpr int most_tries = 20;

// NAME.TVL beside the file a save of `path` writes into, the same for each
// of the golfer's data files there (NAME.TVG gives NAME.TVL); empty when a
// link's target cannot be named.
std::string lock_file_name(const std::string& path)
{
    return name_beside_saved_file(path, "TVL");
}

golfer_lock in_use_by(long holder)
{
    golfer_lock refused;
    refused.result = lock_result::in_use;
    refused.holder = holder > 0 ? holder : -1;
    return refused;
}

golfer_lock failed_with(const std::string& failure)
{
    golfer_lock refused;
    refused.result = lock_result::failed;
    refused.failure = failure;
    return refused;
}

golfer_lock of_result(lock_result result)
{
    golfer_lock outcome;
    outcome.result = result;
    return outcome;
}

struct flock whole_file(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

// The process whose record lock stands in the way of a write lock: 0 when
// there is none, -1 when there is one but its process cannot be told.
long holder_of(int fd)
{
    struct flock probe = whole_file(F_WRLCK);
    if (fcntl(fd, F_GETLK, &probe) != 0)
        return -1;
    if (probe.l_type == F_UNLCK)
        return 0;
    return probe.l_pid > 0 ? probe.l_pid : -1;
}

// Locks the whole of fd with a record lock, for writing or for reading as it
// was opened, and keeps it open for the run; fd is closed when the lock is
// refused.
golfer_lock lock_whole(int fd, const std::string& path)
{
    const bool for_reading = (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
    struct flock lock = whole_file(for_reading ? F_RDLCK : F_WRLCK);
    if (fcntl(fd, F_SETLK, &lock) == 0) {
        locked_fd = fd;
        locked_path = path;
        return {};
    }
    const int error = errno;
    const golfer_lock refused =
        error == EAGAIN || error == EACCES
            ? in_use_by(holder_of(fd))
            : failed_with("Can't lock " + path + ": " + std::strerror(error) + ".");
    close(fd);
    return refused;
}

// "SMITH" of "golf/SMITH.TVG", as a message names the golfer.
std::string golfer_named(const std::string& golfer_path)
{
    std::string name = golfer_path.substr(golfer_path.rfind('/') + 1);
    const size_t n = name.size();
    if (n > 4 && name[n - 4] == '.' &&
        std::toupper(static_cast<unsigned char>(name[n - 3])) == 'T' &&
        std::toupper(static_cast<unsigned char>(name[n - 2])) == 'V' &&
        std::toupper(static_cast<unsigned char>(name[n - 1])) == 'G')
        name.resize(n - 4);
    return name;
}

// The user name of the owner of fd's file, or the number where it has none.
std::string owner_of(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return "not known";
    const passwd* user = getpwuid(info.st_uid);
    return user != nullptr ? user->pw_name : std::to_string(info.st_uid);
}

// The flock that keeps out every other run on the golfer, whoever made the
// lock file and whatever each opened it for; a record lock of another
// process refuses too, as from a TARVIK that locks by record locks alone.
// fd stays open either way.
golfer_lock exclude_other_runs(int fd, const std::string& path)
{
    if (!file_ops().lock_exclusively(fd)) {
        const int error = last_system_error();
        if (error == EWOULDBLOCK)
            return in_use_by(holder_of(fd));
        return failed_with(path + " cannot be locked here (" + std::strerror(error) +
                           "); its owner is " + owner_of(fd) + ".");
    }
    const long other = holder_of(fd);
    return other > 0 ? in_use_by(other) : golfer_lock{};
}

// Whether the name still stands for the file fd has open: a lock file
// removed or replaced since it was opened locks nothing that another run
// would find.
bool still_named(int fd, const std::string& path)
{
    struct stat named {
    }, opened{};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

constexpr int lock_open_flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool is_refusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Why an existing name cannot be opened as the lock file: what it is when it
// is no file, none_there when it has gone since.
golfer_lock cannot_open(const std::string& path, const std::string& golfer_path, int error)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return of_result(lock_result::none_there);
    if (info.st_mode != 0 && !S_ISREG(info.st_mode))
        return failed_with(path + " is " + kind_of_file(info.st_mode) + ", not a lock file.");
    if (error == EACCES || error == EPERM)
        return failed_with(path + " is there but cannot be opened (" + std::strerror(error) +
                           "): another TARVIK may be running on " + golfer_named(golfer_path) +
                           ".");
    return failed_with("Can't open the lock file " + path + ": " + std::strerror(error) + ".");
}

// The lock file opened for its lock, or why not.
struct lock_file {
    int fd = -1;
    bool made = false;     // by this run
    std::string warning;   // the new file's mode could not be set
    golfer_lock refused;   // fd < 0: what comes of it
};

// Opens the lock file for writing, made with mode 0644 when it is new and
// asked for, so that other users may read it; one this user may not write
// is opened for reading.
lock_file open_lock_file(const std::string& path, const std::string& golfer_path,
                         missing_lock_file missing)
{
    lock_file file;
    if (missing == missing_lock_file::made) {
        file.fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | lock_open_flags, 0644);
        if (file.fd >= 0) {
            file.made = true;
            // Whatever the umask took away; without it another user's run is refused.
            if (!file_ops().change_mode(file.fd, 0644))
                file.warning = "warning: can't make " + path + " readable by other users (" +
                               system_error_text(last_system_error()) +
                               "); their TARVIK may be refused on " + golfer_named(golfer_path) +
                               ".";
            return file;
        }
        const int error = errno;
        // Not there and not to be made: a read-only folder, or none at all.
        if (is_refusal(error) || error == ENOENT) {
            file.refused = of_result(lock_result::no_lock_file);
            return file;
        }
        if (error != EEXIST) {
            file.refused =
                failed_with("Can't open the lock file " + path + ": " + std::strerror(error) + ".");
            return file;
        }
    }
    file.fd = open(path.c_str(), O_RDWR | lock_open_flags);
    if (file.fd < 0 && is_refusal(errno))
        file.fd = open(path.c_str(), O_RDONLY | lock_open_flags);
    if (file.fd < 0) {
        file.refused = cannot_open(path, golfer_path, errno);
        return file;
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        close(file.fd);
        file.fd = -1;
        file.refused = failed_with(
            info.st_mode != 0
                ? path + " is " + kind_of_file(info.st_mode) + ", not a lock file."
                : "Can't look at the lock file " + path + ": " + std::strerror(error) + ".");
    }
    return file;
}

}   // namespace

golfer_lock lock_golfer(const std::string& golfer_path, missing_lock_file missing)
{
    release_golfer_lock();
    const std::string lock_path = lock_file_name(golfer_path);
    if (lock_path.empty())   // a link whose target cannot be named
        return of_result(lock_result::no_lock_file);
    for (int tries = 0; tries < most_tries; ++tries) {
        const lock_file file = open_lock_file(lock_path, golfer_path, missing);
        // One gone between the make and the open is made again.
        if (file.fd < 0 && file.refused.result == lock_result::none_there &&
            missing == missing_lock_file::made)
            continue;
        if (file.fd < 0)
            return file.refused;
        golfer_lock outcome = exclude_other_runs(file.fd, lock_path);
        if (outcome.result != lock_result::taken) {
            close(file.fd);
            return outcome;
        }
        outcome = lock_whole(file.fd, lock_path);
        if (outcome.result != lock_result::taken)
            return outcome;
        if (still_named(locked_fd, lock_path)) {
            lock_file_made = file.made;
            outcome.warning = file.warning;
            return outcome;
        }
        release_golfer_lock();   // the name stands for another file now: lock that one
    }
    return failed_with("Can't lock " + lock_path +
                       ": it was removed or replaced each time it was locked.");
}

golfer_lock lock_golfer_file_itself(const std::string& golfer_path)
{
    release_golfer_lock();
    const int fd = open(golfer_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed_with("Can't lock " + golfer_path + ": " + std::strerror(errno) + ".");
    // Another TARVIK that locks the golfer file the same way holds a read
    // lock, which a read lock of ours would share: any lock there refuses.
    const long holder = holder_of(fd);
    if (holder != 0) {
        close(fd);
        return in_use_by(holder);
    }
    return lock_whole(fd, golfer_path);
}

void release_golfer_lock()
{
    if (locked_fd >= 0)
        close(locked_fd);
    locked_fd = -1;
    locked_path.clear();
    lock_file_made = false;
}

void release_golfer_lock_leaving_no_file()
{
    if (locked_fd >= 0 && lock_file_made && still_named(locked_fd, locked_path))
        (void)file_ops().remove_file(locked_path);   // while the lock is still held
    release_golfer_lock();
}

bool golfer_lock_held(const std::string& path)
{
    return locked_fd >= 0 && (locked_path == path || locked_path == lock_file_name(path));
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
