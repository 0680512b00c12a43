// The small texts and questions that the screens of the courses and tees
// share: the tee's heading line, the refusal of a read-only table, a Y/N
// question on the message line and the WHS writing of a handicap.
#include <string>
#include <vector>

#include "records/program_state.h"
#include "records/tee_lookup.h"
#include "screen/screen.h"
#include "tees/tees_internal.h"

namespace tees {

void refuse_read_only()
{
    show_message(tee_file_display_name() + " is read-only in this run", true);
}

std::string tee_line(const tee_record& tee)
{
    std::vector<std::string> parts = {course_name_text(tee.course),
                                      tee.tee,
                                      std::string(1, tee.gender),
                                      "par " + std::to_string(tee.eighteen.par),
                                      "rating " + decimal_text(tee.eighteen.rating, 1),
                                      "slope " + std::to_string(tee.eighteen.slope)};
    if (tee.yardage > 0)
        parts.push_back(yardage_text(tee.yardage) + " yards");
    const int gaps[] = {2, 2, 4, 3, 3, 3};
    std::string wide = parts[0], narrow = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        wide += std::string(static_cast<size_t>(gaps[i - 1]), ' ') + parts[i];
        narrow += " " + parts[i];
    }
    return wide.size() <= 80 ? wide : narrow;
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
