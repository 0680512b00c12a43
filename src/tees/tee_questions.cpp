// The small texts and questions that the screens of the courses and tees
// share: the refusal of a read-only table, a Y/N question on the message line
// and the WHS writing of a handicap.
#include <string>

#include "records/program_state.h"
#include "screen/screen.h"
#include "tees/tees_internal.h"

namespace tees {

void refuse_read_only()
{
    show_message(tee_file_display_name() + " is read-only in this run", true);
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
