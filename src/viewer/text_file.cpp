// Finding the text files, reading their lines and building their tables.
#include "viewer/text_file.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

const char* const extensions[3] = {"RUL", "HLP", "ABO"};
constexpr int topic_column = 48;   // the backquote's column, counted from 1
constexpr size_t title_length = 15;
constexpr int16_t max_line_count = 32767;

std::vector<std::string> searched_folders;

// The folder that holds the running program, with links resolved; empty
// when the system does not say.
std::string own_folder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    const std::string program_path(path, static_cast<size_t>(length));
    return program_path.substr(0, program_path.rfind('/'));
}

std::string parent_of(const std::string& folder)
{
    const auto slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "" : folder.substr(0, slash);
}

// A program built and not installed runs from inside its build folder; only
// then are the texts of the source tree used.
bool runs_from_build_tree(const std::string& folder)
{
    char resolved[PATH_MAX];
    if (realpath(TARVIK_BUILD_DIR, resolved) == nullptr)
        return false;
    const std::string build(resolved);
    return folder == build || folder.compare(0, build.size() + 1, build + "/") == 0;
}

// Something that is there but is not a regular file (a directory, a FIFO)
// is found too, so that the start can refuse it with its own message.
bool is_there(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 &&
           (!S_ISREG(info.st_mode) || access(path.c_str(), R_OK) == 0);
}

void add_topic(text_file_table& table, const std::string& line)
{
    if (table.topic_count >= 15)
        return;
    std::string padded = line;
    padded.resize(topic_column + title_length, ' ');
    table.topic_line[table.topic_count] = static_cast<int16_t>(table.line_count + 1);
    std::memcpy(table.topic_title[table.topic_count], padded.data() + topic_column, title_length);
    table.topic_title[table.topic_count][title_length] = '\0';
    ++table.topic_count;
}

}   // namespace

std::string text_file_name(text_file_kind kind)
{
    return std::string("TARVIK.") + extensions[kind];
}

std::vector<std::string> text_file_folders()
{
    if (!searched_folders.empty())
        return searched_folders;
    std::vector<std::string> folders = {"."};
    const std::string own = own_folder();
    if (!own.empty()) {
        folders.push_back(parent_of(own) + "/share/tarvik");
        if (runs_from_build_tree(own))
            folders.push_back(TARVIK_SOURCE_DATA_DIR);
    }
    return folders;
}

std::string find_text_file(text_file_kind kind)
{
    const std::string name = text_file_name(kind);
    for (const std::string& dir : text_file_folders()) {
        const std::string path = dir + "/" + name;
        if (is_there(path))
            return path;
    }
    return "";
}

void set_text_file_folders(const std::vector<std::string>& folders)
{
    searched_folders = folders;
}

bool read_text_line(std::FILE* file, std::string& line)
{
    line.clear();
    bool read_any = false;
    while (line.size() < text_line_piece) {
        const int c = getc_unlocked(file);   // one reader of the file: no lock a byte
        if (c == EOF)
            return read_any;
        read_any = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();   // a line end written as CR LF
            return true;
        }
        line += static_cast<char>(c);
    }
    // A full piece: a line end right after it still belongs to it.
    const int next = std::fgetc(file);
    if (next != '\n' && next != EOF)
        std::ungetc(next, file);
    return true;
}

bool is_topic_line(const std::string& line)
{
    return line.size() >= topic_column && line[topic_column - 1] == '`';
}

void count_text_file(text_file_kind kind, std::FILE* file)
{
    text_file_table& table = text_files[kind];
    table = text_file_table{};
    std::string line;
    bool more = true;
    while (table.line_count < max_line_count && more) {
        more = read_text_line(file, line);
        if (more && kind != about_file && is_topic_line(line))
            add_topic(table, line);
        ++table.line_count;
    }
}
