// The list of the tees (F11): one tee a row in the table's order with the
// golfer's course handicap on it for the present WHS index, a bar on the
// selected tee, and the keys that open its handicaps, add, change and delete
// a tee. The present indexes are worked out on entry and again only when a
// scorecard posts a round; a key only lays out the rows again.
#include <algorithm>
#include <string>

#include "records/tee_lookup.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "tees/tees.h"
#include "tees/tees_internal.h"

namespace tees {

namespace {

constexpr int first_list_row = 4;
constexpr int list_rows = 20;

const char column_header[] =
    "COURSE NAME             TEE          M/F PAR RATE SLOPE YARDS COURSE HANDICAP";
const char key_line[] = "Enter=Handicaps  Ins=Add  F1=Change  Del=Delete  F10=Exit";
const char no_tees_line[] = "No tees yet. Ins adds one; tarvik --import-tees brings a table in.";

struct tee_list {
    tee_table& table;
    golfer_rounds rounds;          // follows a round the scorecard posts
    rounds_to_change changeable;   // the same rounds, for the scorecard
    present_indexes indexes;
    int selected = 0;   // the tee under the bar
    int top = 0;        // the tee on row 4

    int count() const { return static_cast<int>(table.tees.size()); }
};

void draw_frame()
{
    draw_title();
    put_text(33, 2, "COURSES AND TEES", 0, 0);
    paint(1, 3, 80, palette::highlight);
    put_text(1, 3, column_header, 0, 0);
    paint(1, first_list_row, list_rows * 80, palette::page);
    paint(1, 24, 80, palette::legend);
    put_text(1, 24, key_line, 0, 0);
    paint(1, 25, 80, palette::message);
    set_cursor_shape(cursor_shape::hidden);
}

// Columns 1 .. 80 of a tee's row.
std::string tee_row(const tee_record& tee, const present_indexes& indexes)
{
    std::string row(80, ' ');
    const auto put = [&row](int col, const std::string& text) {
        row.replace(static_cast<size_t>(col - 1), text.size(), text);
    };
    put(1, std::string(tee.course, course_name_length));
    put(25, tee.tee.substr(0, tee_name_length));
    put(39, std::string(1, tee.gender));
    put(42, number_text(static_cast<int16_t>(tee.eighteen.par), number_format::whole3, ' '));
    put(46, number_text(static_cast<int16_t>(tee.eighteen.rating), number_format::tenths4, ' '));
    put(53, number_text(static_cast<int16_t>(tee.eighteen.slope), number_format::whole3, ' '));
    put(58, number_text(static_cast<int16_t>(tee.yardage), number_format::whole4, ' '));
    if (indexes.whs) {
        const std::string handicap =
            whs_handicap_text(whs_course_handicap(*indexes.whs, tee.eighteen));
        put(72 - static_cast<int>(handicap.size()), handicap);
    }
    return row;
}

// Brings the bar and the first row into the list, the bar on a row shown.
void keep_in_range(tee_list& list)
{
    list.selected = std::clamp(list.selected, 0, std::max(list.count() - 1, 0));
    list.top = std::clamp(list.top, 0, std::max(list.count() - list_rows, 0));
    list.top = std::clamp(list.top, list.selected - list_rows + 1, list.selected);
}

void draw_rows(tee_list& list)
{
    keep_in_range(list);
    for (int k = 0; k < list_rows; ++k) {
        const int row = first_list_row + k, index = list.top + k;
        std::string text(80, ' ');
        if (index < list.count())
            text = tee_row(list.table.tees[static_cast<size_t>(index)], list.indexes);
        else if (index == 0 && list.table.writable())
            text.replace(0, sizeof no_tees_line - 1, no_tees_line);
        put_text(1, row, text.c_str(), 80, 0);
        const bool bar = index == list.selected && index < list.count();
        paint(1, row, 80, bar ? palette::bar : palette::page);
    }
}

// A key that moved the bar: Up and Down by one, Home and End to the ends;
// PgUp and PgDn move the page and the bar with it, as F2 turns its pages.
void move_bar(tee_list& list, int16_t code, int moved_to)
{
    if (code == key::pgup || code == key::pgdn)
        list.top += moved_to - list.selected;
    list.selected = moved_to;
}

// What the start found wrong with the table stays on the message line,
// until a key puts another message there.
void show_standing_message(const tee_list& list)
{
    show_message(list.table.writable() ? "" : list.table.message, false);
}

void delete_selected(tee_list& list)
{
    const tee_record& tee = list.table.tees[static_cast<size_t>(list.selected)];
    if (ask_yes_no("Delete " + tee_key_shown(tee) + "? (Y/N)"))
        delete_tee(list.table, list.selected);
}

// Ins, F1 and Del: a table found wrong is never changed; with no tees F1
// and Del have nothing to act on.
void change_table(tee_list& list, int16_t code)
{
    if (!list.table.writable()) {
        refuse_read_only();
        return;
    }
    if (code != key::ins && list.count() == 0)
        return;
    if (code == key::del) {
        delete_selected(list);
        return;
    }
    const int kept = tee_form(list.table, list.rounds, code == key::ins ? -1 : list.selected);
    if (kept >= 0)
        list.selected = kept;
    draw_frame();
    show_standing_message(list);
}

}   // namespace

int16_t courses_and_tees(tee_table& table, golfer_rounds rounds, rounds_to_change changeable)
{
    tee_list list{table, rounds, changeable, present_indexes_of(rounds)};
    draw_frame();
    show_standing_message(list);
    for (;;) {
        draw_rows(list);
        int moved_to = list.selected;
        const int16_t code = scroll_keys(moved_to, list.count(), 1, list_rows,
                                         {key::enter, key::ins, key::f1, key::del});
        if (leaves_screen(code))
            return key::main_menu;
        show_standing_message(list);
        if (code == key::enter && list.count() > 0) {
            list.selected = tee_handicaps_screen(table.tees, list.selected, list.rounds,
                                                 list.indexes, list.changeable);
            draw_frame();
            show_standing_message(list);
        } else if (code == key::ins || code == key::f1 || code == key::del) {
            change_table(list, code);
        } else {
            move_bar(list, code, moved_to);
        }
    }
}

}   // namespace tees
