// The course prompt on the message line: "Key course name and Enter.  Esc
// to forget:" and 23 cells in which the start of a course name is keyed, for
// the screens that find a round by its course.
#include <algorithm>

#include "screen/screen.h"

namespace {

constexpr int input_first = 44, input_last = 66;   // the prompt's 23 cells of row 25
constexpr int message_row = 25;

// One key of the prompt's input at position k (column 44 + k).
void prompt_key(int16_t code, int& k)
{
    const int last_k = input_last - input_first;
    if (code >= 32 && code <= 126) {
        if (editing.insert_mode)
            shift_right(input_first + k, input_last, message_row);
        put_char(input_first + k, message_row, static_cast<uint8_t>(code));
        code = key::right;
    }
    if (code == key::right && k < last_k)
        ++k;
    else if (code == key::left && k > 0)
        --k;
    else if (code == key::home)
        k = 0;
    else if (code == key::end)
        k = last_k;
    else if (code == key::backspace && k > 0)
        shift_left(input_first + --k, input_last, message_row);
    else if (code == key::del)
        shift_left(input_first + k, input_last, message_row);
}

// The text keyed, without trailing blanks but at least one character.
std::string keyed_text()
{
    std::string text;
    for (int c = input_first; c <= input_last; ++c)
        text += static_cast<char>(get_char(c, message_row));
    text.erase(std::max<size_t>(text.find_last_not_of(' ') + 1, 1));
    return text;
}

}   // namespace

std::optional<std::string> ask_course_start()
{
    show_message("Key course name and Enter.  Esc to forget:", false);
    int k = 0;
    int16_t code = key::none;
    while (code != key::enter && code != key::esc) {
        place_cursor(input_first + k, message_row);
        code = wait_key();
        prompt_key(code, k);
    }
    place_cursor(editing.cursor_col, editing.cursor_row);
    if (code == key::esc) {
        clear_message();
        return std::nullopt;
    }
    return keyed_text();
}
