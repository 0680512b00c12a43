// The real file operations behind the save seam; failures note errno as the
// last system error.
#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

// Does file work with POSIX calls, reporting failure as false or null with the cause noted or left
// in errno. Callers reach the virtual operations through file_ops(), which hands out whatever
// `current` points at: the real ones until set_file_ops() puts others in. New files are made by
// create_new(), given their exact mode, filled by write_all() or stdio, and synced before they are
// closed. A rename or link lasts through a crash only once sync_directory_of() has followed it.
file_operations real_operations;
// Not owned: a replacement must outlive its use here.
file_operations* current = &real_operations;

bool fail()
{
    note_system_error(errno);
    return false;
}

std::string directory_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "a/b" gives "a" and "/b" gives "/", where the substring would be empty and name no
    // directory.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates path for writing, only when no name stands there yet and never
// through a link, with the mode given; -1 (errno set) when it cannot.
int create_new(const std::string& path, mode_t mode)
{
    // The mask drops the file type bits, so a whole st_mode may be passed as the mode.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 07777);
}

}   // namespace

bool write_all(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so a cause is given here for the caller to note.
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        // Of 10 bytes with 6 taken, the next turn writes the 4 from bytes + 6.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool file_operations::write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                                     mode_t mode)
{
    const int fd = create_new(path, mode);
    if (fd < 0)
        return fail();
    // The mode asked for, whatever the umask takes away.
    if (fchmod(fd, mode & 07777) != 0 || !write_all(fd, bytes.data(), bytes.size()) ||
        fsync(fd) != 0) {
        // Kept because close() may overwrite errno. The incomplete file stays under its name for
        // the caller to remove.
        const int error = errno;
        close(fd);
        note_system_error(error);
        return false;
    }
    if (close(fd) != 0)
        return fail();
    return true;
}

bool file_operations::read_whole_file(const std::string& path, std::vector<uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail();
    // Cleared only once the file is open: a failed open leaves bytes as they were, a failed read
    // leaves the part read so far.
    bytes.clear();
    uint8_t block[65536];
    for (;;) {
        const ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            close(fd);
            note_system_error(error);
            return false;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), block, block + n);
    }
    close(fd);
    return true;
}

bool file_operations::link_file(const std::string& from, const std::string& to)
{
    // Unlike a rename, this fails when `to` already exists.
    return link(from.c_str(), to.c_str()) == 0 || fail();
}

bool file_operations::rename_file(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 || fail();
}

bool file_operations::remove_file(const std::string& path)
{
    return unlink(path.c_str()) == 0 || fail();
}

bool file_operations::file_exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool file_operations::sync_directory_of(const std::string& path)
{
    const int fd = open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail();
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced || fail();
}

bool file_operations::change_mode(int fd, mode_t mode)
{
    return fchmod(fd, mode & 07777) == 0 || fail();
}

bool file_operations::lock_exclusively(int fd)
{
    // The lock belongs to this open of the file and goes when its last descriptor is closed.
    return flock(fd, LOCK_EX | LOCK_NB) == 0 || fail();
}

file_operations& file_ops()
{
    return *current;
}

void set_file_ops(file_operations* operations)
{
    current = operations != nullptr ? operations : &real_operations;
}

void remove_if_there(const std::string& path)
{
    // Asked first, so that a name that is absent is not noted as a system error.
    if (file_ops().file_exists(path))
        (void)file_ops().remove_file(path);
}

mode_t file_mode_or(const std::string& path, mode_t fallback)
{
    struct stat info {};
    // stat() follows a link, so the mode is its target's; a directory gives the fallback.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return fallback;
    return info.st_mode & 07777;
}

const char* kind_of_file(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "not a regular file";
}

std::FILE* open_regular_file(const std::string& path, std::string& not_regular)
{
    not_regular.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    // Checked on the descriptor, so the answer holds for the very file opened even if the name
    // changes meanwhile.
    if (!S_ISREG(info.st_mode)) {
        not_regular = kind_of_file(info.st_mode);
        close(fd);
        // Set after close(), which could change it.
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    // Non-blocking was wanted for the open alone; reads through stdio go the usual way.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    // Only a successful fdopen() takes the descriptor over, and fclose() then closes it.
    if (file == nullptr)
        close(fd);
    return file;
}

std::FILE* create_new_text_file(const std::string& path, mode_t mode)
{
    const int fd = create_new(path, mode);
    if (fd < 0) {
        note_system_error(errno);
        return nullptr;
    }
    // The umask cuts the mode given to open(): 0666 under 022 becomes 0644, and this puts 0666
    // back.
    fchmod(fd, mode & 07777);
    std::FILE* file = fdopen(fd, "w");
    if (file == nullptr) {
        note_system_error(errno);
        close(fd);
    }
    return file;
}

bool finish_text_file(std::FILE* file)
{
    // stdio's buffer must reach the kernel before fsync() can send it to disk; ferror() tells of
    // writes that failed earlier.
    bool written = std::fflush(file) == 0 && std::ferror(file) == 0;
    if (!written)
        note_system_error(errno != 0 ? errno : EIO);
    if (written && fsync(fileno(file)) != 0) {
        note_system_error(errno);
        written = false;
    }
    // fclose() stands first in the condition so that it runs after a failure too; the first error
    // noted is kept.
    if (std::fclose(file) != 0 && written) {
        note_system_error(errno);
        written = false;
    }
    return written;
}
