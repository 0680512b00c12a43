// The fields of the tee form and its drawing: the course and the tee's name
// with its gender, par, rating and slope of the 18 holes (with the yardage)
// and of each nine in a small table, and the 18 holes' pars and stroke
// indexes in two rows under the hole numbers; a tee's values written into
// them.
#include "screen/palette.h"
#include "screen/screen.h"
#include "tees/tee_form.h"

namespace tees {

namespace {

using namespace tee_fields;

constexpr int course_row = 5, tee_row = 6, table_row = 9, hole_number_row = 13;
constexpr int hole_par_row = 14, stroke_index_row = 15;
constexpr int rating_col = 24;   // the whole strokes; "." in 26, the tenths in 27

// The first column of hole k's numbers (k from 0): two cells, three apart.
int hole_col(int k)
{
    // The holes run across the screen: hole 1 (k = 0) has columns 17 and 18, hole 18 (k = 17)
    // begins at 17 + 51 = 68 and ends at 69.
    return 17 + 3 * k;
}

std::vector<form_field> make_fields()
{
    // The order here is more than the Tab order. form_field_of returns the first field that holds
    // a tee field, and code that handles a rating takes the next index, f + 1, as its tenths, so
    // the two halves must stay side by side with the whole strokes first.
    std::vector<form_field> fields = {
        {16, course_row, course_name_length, course},
        {16, tee_row, tee_name_length, tee},
        {38, tee_row, 1, gender},
    };
    // Works only while rating and slope are numbered directly after the par in each of the three
    // groups: first + 1 and first + 2 below count on it.
    const size_t firsts[] = {par, front_par, back_par};
    for (int k = 0; k < 3; ++k) {
        const int row = table_row + k;
        const size_t first = firsts[k];   // par, rating and slope follow each other
        fields.push_back({18, row, 2, first});
        fields.push_back({rating_col, row, 2, first + 1});
        fields.push_back({rating_col + 3, row, 1, first + 1});
        fields.push_back({32, row, 3, first + 2});
        // Only the row of the 18 holes has a yardage, so Tab passes through it between that row's
        // slope and the front nine's par.
        if (k == 0)
            fields.push_back({38, row, 4, yardage});
    }
    // A par has one cell, placed in the second column of its hole so that it stands under the
    // units of the hole number. All 18 pars come before the first stroke index, so Tab finishes
    // one row before starting the next.
    for (int k = 0; k < tee_hole_count; ++k)
        fields.push_back(
            {hole_col(k) + 1, hole_par_row, 1, first_hole_par + static_cast<size_t>(k)});
    for (int k = 0; k < tee_hole_count; ++k)
        fields.push_back(
            {hole_col(k), stroke_index_row, 2, first_stroke_index + static_cast<size_t>(k)});
    return fields;
}

struct label {
    int col, row;
    const char* text;
};
// clang-format off
const label labels[] = {
    {2, course_row, "Course name"},  {41, course_row, "ALT-F4=Course of a round on file"},
    {2, tee_row, "Tee"},             {31, tee_row, "Gender"},   {41, tee_row, "M or F"},
    {17, table_row - 1, "PAR  RATING  SLOPE  YARDAGE"},
    {2, table_row, "18 holes"},      {2, table_row + 1, "Front nine"},
    {2, table_row + 2, "Back nine"},
    {2, hole_number_row, "Hole"},    {2, hole_par_row, "Par"},  {2, stroke_index_row, "Stroke index"},
    {2, 17, "Par, rating and slope of the 18 holes are needed; the rest may stay blank."},
    {2, 18, "A nine has its par, rating and slope or none; the holes have all 18 pars and"},
    {2, 19, "all 18 stroke indexes or none. A rating has one decimal: 71.1."},
    {2, 20, "A new tee of a course played before starts with the rating, slope and yardage"},
    {2, 21, "of its last round there."},
};
// clang-format on

const char key_line[] =
    "Tab=Next field  Shift-Tab=Back  ALT-F4=Course on file  F10=Keep  Esc=Leave";

// The field's cells as a number is shown in them, blank for 0.
std::string number_cells(int value, int width)
{
    // The cast takes the field's width as the format itself, so a number field put through here
    // must be 1 to 4 cells wide; a wider one would need a format of its own.
    const auto format = static_cast<number_format>(width);   // whole1 .. whole4
    return number_text(static_cast<int16_t>(value), format, ' ');
}

void put_cells(int f, const std::string& text)
{
    const form_field& at = form_field_at(f);
    // Padding first and cutting afterwards gives exactly the field's width, so a short text also
    // wipes what stood in the cells and a long one cannot run into the next field.
    const std::string cells = (text + std::string(static_cast<size_t>(at.width), ' '))
                                  .substr(0, static_cast<size_t>(at.width));
    for (int i = 0; i < at.width; ++i)
        put_char(at.col + i, at.row, static_cast<uint8_t>(cells[static_cast<size_t>(i)]));
}

// A number into the field (or the two of a rating) that holds it.
void put_number_field(size_t tee_field, int value)
{
    const int f = form_field_of(tee_field);
    if (!is_rating(tee_field)) {
        put_cells(f, number_cells(value, form_field_at(f).width));
        return;
    }
    // The text is laid out as four characters, "71.1" for 711: positions 0 and 1 go to the whole
    // strokes, position 3 to the tenths. Position 2 is the point, which draw_form_frame has
    // already put on the screen.
    const std::string text = number_text(static_cast<int16_t>(value), number_format::tenths4, ' ');
    put_cells(f, text.substr(0, 2));
    put_cells(f + 1, text.substr(3, 1));
}

bool all_blank(int f)
{
    const form_field& at = form_field_at(f);
    for (int col = at.col; col <= at.last(); ++col)
        if (get_char(col, at.row) != ' ')
            return false;
    return true;
}

}   // namespace

const std::vector<form_field>& form_fields()
{
    // Built on the first call and kept for the whole run, which is why callers may hold references
    // to its fields.
    static const std::vector<form_field> fields = make_fields();
    return fields;
}

const form_field& form_field_at(int field)
{
    // The index is used as it comes, so callers pass 0 to form_field_count() - 1.
    return form_fields()[static_cast<size_t>(field)];
}

int form_field_count()
{
    return static_cast<int>(form_fields().size());
}

bool is_rating(size_t tee_field)
{
    return tee_field_range(tee_field).tenths;
}

int form_field_of(size_t tee_field)
{
    // For a rating this finds the whole strokes, never the tenths, since both hold the same tee
    // field and the whole strokes come first.
    for (int f = 0; f < form_field_count(); ++f)
        if (form_field_at(f).tee_field == tee_field)
            return f;
    // A tee field that has no cells on the form ends up at field 0, the course.
    return 0;
}

void draw_form_frame(const std::string& title, const std::string& heading)
{
    draw_title();
    // Centres the title on column 41: "ADD A TEE" has 9 characters, 9 / 2 is 4, so it starts in
    // column 37 and ends in 45.
    put_text(41 - static_cast<int>(title.size()) / 2, 2, title.c_str(), 0, 0);
    paint(1, 3, 80, palette::highlight);
    put_text(1, 3, heading.c_str(), 80, 0);
    // Twenty rows of 80 cells, rows 4 to 23, are painted in one run. The fields get their own
    // colour further down, so this has to come before them or it would cover it.
    paint(1, 4, 20 * 80, palette::page);
    for (const label& text : labels)
        put_text(text.col, text.row, text.text, 0, 0);
    for (int k = 0; k < tee_hole_count; ++k)
        put_text(hole_col(k), hole_number_row, number_cells(k + 1, 2).c_str(), 0, 0);
    for (const form_field& at : form_fields())
        paint(at.col, at.row, at.width, palette::field);
    // The point between a rating's two fields is coloured like them but belongs to neither, so the
    // cursor's moves skip it and form_text leaves it out.
    for (int row = table_row; row < table_row + 3; ++row) {
        put_char(rating_col + 2, row, '.');
        paint(rating_col + 2, row, 1, palette::field);
    }
    paint(1, 24, 80, palette::legend);
    put_text(1, 24, key_line, 0, 0);
    paint(1, 25, 80, palette::message);
}

// Writes every field, also those the tee has no value for, so nothing from an earlier filling
// stays behind. The qualified tee_fields::tee is needed because the parameter hides the field's
// name.
void put_tee_into_form(const tee_record& tee)
{
    put_cells(form_field_of(course), std::string(tee.course, course_name_length));
    put_cells(form_field_of(tee_fields::tee), tee.tee);
    put_cells(form_field_of(gender), std::string(1, tee.gender));
    put_number_field(par, tee.eighteen.par);
    put_number_field(course_rating, tee.eighteen.rating);
    put_number_field(slope, tee.eighteen.slope);
    put_number_field(yardage, tee.yardage);
    const auto put_nine = [](const std::optional<tee_rating>& nine, size_t first) {
        // A nine the tee lacks is written from an empty tee_rating rather than skipped, so its
        // three fields are still overwritten.
        const tee_rating values = nine.value_or(tee_rating{});
        put_number_field(first, values.par);
        put_number_field(first + 1, values.rating);
        put_number_field(first + 2, values.slope);
    };
    put_nine(tee.front_nine, front_par);
    put_nine(tee.back_nine, back_par);
    for (size_t hole = 0; hole < size_t{tee_hole_count}; ++hole) {
        // Without hole pars or stroke indexes a 0 is put, which shows as blank cells.
        put_number_field(first_hole_par + hole, tee.hole_pars ? (*tee.hole_pars)[hole] : 0);
        put_number_field(first_stroke_index + hole,
                         tee.stroke_indexes ? (*tee.stroke_indexes)[hole] : 0);
    }
}

void put_course_into_form(const round_record& round)
{
    std::string name(course_name_length, ' ');
    // The copy stops at the first NUL and the name is blank from there on, so bytes left behind
    // the end of a round's course never reach the form. played_on compares courses by the same
    // rule.
    for (size_t i = 0; i < name.size() && round.course[i] != '\0'; ++i)
        name[i] = round.course[i];
    put_cells(form_field_of(course), name);
}

void fill_blank_number(size_t tee_field, int value)
{
    const int f = form_field_of(tee_field);
    // A rating counts as blank only when both its fields are: a lone digit in the tenths is
    // something the golfer typed and is kept.
    const bool blank = all_blank(f) && (!is_rating(tee_field) || all_blank(f + 1));
    if (blank && value != 0)
        put_number_field(tee_field, value);
}

// The text has the same length each time, as it takes each cell, blanks included. Comparing it
// with the text taken at opening therefore compares cell by cell, and a change typed back to what
// it was counts as no change.
std::string form_text()
{
    std::string text;
    for (const form_field& at : form_fields())
        for (int col = at.col; col <= at.last(); ++col)
            text += static_cast<char>(get_char(col, at.row));
    return text;
}

}   // namespace tees
