// Finding rounds by course name: the course prompt on the message line, the
// search from the newest round back for a course that begins with the text
// keyed, and Find Next, which goes on to the next older round.
#include <cstring>
#include <string>

#include "editor/editor_internal.h"

namespace editor {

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
void take_search_text()
{
    char text[course_name_length + 1];
    for (int c = input_first; c <= input_last; ++c)
        text[c - input_first] = static_cast<char>(get_char(c, message_row));
    int length = course_name_length;
    while (length > 1 && text[length - 1] == ' ')
        --length;
    text[length] = '\0';
    std::memcpy(state.search_text, text, sizeof state.search_text);
}

// The newest round from `from` down to round 0 whose course begins with
// search_text, byte for byte; -1 when there is none.
int search_back_from(rounds_to_change rounds, int from)
{
    const size_t length = std::strlen(state.search_text);
    for (int i = from; i >= 0; --i)
        if (std::memcmp(rounds[i].course, state.search_text, length) == 0)
            return i;
    return -1;
}

}   // namespace

void course_prompt(rounds_to_change rounds)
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
    state.found_round = -1;
    if (code == key::esc) {
        clear_message();
        return;
    }
    take_search_text();
    state.found_round = search_back_from(rounds, rounds.count - 1);
    if (state.found_round >= 0)
        clear_message();
    else
        show_message(std::string("No course on file matching ") + state.search_text, true);
}

// Called with the round above the cursor's round; never wraps round.
int find_next_course(rounds_to_change rounds, int from)
{
    if (state.search_text[0] == '\0') {
        clear_message();
        return -1;
    }
    const int found = search_back_from(rounds, from);
    if (found < 0)
        show_message(std::string("There is no next course on file matching ") + state.search_text +
                         ".",
                     true);
    return found;
}

}   // namespace editor
