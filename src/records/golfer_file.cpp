// Opening, creating, checking and reading the golfer file, and its bytes
// (see golfer_file.h). The read keeps every byte: what it returns, written
// again, gives the file it read.
#include "records/golfer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/file_ops.h"

namespace {

std::string cannot_open(const std::string& path, int error)
{
    return "Can't open " + path + ": " + std::strerror(error) + ".";
}

}   // namespace

std::string golfer_file_refusal(const std::string& path)
{
    struct stat info {};
    // A missing name is no refusal: the open that follows meets ENOENT itself and reports the file
    // as missing.
    if (lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "" : cannot_open(path, errno);
    // For a link, stat replaces what lstat found with the link's target, so the check for a
    // regular file below judges the target, and a link to a regular file is accepted.
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return cannot_open(path, errno);
        char target[PATH_MAX];
        // readlink writes no terminating zero, so the name is built from the length it returns; a
        // failed call gives an empty name.
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        const std::string named(target, length > 0 ? static_cast<size_t>(length) : 0);
        return path + " is a link to " + named + ", which does not exist.";
    }
    if (!S_ISREG(info.st_mode))
        return path + " is " + kind_of_file(info.st_mode) + ", not a golfer file.";
    return "";
}

opened_golfer_file open_golfer_file(const std::string& path)
{
    opened_golfer_file opened;
    opened.failure = golfer_file_refusal(path);
    if (!opened.failure.empty())
        return opened;
    std::string not_regular;   // what took the name since the look
    opened.file.reset(open_regular_file(path, not_regular));
    // Copied at once, before the text building below can change errno.
    const int error = errno;
    if (!not_regular.empty())
        opened.failure = path + " is " + not_regular + ", not a golfer file.";
    else if (opened.file == nullptr)
        opened.failure = cannot_open(path, error);
    // A missing file has its failure text as well, so a caller that treats it apart must test this
    // flag first. A link to nothing was refused above and never counts as missing.
    opened.missing = opened.file == nullptr && not_regular.empty() && error == ENOENT;
    return opened;
}

// A file that could not be written in full is taken away again, so that no
// start finds a golfer file of fewer than 24 bytes.
std::string create_golfer_file(const std::string& path)
{
    const auto failure = [&](int error) {
        return "Can't create new golfer " + path + ": " + std::strerror(error) + ".";
    };
    // O_EXCL makes the open fail when the name exists, even as a link, so an existing golfer is
    // not emptied.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(errno);
    const char blanks[golfer_header_size + 1] = "                        ";
    int error = write_all(fd, blanks, golfer_header_size) ? 0 : errno;
    // An error that shows only at close counts as a failed write; an earlier write error is kept,
    // being the first cause.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return "";
    // Reached only after the open above created the file, so this cannot take away a golfer that
    // stood there before.
    unlink(path.c_str());
    return failure(error);
}

golfer_file_check check_golfer_file(std::FILE* file, const std::string& path)
{
    golfer_file_check check;
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    // Back to the start, because read_golfer_file reads the header from the current position.
    std::fseek(file, 0, SEEK_SET);
    if (length == 0) {
        check.failure = path + " is a zero length file.";
    } else if (!is_golfer_file_length(length)) {
        check.failure = path + " is not a TARVIK data file or is corrupted.";
    } else {
        // A file of 90 bytes holds (90 - 24) / 33 = 2 rounds; one of 60 was refused above, as 36
        // is no multiple of 33.
        const long rounds = (length - golfer_header_size) / round_record_size;
        check.rounds = static_cast<int>(rounds);
        if (rounds > max_rounds_capacity)
            check.failure = path + " holds " + std::to_string(rounds) +
                            " rounds; TARVIK keeps at most " + std::to_string(max_rounds_capacity) +
                            ".";
    }
    return check;
}

golfer_file_read read_golfer_file(std::FILE* file, const std::string& path)
{
    golfer_file_read read;
    const golfer_file_check check = check_golfer_file(file, path);
    if (!check.failure.empty()) {
        read.failure = check.failure;
        return read;
    }
    golfer_file_contents contents;
    uint8_t header[golfer_header_size] = {};
    // The header is the name's 23 bytes followed by one byte for the sex, taken as they stand,
    // trailing blanks included.
    bool complete = std::fread(header, golfer_header_size, 1, file) == 1;
    contents.golfer.name.assign(reinterpret_cast<const char*>(header), golfer_name_length);
    contents.golfer.sex = static_cast<char>(header[golfer_name_length]);
    contents.rounds.reserve(static_cast<size_t>(check.rounds));
    for (int i = 0; complete && i < check.rounds; ++i) {
        uint8_t image[round_record_size];
        complete = std::fread(image, round_record_size, 1, file) == 1;
        contents.rounds.push_back(decode_round(image));
    }
    // One short read drops everything: the caller gets all the rounds or a failure with empty
    // contents, never part of a golfer.
    if (complete)
        read.contents = std::move(contents);
    else
        read.failure = path + " is not a TARVIK data file or is corrupted.";
    return read;
}

golfer_file_read open_and_read_golfer_file(const std::string& path)
{
    const opened_golfer_file opened = open_golfer_file(path);
    if (opened.file != nullptr)
        return read_golfer_file(opened.file.get(), path);
    golfer_file_read read;
    read.missing = opened.missing;
    // The failure text stays empty for a missing file, so callers can tell it from an error.
    if (!read.missing)
        read.failure = opened.failure;
    return read;
}

std::string golfer_file_bytes(const golfer_header& golfer, const std::vector<round_record>& rounds)
{
    std::string bytes = golfer.name;
    // Keeps the header at 24 bytes whatever the name's length: a name of 5 characters gets 18
    // blanks, and one over 23 is cut, so the rounds start where the read expects them.
    bytes.resize(golfer_name_length, ' ');
    bytes += golfer.sex;
    for (const round_record& round : rounds)
        bytes += round_image(round);
    return bytes;
}
