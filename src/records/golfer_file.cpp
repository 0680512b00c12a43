// Names, opening, checking, loading and saving of the golfer file.
#include "records/golfer_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/program_state.h"

namespace {

bool is_name_character(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool name_is_allowed(const std::string& name)
{
    if (name.empty() || name.size() > 8)
        return false;
    for (char c : name)
        if (!is_name_character(c))
            return false;
    return true;
}

std::string upper_cased(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string with_extension(const std::string& path, const char* extension)
{
    return path.substr(0, path.size() - 3) + extension;
}

// Creates the new golfer file without ever replacing an existing one.
bool create_new_golfer_file()
{
    const int fd = open(program.golfer_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char blanks[golfer_header_size + 1] = "                        ";
    const bool written = write(fd, blanks, golfer_header_size) == golfer_header_size;
    return close(fd) == 0 && written;
}

}   // namespace

std::string build_file_names(const std::string& argument)
{
    const auto slash = argument.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : argument.substr(0, slash + 1);
    std::string name = upper_cased(argument.substr(directory.size()));
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".TVG") == 0)
        name.erase(name.size() - 4);
    if (!name_is_allowed(name))
        return "\"" + argument +
               "\" is not a golfer file name: the name must be 1 to 8 "
               "letters, digits, _ or -.";
    program.golfer_path = directory + name + ".TVG";
    program.backup_path = with_extension(program.golfer_path, "TVQ");
    program.report_path = with_extension(program.golfer_path, "TVX");
    return "";
}

std::string golfer_file_display_name()
{
    const auto slash = program.golfer_path.rfind('/');
    return slash == std::string::npos ? program.golfer_path : program.golfer_path.substr(slash + 1);
}

std::string golfer_file_refusal(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "" : "Can't open " + path + ": " + std::strerror(errno) + ".";
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return "Can't open " + path + ": " + std::strerror(errno) + ".";
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        const std::string named(target, length > 0 ? static_cast<size_t>(length) : 0);
        return path + " is a link to " + named + ", which does not exist.";
    }
    if (!S_ISREG(info.st_mode))
        return path + " is " + kind_of_file(info.st_mode) + ", not a golfer file.";
    return "";
}

namespace {

// Opens the golfer file when it is a regular file; anything else under its
// name ends the start with a message that says what it is.
std::FILE* open_existing(const std::string& path)
{
    std::string not_regular;
    std::FILE* file = open_regular_file(path, not_regular);
    if (!not_regular.empty())
        fail_start(path + " is " + not_regular + ", not a golfer file.");
    if (file == nullptr && errno != ENOENT)
        fail_start("Can't open " + path + ": " + std::strerror(errno) + ".");
    return file;
}

}   // namespace

owned_file open_golfer_file()
{
    const std::string& path = program.golfer_path;
    report_leftover_new_file();
    std::FILE* file = open_existing(path);
    if (file == nullptr && offer_recovery())
        file = open_existing(path);
    if (file != nullptr)
        return owned_file(file);
    platform().print_question(path + " does not exist, create? (Y/N)");
    const int answer = platform().read_plain_key();
    platform().print_question("\n");
    if (std::toupper(answer) != 'Y')
        end_program(1);
    if (!create_new_golfer_file() || (file = std::fopen(path.c_str(), "rb")) == nullptr)
        fail_start("Can't create new golfer " + path + ": " + std::strerror(errno) + ".");
    return owned_file(file);
}

int check_golfer_file(std::FILE* file)
{
    const std::string& path = program.golfer_path;
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    if (length == 0)
        fail_start(path + " is a zero length file.");
    if (!is_golfer_file_length(length))
        fail_start(path + " is not a TARVIK data file or is corrupted.");
    const long rounds = (length - golfer_header_size) / round_record_size;
    if (rounds > program.max_rounds)
        fail_start(path + " holds " + std::to_string(rounds) + " rounds; TARVIK keeps at most " +
                   std::to_string(program.max_rounds) + ".");
    return static_cast<int>(rounds);
}

void load_golfer_file(std::FILE* file)
{
    uint8_t header[golfer_header_size];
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
        fail_start(program.golfer_path + " is not a TARVIK data file or is corrupted.");
    note_golfer_file_on_disk();
}

std::string golfer_file_image()
{
    std::string image(program.golfer_name, golfer_name_length);
    image += program.golfer_sex;
    for (int i = 0; i < program.round_count; ++i) {
        uint8_t record[round_record_size];
        encode_round(program.round_array[static_cast<size_t>(i)], record);
        image.append(reinterpret_cast<const char*>(record), round_record_size);
    }
    return image;
}
