// Drawing of the main menu and its key loop over the name and sex fields.
#include "menu/main_menu.h"

#include <cstring>
#include <vector>

#include "handicap/handicap.h"
#include "handicap/whs.h"
#include "platform/signals.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace menu {

namespace {

// The name field spans columns 28 to 50, 23 characters. The cursor keys jump straight between 50
// and 56, so the label between the fields is not typed over.
constexpr int name_first = 28, name_last = 50, sex_col = 56, field_row = 4;

// Sums and counts of one quantity over all rounds and over the last 20.
struct average_pair {
    long sum_all = 0, count_all = 0, sum_last = 0, count_last = 0;
};

// Adding half the count before dividing rounds to the nearest whole, for sums that are not
// negative: 251 over 3 rounds gives (251 + 1) / 3 = 84, where plain division would give 83. A
// count of zero gives 0 instead of a division by zero.
int16_t average(long sum, long count)
{
    return static_cast<int16_t>(count == 0 ? 0 : (sum + count / 2) / count);
}

// An average in the menu's value colour; blank when nothing was counted.
void put_average(int col, int row, long sum, long count, number_format format)
{
    put_number(col, row, average(sum, count), format, ' ', palette::highlight);
}

// A round among the last 20 goes into both pairs of totals, so the overall average includes it
// too.
void add(average_pair& pair, long value, bool counts, bool in_last_20)
{
    if (!counts)
        return;
    pair.sum_all += value;
    ++pair.count_all;
    if (in_last_20) {
        pair.sum_last += value;
        ++pair.count_last;
    }
}

void draw_frame()
{
    // The backgrounds are painted before the texts are put on them. Lengths are in cells of an
    // 80-column screen: 12 * 80 from row 3 covers rows 3 to 14, 10 * 80 from row 15 covers rows 15
    // to 24, and row 25 is the message line.
    draw_title();
    paint(1, 3, 12 * 80, palette::page);
    paint(1, 15, 10 * 80, palette::legend);
    paint(1, 25, 80, palette::message);
    put_text(35, 2, "MAIN MENU", 0, 0);
    paint(name_first, field_row, name_last - name_first + 1, palette::menu_field);
    paint(sex_col, field_row, 1, palette::menu_field);
    put_text(24, field_row, "NAME", 0, 0);
    put_text(53, field_row, "SEX", 0, 0);
    // From here on the keys change only the screen cells; program.golfer_name and golfer_sex keep
    // their old values until take_name_and_sex reads the fields back.
    put_text(name_first, field_row, program.golfer_name, golfer_name_length, 0);
    put_char(sex_col, field_row, static_cast<uint8_t>(program.golfer_sex));
}

void draw_left_column(const golfer_rounds& golfer, const handicap_results& present)
{
    put_text(2, 6, "NUMBER OF ROUNDS PLAYED=", 0, 0);
    put_number(28, 6, static_cast<int16_t>(golfer.count), number_format::whole4, '0',
               palette::highlight);   // 1985 needs four digits
    put_text(2, 7, "MAXIMUM NUMBER OF ROUNDS=", 0, 0);
    put_number(27, 7, program.max_rounds, number_format::whole5, '0', palette::highlight);
    put_text(2, 8, "FIRST ROUND PLAYED=", 0, 0);
    put_text(2, 9, "LAST ROUND PLAYED=", 0, 0);
    // Without rounds there is no first or last element to read, so both dates stay blank.
    if (golfer.count > 0) {
        put_date(24, 8, golfer[0].date, palette::highlight);
        put_date(24, 9, golfer[golfer.count - 1].date, palette::highlight);
    }
    put_text(2, 10, "PRESENT HANDICAP INDEX=", 0, 0);
    int16_t index = present.index;
    // The reduced tournament index replaces the ordinary one only when there is an index and the
    // reduction applies; the 't' put after the number marks that case.
    if (present.has_index && reduction_applies(index, present.reduced_index)) {
        index = present.reduced_index;
        put_char(32, 10, 't');
    }
    put_number(28, 10, index, number_format::tenths4, ' ', palette::highlight);
}

// Each average counts only the rounds entered with that value: a round kept
// without a raw score, rating, slope or yardage is left out of it.
void draw_averages(const golfer_rounds& golfer, const handicap_results& present)
{
    average_pair raw, rating, slope, yardage;
    const int count = golfer.count;
    for (int i = 0; i < count; ++i) {
        const round_record& round = golfer[i];
        // The last 20 go by position in the file, so a round lacking a value still takes up one of
        // the 20 places. With 50 rounds these are positions 30 to 49; with 20 or fewer the bound
        // is zero or below and every round belongs.
        const bool last_20 = i >= count - 20;
        add(raw, round.raw_score, round.raw_score != 0, last_20);
        add(rating, round.rating, round.rating != 0, last_20);
        add(slope, round.slope, round.slope != 0, last_20);
        add(yardage, round.yardage, round.yardage != 0, last_20);
    }
    put_text(37, 6, "AVERAGE RAW SCORE=       IN LAST 20=", 0, 0);
    put_average(56, 6, raw.sum_all, raw.count_all, number_format::whole3);
    put_average(75, 6, raw.sum_last, raw.count_last, number_format::whole3);
    put_text(37, 7, "AVERAGE RATING=          IN LAST 20=", 0, 0);
    put_average(57, 7, rating.sum_all, rating.count_all, number_format::tenths4);
    put_average(76, 7, rating.sum_last, rating.count_last, number_format::tenths4);
    put_text(37, 8, "AVERAGE SLOPE=           IN LAST 20=", 0, 0);
    put_average(56, 8, slope.sum_all, slope.count_all, number_format::whole3);
    put_average(75, 8, slope.sum_last, slope.count_last, number_format::whole3);
    put_text(37, 9, "AVERAGE YARDAGE=         IN LAST 20=", 0, 0);
    put_average(55, 9, yardage.sum_all, yardage.count_all, number_format::whole4);
    put_average(74, 9, yardage.sum_last, yardage.count_last, number_format::whole4);
    put_text(37, 10, "PRESENT NON-SLOPE HANDICAP=", 0, 0);
    put_number(65, 10, present.ns_handicap, number_format::whole2, ' ', palette::highlight);
}

// The WHS index after the last round, or NH.
void draw_whs_index(const golfer_rounds& golfer)
{
    const std::vector<whs_round> history = whs_history(golfer);
    // Calling back() on an empty vector is undefined, so a golfer without rounds gets a default
    // index, whose has_index is false and which is written as NH.
    const whs_index present = history.empty() ? whs_index{} : history.back().index;
    put_text(69, 10, "WHS=", 0, 0);
    put_text(74, 10, whs_index_text(present, 5).c_str(), 5, palette::highlight);
}

void put_codes(int col, int row, const char* codes)
{
    put_text(col, row, codes, 0, 0);
}

// The box of rounds played in each of the last 14 calendar years, in code
// page 437 box characters.
void draw_year_box(const golfer_rounds& golfer)
{
    int16_t year_counts[14] = {};
    for (int i = 0; i < golfer.count; ++i) {
        const int year_field = date_year_field(golfer[i].date);
        // Slot 13 is this year and slot 0 the year 13 before it. With this_year 125, a round of
        // year field 120 goes to slot 120 + 13 - 125 = 8, while one of 111 gives -1. The range
        // test below leaves out such older rounds and those dated after this year, which would
        // otherwise index outside the array.
        const int k = year_field + 13 - golfer.this_year;
        if (k >= 0 && k < 14)
            ++year_counts[k];
    }
    put_codes(2, 11, "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xd2");
    put_codes(2, 12, "\xb3ROUNDS\xba");
    put_codes(2, 13, "\xb3PLAYED\xba");
    put_codes(2, 14, "\xc0\xc4\xc4\xc4\xc4\xc4\xc4\xd0");
    for (int k = 0; k < 14; ++k) {
        // Each year takes five columns, four for digits and one for the right border, so the last
        // starts at 75 and ends at 79.
        const int col = 10 + 5 * k;
        put_codes(col, 11, "\xc4\xc4\xc4\xc4\xc2");
        // The inverse of the slot calculation above; the two must change together, or counts would
        // stand under the wrong years.
        const int year = first_year + golfer.this_year - 13 + k;
        put_number(col, 12, static_cast<int16_t>(year), number_format::whole4, '0', 0);
        put_char(col + 4, 12, 0xb3);
        put_number(col, 13, year_counts[k], number_format::whole4, '0', palette::highlight);
        put_char(col + 4, 13, 0xb3);
        put_codes(col, 14, "\xc4\xc4\xc4\xc4\xc1");
    }
    // These corners replace the tee pieces that the last turn of the loop left at column 79, and
    // so must come after it.
    put_char(79, 11, 0xbf);
    put_char(79, 14, 0xd9);
}

void draw_command_list()
{
    static const char* const left[10] = {"F1= ROUND EDITING",
                                         "F2= HANDICAP HISTORY DISPLAY",
                                         "F3= HANDICAP COMPUTATION DISPLAY",
                                         "F4= PLAYING HISTORY GRAPH",
                                         "F5= WRITE HANDICAP HISTORY TO A FILE",
                                         "F6= RULES",
                                         "F7= HELP",
                                         "F8= WHS INDEX HISTORY",
                                         "F9= ABOUT TARVIK",
                                         "F10=EXIT TARVIK"};
    static const char* const right[10] = {"ALT-F1= EFFECT OF NEXT COURSE PLAYED",
                                          "ALT-F2= BEST ROUNDS",
                                          "ALT-F3= COURSE FREQUENCY",
                                          "ALT-F4= COURSE LENGTHS",
                                          "ALT-F5= COURSE RATINGS",
                                          "ALT-F6= COURSE SLOPES",
                                          "ALT-F7= COURSE DIFFICULTIES",
                                          "ALT-F8= OBSTACLE RATINGS BY DATE",
                                          "ALT-F9= OBSTACLE RATINGS BY RATING",
                                          "ALT-F10=EFFECT OF SLOPE GRAPH"};
    // The ten lines fill rows 15 to 24, the area draw_frame painted for them; the array sizes and
    // this bound must agree.
    for (int i = 0; i < 10; ++i) {
        put_text(1, 15 + i, left[i], 0, 0);
        put_text(41, 15 + i, right[i], 0, 0);
    }
    // F11 stands above, on a row of the summary, in the command lines' colours.
    const char courses_and_tees[] = "F11=COURSES AND TEES";
    put_text(1, 5, courses_and_tees, 0, palette::legend);
}

void draw_menu()
{
    // The frame comes first because its painting covers the rows the later steps write on.
    draw_frame();
    // Taken at each drawing: the sex may have changed since the last.
    const golfer_rounds golfer = program.rounds_on_file();
    const handicap_results present = compute_handicap(present_window(golfer));
    draw_left_column(golfer, present);
    draw_averages(golfer, present);
    draw_whs_index(golfer);
    draw_year_box(golfer);
    draw_command_list();
    set_cursor_shape(cursor_shape::underline);
    editing.insert_mode = false;
}

bool is_command_key(int16_t code)
{
    // The codes fall from F1 to F10, so F1 is the upper bound of each range and F10 the lower. F11
    // lies outside both runs and is tested alone.
    return (code <= key::f1 && code >= key::f10) || (code <= key::alt_f1 && code >= key::alt_f10) ||
           code == key::f11;
}

void type_character(int& col, int16_t code)
{
    // In insert mode the rest of the name moves right first, or the new character would overwrite
    // the one under the cursor. At the last column there is nothing to move.
    if (col < name_last && editing.insert_mode)
        shift_right(col, name_last, field_row);
    put_char(col, field_row, static_cast<uint8_t>(code));
    // A character typed at column 50 sends the cursor on to the sex field. One typed in the sex
    // field matches neither branch, so the cursor stays and the next character replaces it.
    if (col == name_last)
        col = sex_col;
    else if (col < name_last)
        ++col;
    // Tells main_menu that the screen is ahead of the golfer header and must be read back before a
    // command is taken.
    program.golfer_modified = true;
}

// Moves or edits on the screen alone, keeping col either within 28 to 50 or at 56. Pure cursor
// moves leave golfer_modified untouched; keys that match no branch do nothing.
void act_on_key(int& col, int16_t code)
{
    if (code == key::tab) {
        if (col < name_last)
            col = sex_col;
    } else if (code == key::shift_tab || code == key::enter) {
        col = name_first;
    } else if (code == key::right) {
        if (col < sex_col)
            col = col == name_last ? sex_col : col + 1;
    } else if (code == key::left) {
        if (col > name_first)
            col = col == sex_col ? name_last : col - 1;
    } else if (code == key::backspace) {
        // In the sex field backspace only steps back to the end of the name and deletes nothing,
        // so no change is noted.
        if (col == sex_col) {
            col = name_last;
        } else if (col > name_first) {
            shift_left(col - 1, name_last, field_row);
            --col;
            program.golfer_modified = true;
        }
    } else if (code == key::del) {
        // The sex field is a single cell, so it is blanked rather than shifted; a command is then
        // refused until M or F is typed.
        if (col == sex_col)
            put_char(sex_col, field_row, ' ');
        else
            shift_left(col, name_last, field_row);
        program.golfer_modified = true;
    } else if (code >= 32 && code <= 126) {
        type_character(col, code);
    }
}

bool is_m_or_f(char sex)
{
    // Only the capital letters pass.
    return sex == 'M' || sex == 'F';
}

char sex_on_screen()
{
    editing.edit_row = field_row;
    char sex = ' ';
    // The first and last columns are the same, so one character is read, which a single char can
    // hold.
    read_field({sex_col, sex_col}, &sex);
    return sex;
}

// The name and sex on the screen are the working copy; they reach the
// golfer header when a command is chosen after a change. False (with the
// message) when the sex is not M or F: the command is not taken.
bool take_name_and_sex()
{
    editing.edit_row = field_row;
    // The name is stored before the sex is checked, so it is kept even when the command is
    // refused. The refused sex also stays in program.golfer_sex until a later read replaces it.
    read_field({name_first, name_last}, program.golfer_name);
    program.golfer_sex = sex_on_screen();
    if (is_m_or_f(program.golfer_sex))
        return true;
    show_message("Sex is not M or F.", true);
    return false;
}

// When the run is ended from outside, the name keyed is kept, and the sex
// when it is M or F.
void keep_name_and_sex()
{
    // Saved first because take_name_and_sex overwrites the sex before testing it.
    const char sex_before = program.golfer_sex;
    take_name_and_sex();
    if (!is_m_or_f(program.golfer_sex))
        program.golfer_sex = sex_before;
}

}   // namespace

