// Finding rounds by course name: the course prompt on the message line, the
// search from the newest round back for a course that begins with the text
// keyed, and Find Next, which goes on to the next older round.
#include <cstring>
#include <optional>
#include <string>

#include "editor/editor_internal.h"
#include "records/course_search.h"

namespace editor {

void course_prompt(rounds_to_change rounds)
{
    state.found_round = -1;
    const std::optional<std::string> text = ask_course_start();
    if (!text)
        return;
    std::memset(state.search_text, 0, sizeof state.search_text);
    text->copy(state.search_text, sizeof state.search_text - 1);
    state.found_round = find_course_back(rounds.rounds, rounds.count - 1, state.search_text);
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
    const int found = find_course_back(rounds.rounds, from, state.search_text);
    if (found < 0)
        show_message(std::string("There is no next course on file matching ") + state.search_text +
                         ".",
                     true);
    return found;
}

}   // namespace editor
