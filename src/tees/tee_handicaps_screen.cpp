// The handicaps of a tee (Enter on the list): the tee and the present WHS
// index, then the engine's worked lines for one format of play and the hole
// table, laid out on the page. Left and Right step through the formats and
// on to an allowance typed in digits; Up and Down go to the tee before and
// after it on the list; S opens the tee's scorecard, whose posted round
// counts here at once.
#include <algorithm>
#include <string>
#include <vector>

#include "handicap/whs.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "tees/scorecard.h"
#include "tees/tees_internal.h"

namespace tees {

namespace {

constexpr int first_page_row = 6, last_page_row = 23;
constexpr size_t line_width = 80;

const char key_line[] = "Left/Right=Format  Up/Down=Tee  S=Scorecard  F10=Exit";

// The format shown: one of the formats of play in their order, or after the
// last of them `other`, an allowance typed in digits.
struct format_choice {
    int position = 0;   // 0 .. play_formats().size(); the last is `other`
    int other_allowance = play_formats().back().allowance;
    bool other_fresh = true;   // the next digit starts the allowance afresh

    bool is_other() const { return position == static_cast<int>(play_formats().size()); }
    play_format format() const
    {
        return is_other() ? play_format{nullptr, other_allowance}
                          : play_formats()[static_cast<size_t>(position)];
    }
};

// "WHS index 27.7, after the round of 05/19/26"; empty without an index.
std::string index_line(const golfer_rounds& rounds, const present_indexes& indexes)
{
    if (!indexes.whs || rounds.count == 0)
        return "";
    return "WHS index " + whs_value_text(*indexes.whs) + ", after the round of " +
           mmddyy_text(rounds[rounds.count - 1].date);
}

std::string format_line(const format_choice& choice)
{
    const play_format format = choice.format();
    if (choice.is_other())
        return "Format: other: " + std::to_string(format.allowance) +
               " %   (digits type the allowance, 1 - 100)";
    return "Format: " + std::string(format.name) + " " + std::to_string(format.allowance) + " %";
}

// A line too long for the page is broken after its last "; " or ", " that
// leaves the first part within the page, else at its last blank there; what
// follows goes on indented on the next row.
void add_fitted(std::vector<std::string>& rows, std::string line)
{
    while (line.size() > line_width) {
        size_t cut = std::string::npos;
        for (const char* separator : {"; ", ", ", " "}) {
            const size_t at = line.rfind(separator, line_width - 1);
            if (at != std::string::npos && at > 4) {
                cut = at + std::char_traits<char>::length(separator) - 1;
                break;
            }
        }
        if (cut == std::string::npos)
            break;
        std::string first = line.substr(0, cut + 1);
        first.erase(first.find_last_not_of(' ') + 1);
        rows.push_back(first);
        line = "    " + line.substr(cut + 1);
    }
    rows.push_back(line.substr(0, line_width));
}

// The worked lines from row 6, the hole table after them, with a blank row
// before each where the page has room for it.
std::vector<std::string> page_rows(const tee_record& tee, const present_indexes& indexes,
                                   const play_format& format)
{
    std::vector<std::string> worked, holes;
    for (const std::string& line : tee_worked_lines(indexes, tee, format))
        add_fitted(worked, line);
    holes = tee_hole_rows(indexes.whs, tee, format);
    const size_t room = last_page_row - first_page_row + 1;
    const size_t needed = worked.size() + holes.size();
    std::vector<std::string> rows;
    if (needed + (holes.empty() ? 1 : 2) <= room)
        rows.push_back("");
    rows.insert(rows.end(), worked.begin(), worked.end());
    if (!holes.empty() && rows.size() + holes.size() < room)
        rows.push_back("");
    rows.insert(rows.end(), holes.begin(), holes.end());
    return rows;
}

void draw_frame()
{
    draw_title();
    put_text(34, 2, "TEE HANDICAPS", 0, 0);
    paint(1, 3, 80, palette::highlight);
    paint(1, 4, (last_page_row - 3) * 80, palette::page);
    paint(1, 5, 80, palette::value);
    paint(1, 24, 80, palette::legend);
    put_text(1, 24, key_line, 0, 0);
    paint(1, 25, 80, palette::message);
    set_cursor_shape(cursor_shape::hidden);
}

void put_row(int row, const std::string& text)
{
    put_text(1, row, (text + std::string(line_width, ' ')).substr(0, line_width).c_str(), 80, 0);
}

void draw_page(const tee_record& tee, const golfer_rounds& rounds, const present_indexes& indexes,
               const format_choice& choice)
{
    put_row(3, tee_line(tee));
    put_row(4, index_line(rounds, indexes));
    put_row(5, format_line(choice));
    const std::vector<std::string> rows = page_rows(tee, indexes, choice.format());
    for (int row = first_page_row; row <= last_page_row; ++row) {
        const size_t k = static_cast<size_t>(row - first_page_row);
        put_row(row, k < rows.size() ? rows[k] : "");
    }
}

// A digit typed for the other allowance: the first after arriving starts
// it afresh; one that would take it out of 1 .. 100 is refused.
void type_allowance_digit(format_choice& choice, int digit)
{
    const int typed = choice.other_fresh ? digit : choice.other_allowance * 10 + digit;
    if (typed < lowest_allowance || typed > highest_allowance) {
        show_message("Allowance not 1 - 100", true);
        return;
    }
    choice.other_allowance = typed;
    choice.other_fresh = false;
}

// Backspace takes the last digit off; a single digit stays, to be typed over.
void backspace_allowance(format_choice& choice)
{
    if (choice.other_allowance >= 10)
        choice.other_allowance /= 10;
    else
        choice.other_fresh = true;
}

void act_on_key(format_choice& choice, int& index, int tee_count, int16_t code)
{
    const int last_position = static_cast<int>(play_formats().size());
    if (code == key::right && choice.position < last_position) {
        ++choice.position;
        choice.other_fresh = true;
    } else if (code == key::left && choice.position > 0) {
        --choice.position;
    } else if (code == key::up) {
        index = std::max(index - 1, 0);
    } else if (code == key::down) {
        index = std::min(index + 1, tee_count - 1);
    } else if (choice.is_other() && code >= '0' && code <= '9') {
        type_allowance_digit(choice, code - '0');
    } else if (choice.is_other() && code == key::backspace) {
        backspace_allowance(choice);
    }
}

// S: the tee's scorecard, or why it has none. A posted round joins the rounds
// read here, and the present indexes follow it.
void open_scorecard(const tee_record& tee, const format_choice& choice, golfer_rounds& rounds,
                    present_indexes& indexes, rounds_to_change changeable)
{
    if (const std::string refusal = scorecard_refusal(tee); !refusal.empty()) {
        show_message(refusal, true);
        return;
    }
    const scorecard_end end = scorecard_screen(tee, choice.format(), rounds, changeable);
    rounds.count = changeable.count;
    indexes = present_indexes_of(rounds);
    draw_frame();
    show_message(end.message, false);
}

}   // namespace

int tee_handicaps_screen(const std::vector<tee_record>& tees, int index, golfer_rounds& rounds,
                         present_indexes& indexes, rounds_to_change changeable)
{
    format_choice choice;
    draw_frame();
    const int tee_count = static_cast<int>(tees.size());
    for (;;) {
        const tee_record& tee = tees[static_cast<size_t>(index)];
        draw_page(tee, rounds, indexes, choice);
        const int16_t code = wait_key();
        clear_message();
        if (leaves_screen(code))
            return index;
        if (code == 'S')
            open_scorecard(tee, choice, rounds, indexes, changeable);
        else
            act_on_key(choice, index, tee_count, code);
    }
}

}   // namespace tees