void set_main_menu_notice(const std::string& text)
{
    // Held until main_menu next starts, which shows it once and clears it; a second notice set
    // before then replaces the first.
    main_menu_notice = text;
}

int16_t main_menu()
{
    draw_menu();
    // Shown after the drawing, which repaints the message line and would wipe it out.
    if (!main_menu_notice.empty()) {
        show_message(main_menu_notice, true);
        main_menu_notice.clear();
    }
    int col = name_first;
    editing.cursor_col = name_first;
    editing.cursor_row = field_row;
    bool sex_refused = false;   // "Sex is not M or F." stands on the message line
    try {
        for (;;) {
            place_cursor(col, field_row);
            const int16_t code = wait_key();
            act_on_key(col, code);
            editing.cursor_col = col;
            // While a refusal stands, the sex is read back after every key, so the message goes as
            // soon as M or F is in the field, without waiting for another command.
            if (sex_refused && is_m_or_f(sex_on_screen())) {
                clear_message();
                sex_refused = false;
            }
            if (is_command_key(code)) {
                // An unchanged golfer needs no reading back, so the command is returned at once,
                // whatever the sex field holds. After a change, a refused sex keeps the loop
                // running.
                if (!program.golfer_modified || take_name_and_sex())
                    return code;
                sex_refused = true;
            }
        }
    } catch (const run_interrupted&) {
        // What was keyed is stored before the exception goes on to the caller; with no change
        // there is nothing to store.
        if (program.golfer_modified)
            keep_name_and_sex();
        throw;
    }
}

}   // namespace menu
