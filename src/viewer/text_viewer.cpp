// The viewer screen: its frame and topic panel, the page of lines read from
// the file on every drawing, and the keys that page through the file or go
// to a topic. Every line is read with read_text_line, the same reader that
// counted the file at start-up, so pages and counts agree.
#include "viewer/text_viewer.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_ops.h"
#include "platform/owned_file.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace viewer {

namespace {

constexpr int page_lines = 22;
constexpr int first_text_row = 3, last_text_row = 24;
constexpr size_t shown_of_topic_line = 47;   // the backquote in column 48 ends the text

// What tells the three files apart on screen.
struct viewer_layout {
    text_file_kind kind;
    const char* title;
    int title_col;
    int text_col, text_width;
};

const viewer_layout rules_layout{rules_file, "RULES", 39, 1, 64};
const viewer_layout help_layout{help_file, "HELP", 39, 1, 64};
const viewer_layout about_layout{about_file, "ABOUT TARVIK", 32, 5, 72};

bool has_topics(const viewer_layout& v)
{
    return v.kind != about_file;
}

void paint_frame(const viewer_layout& v)
{
    if (has_topics(v)) {
        paint(1, 3, 64, palette::highlight);
        for (int row = 4; row <= last_text_row; ++row)
            paint(1, row, 64, palette::page);
        for (int row = first_text_row; row <= last_text_row; ++row)
            paint(65, row, 16, palette::legend);
        paint(59, 24, 6, palette::highlight);
    } else {
        for (int row = first_text_row; row <= last_text_row; ++row) {
            paint(1, row, 4, palette::legend);
            paint(5, row, 72, palette::page);
            paint(77, row, 4, palette::legend);
        }
        paint(5, 3, 72, palette::highlight);
    }
    paint(1, 25, 80, palette::legend);
}

void write_labels(const viewer_layout& v)
{
    put_text(v.title_col, 2, v.title, 0, 0);
    if (has_topics(v)) {
        const text_file_table& table = text_files[v.kind];
        put_text(66, 4, "TOPICS", 0, 0);
        for (int k = 0; k < table.topic_count && k < 15; ++k)
            put_text(66, 6 + k, table.topic_title[k], 15, 0);
        put_text(1, 25,
                 "PgDn, PgUp,    Home, End,    1st character of TOPIC,        F10=Exit this screen",
                 0, 0);
    } else {
        put_text(1, 25, "PgDn, PgUp,    Home, End,", 0, 0);
        put_text(61, 25, "F10=Exit this screen", 0, 0);
    }
}

int last_page_start(const viewer_layout& v)
{
    const int lines = text_files[v.kind].line_count - 1;
    return (lines - 1) / page_lines * page_lines + 1;
}

// A wanted first line brought onto the last page and to at least line 1.
int line_on_a_page(const viewer_layout& v, int top)
{
    const int last = last_page_start(v);
    if (top > last)
        top = last;
    if (top < 1)
        top = 1;
    return top;
}

// The next line as the screen shows it: a topic line ends after column 47,
// the last character left (the line end when it has one) becomes a blank
// unless it is a printable character, and the text fills the width. The
// reader drops the line end; the file position tells whether it took one.
std::string next_shown_line(std::FILE* file, int width)
{
    const long start = std::ftell(file);
    std::string text;
    if (read_text_line(file, text) && std::ftell(file) - start > static_cast<long>(text.size()))
        text += '\n';
    if (is_topic_line(text))
        text.resize(shown_of_topic_line);
    if (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        if (last < 33 || last > 127)
            text.back() = ' ';
    }
    text.resize(static_cast<size_t>(width), ' ');
    return text;
}

// The page whose first line is `first_line` (1 = the first line of the file).
void draw_page(std::FILE* file, const viewer_layout& v, int first_line)
{
    const int line_count = text_files[v.kind].line_count;
    std::rewind(file);
    std::string skipped;
    for (int line = 1; line < first_line; ++line)
        read_text_line(file, skipped);
    const std::string blank_row(static_cast<size_t>(v.text_width), ' ');
    for (int row = first_text_row; row <= last_text_row; ++row) {
        const bool exists = first_line + row - first_text_row < line_count;
        const std::string text = exists ? next_shown_line(file, v.text_width) : blank_row;
        for (int i = 0; i < v.text_width; ++i)
            put_char(v.text_col + i, row, static_cast<uint8_t>(text[static_cast<size_t>(i)]));
    }
}

// The line of the first topic whose title begins with the key, or 0.
int topic_for_key(const viewer_layout& v, int16_t code)
{
    if (!has_topics(v) || code <= 0)
        return 0;
    const text_file_table& table = text_files[v.kind];
    for (int k = 0; k < table.topic_count && k < 15; ++k) {
        if (static_cast<unsigned char>(table.topic_title[k][0]) == code)
            return table.topic_line[k];
    }
    return 0;
}

// Waits for a key that leaves the screen (F10, Esc) or moves the page, moves
// `first_line` for it and returns the key. Up and Down move the text by one
// line.
int16_t read_page_key(const viewer_layout& v, int& first_line)
{
    for (;;) {
        const int16_t code = wait_key();
        const int top = first_line;
        if (leaves_screen(code))
            return code;
        int wanted = 0;
        switch (code) {
        case key::up: wanted = top - 1; break;
        case key::down: wanted = top + 1; break;
        case key::pgup: wanted = top - page_lines; break;
        case key::pgdn: wanted = top + page_lines; break;
        case key::home: wanted = 1; break;
        case key::end: wanted = last_page_start(v); break;
        default:
            wanted = topic_for_key(v, code);
            if (wanted == 0)
                continue;   // neither a page key nor a topic
        }
        first_line = line_on_a_page(v, wanted);
        return code;
    }
}

int16_t text_viewer(const viewer_layout& v)
{
    draw_title();
    paint_frame(v);
    write_labels(v);
    set_cursor_shape(cursor_shape::hidden);
    // A file gone (or replaced by something that is not a file) since the
    // start is said on the message line, and the main menu comes back.
    const std::string& path = program.text_file_path[v.kind];
    std::string not_regular;
    const owned_file file(open_regular_file(path, not_regular));
    if (file == nullptr) {
        const std::string why =
            !not_regular.empty() ? "it is " + not_regular : system_error_text(errno);
        show_message("Can't open " + path + ": " + why + ".  Strike a key.", true);
        wait_key();
        return key::main_menu;
    }
    int first_line = line_on_a_page(v, 1);
    do
        draw_page(file.get(), v, first_line);
    while (!leaves_screen(read_page_key(v, first_line)));
    return key::main_menu;
}

}   // namespace

int16_t rules_viewer()
{
    return text_viewer(rules_layout);
}

int16_t help_viewer()
{
    return text_viewer(help_layout);
}

int16_t about_viewer()
{
    return text_viewer(about_layout);
}

}   // namespace viewer
