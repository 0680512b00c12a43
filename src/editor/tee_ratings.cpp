// ALT-F9 (Tee Ratings): the yardage, rating and slope of a tee of the course
// on the cursor's row, of the golfer's gender, written into the row as Copy
// Course writes a course's; at once for one tee, from a pick list for
// several. The row is then read and checked when it is left, as any edit.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_internal.h"
#include "records/program_state.h"
#include "records/round_checks.h"
#include "records/tee_lookup.h"
#include "screen/palette.h"

namespace editor {

namespace {

// The pick list: a box over the list from column 6 to 56, its first line
// on row 6, at most 15 tees shown at once.
constexpr int box_left = 6, box_right = 56, box_top = 5;
constexpr int most_lines = 15;
constexpr int adjusted_col = 43;

bool is_m_or_f(char sex)
{
    return sex == 'M' || sex == 'F';
}

// "BLUE         M  par 72  71.1 / 129  6,820 yards"
std::string pick_line(const tee_record& tee)
{
    std::string name = tee.tee;
    name.resize(tee_name_length, ' ');
    std::string line = name + " " + tee.gender + "  par " + std::to_string(tee.eighteen.par) +
                       "  " + decimal_text(tee.eighteen.rating, 1) + " / " +
                       std::to_string(tee.eighteen.slope);
    if (tee.yardage != 0)
        line += "  " + yardage_text(tee.yardage) + " yards";
    return line;
}

// The rows a box covers, kept as they were and put back however the box is
// left (a key, or a hang-up that reads the row under it next), with the
// cursor's shape.
class covered_rows {
public:
    covered_rows(int first, int last) : first_row(first), shape(screen.shape)
    {
        const auto begin = std::begin(screen.cells) + (first - 1) * screen_columns;
        cells.assign(begin, begin + (last - first + 1) * screen_columns);
    }
    ~covered_rows()
    {
        std::copy(cells.begin(), cells.end(),
                  std::begin(screen.cells) + (first_row - 1) * screen_columns);
        set_cursor_shape(shape);
    }
    covered_rows(const covered_rows&) = delete;
    covered_rows& operator=(const covered_rows&) = delete;

private:
    int first_row;
    cursor_shape shape;
    std::vector<screen_cell> cells;
};

void draw_box_line(int row, uint8_t left, uint8_t fill, uint8_t right)
{
    put_char(box_left, row, left);
    for (int col = box_left + 1; col < box_right; ++col)
        put_char(col, row, fill);
    put_char(box_right, row, right);
}

void draw_pick_list(const std::vector<int>& found, int top, int selected, int lines)
{
    const int bottom = box_top + lines + 1;
    paint(box_left, box_top, box_right - box_left + 1, palette::legend);
    draw_box_line(box_top, 0xda, 0xc4, 0xbf);
    for (int k = 0; k < lines; ++k) {
        const int row = box_top + 1 + k;
        const tee_record& tee =
            program.tees.tees[static_cast<size_t>(found[static_cast<size_t>(top + k)])];
        draw_box_line(row, 0xb3, ' ', 0xb3);
        paint(box_left, row, box_right - box_left + 1, palette::legend);
        put_text(box_left + 2, row, pick_line(tee).c_str(), box_right - box_left - 3, 0);
        if (top + k == selected)
            paint(box_left + 1, row, box_right - box_left - 1, palette::field);
    }
    paint(box_left, bottom, box_right - box_left + 1, palette::legend);
    draw_box_line(bottom, 0xc0, 0xc4, 0xd9);
}

// The tee chosen from the pick list of `found` (places in the table), the
// first selected; -1 on Esc.
int pick_tee(const std::vector<int>& found)
{
    const int count = static_cast<int>(found.size());
    const int lines = std::min(count, most_lines);
    const covered_rows covered(box_top, box_top + lines + 1);
    set_cursor_shape(cursor_shape::hidden);
    show_message("Choose the tee with Up and Down, then Enter.  Esc to forget.", false);
    int selected = 0, top = 0;
    for (;;) {
        top = std::clamp(top, std::max(selected - lines + 1, 0), selected);
        draw_pick_list(found, top, selected, lines);
        const int16_t code = wait_key();
        if (code == key::enter || code == key::esc) {
            clear_message();
            return code == key::enter ? found[static_cast<size_t>(selected)] : -1;
        }
        if (code == key::up && selected > 0)
            --selected;
        else if (code == key::down && selected < count - 1)
            ++selected;
    }
}

// The tee's figures written into the cursor's row; a yardage the rounds
// do not take (outside 3000 - 7000) is left out with a word.
void fill_row(const tee_record& tee)
{
    const int row = editing.edit_row;
    if (tee.yardage != 0 && check_number(number_kind::yardage, tee.yardage).empty())
        draw_yardage(row, static_cast<int16_t>(tee.yardage));
    else if (tee.yardage != 0)
        show_message("Yardage " + yardage_text(tee.yardage) + " is outside 3000 - 7000: not filled",
                     false);
    draw_rating_and_slope(row, static_cast<int16_t>(tee.eighteen.rating),
                          static_cast<uint8_t>(tee.eighteen.slope));
    state.row_changed = true;
    editing.cursor_col = adjusted_col;
    editing.cursor_row = row;
}

}   // namespace

void fill_from_tee()
{
    char course[course_name_length];
    read_field(field_columns[course_field], course);
    if (course_name_text(course).empty()) {
        show_message("No course name on this row to find its tees by", true);
        return;
    }
    const char sex = program.golfer_sex;
    const std::vector<int> found = tees_of_course(program.tees, course, sex);
    if (found.empty()) {
        const std::string gender = is_m_or_f(sex) ? std::string(" for ") + sex : "";
        show_message("No tee of " + course_name_text(course) + gender + " in " +
                         tee_file_display_name(),
                     true);
        return;
    }
    const int chosen = found.size() == 1 ? found[0] : pick_tee(found);
    if (chosen >= 0)
        fill_row(program.tees.tees[static_cast<size_t>(chosen)]);
}

}   // namespace editor
