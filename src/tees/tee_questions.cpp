// The small texts and questions that the screens of the courses and tees
// share: the tee file's name, the refusal of a read-only table, a Y/N
// question on the message line and the WHS writing of a handicap.
#include <string>

#include "records/program_state.h"
#include "screen/screen.h"
#include "tees/tees_internal.h"

namespace tees {

// The file the start read the tees from, or, before it names one, the
// golfer file's name with the tee file's extension.
std::string tee_file_name()
{
    if (!program.tee_path.empty())
        return program.tee_path.substr(program.tee_path.find_last_of('/') + 1);
    std::string name = golfer_file_display_name();
    const size_t dot = name.find_last_of('.');
    return name.substr(0, dot) + ".TVC";
}

void refuse_read_only()
{
    show_message(tee_file_name() + " is read-only in this run", true);
}

bool ask_yes_no(const std::string& question)
{
    show_message(question, true);
    for (;;) {
        const int16_t code = wait_key();
        if (code == 'Y' || code == 'N' || code == key::esc) {
            clear_message();
            return code == 'Y';
        }
    }
}

std::string whs_handicap_text(int32_t handicap)
{
    return handicap < 0 ? "+" + std::to_string(-handicap) : std::to_string(handicap);
}

}   // namespace tees
