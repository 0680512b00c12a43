// The golfer file's lock (see golfer_lock.h). A POSIX record lock names the
// process that holds it, so the second start can say which one. Such a lock
// goes when this process closes any descriptor of the file, so it is taken
// after the load and the locked descriptor is the only one kept open.
#include "records/golfer_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

int locked_fd = -1;

int open_for_lock(const std::string& path)
{
    const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    int fd = open(path.c_str(), O_RDWR | flags);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = open(path.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == ELOOP)   // a golfer file given as a link: lock what it names
        fd = open(path.c_str(), O_RDONLY | (flags & ~O_NOFOLLOW));
    return fd;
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

// A write lock where the file may be written, else a read lock; either way
// a second TARVIK's probe for a write lock finds it.
bool take_lock(int fd)
{
    const int mode = fcntl(fd, F_GETFL) & O_ACCMODE;
    struct flock lock = whole_file(mode == O_RDONLY ? F_RDLCK : F_WRLCK);
    return fcntl(fd, F_SETLK, &lock) == 0;
}

}   // namespace

long lock_golfer_file(const std::string& path)
{
    release_golfer_lock();
    const int fd = open_for_lock(path);
    if (fd < 0)
        return 0;   // nothing to lock: the start-up has opened the file already
    struct flock probe = whole_file(F_WRLCK);
    if (fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
        close(fd);
        return probe.l_pid > 0 ? probe.l_pid : -1;
    }
    if (!take_lock(fd)) {
        close(fd);
        return -1;
    }
    locked_fd = fd;
    return 0;
}

void move_golfer_lock(const std::string& new_path)
{
    if (locked_fd < 0)
        return;
    const int fd = open(new_path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (!take_lock(fd)) {
        close(fd);
        return;
    }
    close(locked_fd);
    locked_fd = fd;
}

void release_golfer_lock()
{
    if (locked_fd >= 0)
        close(locked_fd);
    locked_fd = -1;
}
