// Finding the text files, reading their lines and building their tables.
#include "viewer/text_file.h"

#include <cstring>

namespace {

const char* const extensions[3] = {"RUL", "HLP", "ABO"};
constexpr int topic_column = 48;       // the backquote's column, counted from 1
constexpr size_t title_length = 15;
constexpr int16_t max_line_count = 32767;

std::vector<std::string> searched_folders;

std::vector<std::string> folders_to_search()
{
    if (!searched_folders.empty())
        return searched_folders;
    return {".", TARVIK_DATA_DIR, TARVIK_SOURCE_DATA_DIR};
}

bool can_open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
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

}  // namespace

std::string text_file_name(text_file_kind kind)
{
    return std::string("TARVIK.") + extensions[kind];
}

std::string find_text_file(text_file_kind kind)
{
    const std::string name = text_file_name(kind);
    for (const std::string& dir : folders_to_search()) {
        const std::string path = dir + "/" + name;
        if (can_open(path))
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
        const int c = std::fgetc(file);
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
    text_file_table& table = program.text_files[kind];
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
