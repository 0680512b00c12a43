// Opening, creating, checking and loading the golfer file, and its image
// (see golfer_file.h). What stands on disk is kept as the image of the last
// load or save, so that a run whose edits came back to it writes nothing.
#include "records/golfer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/file_ops.h"
#include "records/program_state.h"

namespace {

// Set only by note_golfer_file_on_disk and compared in golfer_file_changed. Code that writes the
// file has to call the former afterwards, or the comparison is made against older bytes.
std::string image_on_disk;   // what the golfer file holds since the load or the last save

std::string cannot_open(const std::string& path, int error)
{
    return "Can't open " + path + ": " + std::strerror(error) + ".";
}

}   // namespace

// An empty result means there is no objection, which includes a name that does not exist yet;
// telling a missing file apart is left to open_golfer_file.
std::string golfer_file_refusal(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "" : cannot_open(path, errno);
    // lstat has described the link itself; stat replaces `info` with the link's target, so the
    // test for a regular file below judges the target. A link to nothing gets its own message
    // here, since by stat alone it would look like a missing file.
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return cannot_open(path, errno);
        char target[PATH_MAX];
        // readlink writes no terminating zero, so the name is built from the returned length; if
        // the call fails the name is empty.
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
    // Saved at once, because building the messages below may change errno.
    const int error = errno;
    if (!not_regular.empty())
        opened.failure = path + " is " + not_regular + ", not a golfer file.";
    else if (opened.file == nullptr)
        opened.failure = cannot_open(path, error);
    // A missing file has `failure` filled in as well, so callers that treat it as a new golfer
    // must test `missing` first, as open_and_load_golfer_file does.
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
    // O_EXCL makes this fail when the name exists, even as a link, so an existing golfer is never
    // overwritten and the unlink below removes only a file made here.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(errno);
    const char blanks[golfer_header_size + 1] = "                        ";
    int error = write_all(fd, blanks, golfer_header_size) ? 0 : errno;
    // The descriptor is closed even after a failed write, and the first error is the one reported.
    // close can itself report that the data did not reach the file, so its result counts too.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return "";
    unlink(path.c_str());
    return failure(error);
}

golfer_file_check check_golfer_file(std::FILE* file, const std::string& path)
{
    golfer_file_check check;
    // The length is found by seeking to the end; the file is then put back at its start, where
    // load_golfer_file expects to begin reading.
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    if (length == 0) {
        check.failure = path + " is a zero length file.";
    } else if (!is_golfer_file_length(length)) {
        check.failure = path + " is not a TARVIK data file or is corrupted.";
    } else {
        // A file holding the header alone gives 0 rounds and is accepted, which is what
        // create_golfer_file leaves behind.
        const long rounds = (length - golfer_header_size) / round_record_size;
        check.rounds = static_cast<int>(rounds);
        if (rounds > program.max_rounds)
            check.failure = path + " holds " + std::to_string(rounds) +
                            " rounds; TARVIK keeps at most " + std::to_string(program.max_rounds) +
                            ".";
    }
    return check;
}

// Needs the file at its start, the round arrays allocated and program.round_count already set,
// since that count and not the file's length ends the loop.
std::string load_golfer_file(std::FILE* file, const std::string& path)
{
    uint8_t header[golfer_header_size] = {};
    bool complete = std::fread(header, golfer_header_size, 1, file) == 1;
    std::memcpy(program.golfer_name, header, golfer_name_length);
    program.golfer_name[golfer_name_length] = '\0';
    program.golfer_sex = static_cast<char>(header[golfer_name_length]);
    for (int i = 0; complete && i < program.round_count; ++i) {
        uint8_t image[round_record_size];
        complete = std::fread(image, round_record_size, 1, file) == 1;
        program.round_array[static_cast<size_t>(i)] = decode_round(image);
    }
    if (!complete)
        return path + " is not a TARVIK data file or is corrupted.";
    // Noted only after a complete read, because the image is built from what now stands in
    // `program`.
    note_golfer_file_on_disk();
    return "";
}

std::string check_and_load_golfer_file(std::FILE* file, const std::string& path)
{
    // The check comes before anything in `program` is changed, so a file it refuses leaves the
    // golfer already loaded as it was.
    const golfer_file_check check = check_golfer_file(file, path);
    if (!check.failure.empty())
        return check.failure;
    program.max_rounds = max_rounds_capacity;
    allocate_round_arrays();
    program.round_count = static_cast<int16_t>(check.rounds);
    return load_golfer_file(file, path);
}

std::string open_and_load_golfer_file(const std::string& path, bool& missing)
{
    const opened_golfer_file opened = open_golfer_file(path);
    // An empty result with `missing` set means nothing was loaded, so the caller has to look at
    // both.
    missing = opened.missing;
    if (missing)
        return "";
    if (opened.file == nullptr)
        return opened.failure;
    return check_and_load_golfer_file(opened.file.get(), path);
}

std::string golfer_file_image()
{
    // The same layout load_golfer_file reads: the name at its full fixed length, the sex, then the
    // rounds in array order.
    std::string image(program.golfer_name, golfer_name_length);
    image += program.golfer_sex;
    for (int i = 0; i < program.round_count; ++i)
        image += round_image(program.round_array[static_cast<size_t>(i)]);
    return image;
}

void note_golfer_file_on_disk()
{
    image_on_disk = golfer_file_image();
}

bool golfer_file_changed()
{
    // The flag is tested first, so the image is built only after an edit. A score changed from 82
    // to 85 and back to 82 gives equal images, and the result is false.
    return program.golfer_modified && golfer_file_image() != image_on_disk;
}
