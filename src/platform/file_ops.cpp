// The real file operations behind the save seam; failures note errno as the
// last system error.
#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

namespace {

file_operations real_operations;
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
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool file_operations::write_whole_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail();
    if (!write_all(fd, bytes) || fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        note_system_error(error);
        return false;
    }
    if (close(fd) != 0)
        return fail();
    return true;
}

bool file_operations::rename_file(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 || fail();
}

bool file_operations::remove_file(const std::string& path)
{
    return std::remove(path.c_str()) == 0 || fail();
}

bool file_operations::file_exists(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0;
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

file_operations& file_ops()
{
    return *current;
}

void set_file_ops(file_operations* operations)
{
    current = operations != nullptr ? operations : &real_operations;
}
