// The questions to the terminal and the reading of its answers (see
// terminal_questions.h).
#include "platform/terminal_questions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char kitty_question[] = "\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\";
const char largest_sixel_question[] = "\033[?2;1S";
const char cell_size_question[] = "\033[16t";
const char device_attributes_question[] = "\033[c";

// Where the primary device attributes reply begins: "ESC [ ?" followed by
// digits and semicolons only, up to its final "c" (the graphics replies
// before it also begin with "ESC [ ?"); npos while it has not come.
size_t device_attributes_at(const std::string& replies)
{
    for (size_t at = replies.find("\033[?"); at != std::string::npos;
         at = replies.find("\033[?", at + 1)) {
        size_t end = at + 3;
        while (end < replies.size() &&
               ((replies[end] >= '0' && replies[end] <= '9') || replies[end] == ';'))
            ++end;
        if (end < replies.size() && replies[end] == 'c')
            return at;
    }
    return std::string::npos;
}

// The parameters of the primary device attributes reply, as numbers.
std::vector<int> attribute_numbers(const std::string& replies)
{
    std::vector<int> numbers;
    const size_t start = device_attributes_at(replies);
    if (start == std::string::npos)
        return numbers;
    int value = -1;
    for (size_t i = start + 3; i < replies.size() && replies[i] != 'c'; ++i) {
        const char ch = replies[i];
        if (ch >= '0' && ch <= '9') {
            value = (value < 0 ? 0 : value * 10) + (ch - '0');
        } else {
            if (value >= 0)
                numbers.push_back(value);
            value = -1;
        }
    }
    if (value >= 0)
        numbers.push_back(value);
    return numbers;
}

// The column of the first cursor position report among the replies; 0 when
// there is none.
int reported_cursor_column(const std::string& replies)
{
    for (size_t at = replies.find("\033["); at != std::string::npos;
         at = replies.find("\033[", at + 1)) {
        int row = 0, column = 0;
        char final = 0;
        if (std::sscanf(replies.c_str() + at, "\033[%d;%d%c", &row, &column, &final) == 3 &&
            final == 'R')
            return column;
    }
    return 0;
}

}   // namespace

const char cursor_position_question[] = "\033[6n";

std::string graphics_questions(const std::string& choice, bool ask_cell_size,
                               const std::string& utf8_probe)
{
    if (choice == "cells")
        return {};
    std::string questions;
    if (choice == "auto")
        questions += kitty_question;
    if (choice == "auto" || choice == "sixel")
        questions += largest_sixel_question;
    if (ask_cell_size)
        questions += cell_size_question;
    questions += utf8_probe;
    return questions + device_attributes_question;
}

bool answers_complete(const std::string& replies)
{
    return device_attributes_at(replies) != std::string::npos;
}

long answer_wait_at_end(long asked_ms, const std::string& replies, long now_ms)
{
    if (answers_complete(replies))
        return 0;
    return std::max(0L, asked_ms + answer_time_ms - now_ms);
}

graphics_way way_from_replies(const std::string& replies, bool utf8)
{
    if (replies.find("\033_Gi=31;OK") != std::string::npos)
        return graphics_way::kitty;
    const std::vector<int> attributes = attribute_numbers(replies);
    if (std::find(attributes.begin() + (attributes.empty() ? 0 : 1), attributes.end(), 4) !=
        attributes.end())
        return graphics_way::sixel;
    return utf8 ? graphics_way::cells : graphics_way::none;
}

// The probe writes its character in the first column, so the answer of a
// terminal that takes UTF-8 says column 2; one that takes the two bytes for
// two characters says 3.
bool terminal_takes_utf8(const std::string& replies)
{
    return reported_cursor_column(replies) == 2;
}

bool utf8_probe_answered(const std::string& replies)
{
    return reported_cursor_column(replies) > 0;
}

void largest_sixel(const std::string& replies, int& width, int& height)
{
    width = height = 1000;
    const size_t at = replies.find("\033[?2;0;");
    int w = 0, h = 0;
    if (at != std::string::npos &&
        std::sscanf(replies.c_str() + at, "\033[?2;0;%d;%dS", &w, &h) == 2 && w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

bool cell_size_reply(const std::string& replies, int& width, int& height)
{
    const size_t at = replies.find("\033[6;");
    int h = 0, w = 0;
    if (at == std::string::npos ||
        std::sscanf(replies.c_str() + at, "\033[6;%d;%dt", &h, &w) != 2 || h <= 0 || w <= 0)
        return false;
    width = w;
    height = h;
    return true;
}
