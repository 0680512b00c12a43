// Text, date and number fields written into the cells, painting, and reading
// a field back from the row being edited.
#include <cstdio>

#include "records/round_record.h"
#include "screen/screen.h"

namespace {

// How many cells a number field of this format covers.
int field_width(number_format format)
{
    switch (format) {
    case number_format::tenths4: return 4;
    case number_format::tenths5:
    case number_format::hundredths5: return 5;
    // The enumerator's own value serves as the width here, so a format whose value is not its
    // width needs a case above.
    default: return static_cast<int>(format);   // whole1 .. whole5
    }
}

}   // namespace

// Columns and rows count from 1. A `max_len` of 0 means no limit and an `attr` of 0 keeps the
// cells' colours. Text longer than its row runs on into the next one, and writing stops at the
// first cell off the screen.
void put_text(int col, int row, const char* text, int max_len, uint8_t attr)
{
    int index = (row - 1) * screen_columns + (col - 1);
    for (int n = 0; text[n] != '\0' && (max_len == 0 || n < max_len); ++n, ++index) {
        if (index < 0 || index >= screen_cell_count)
            break;
        screen.cells[index].ch = static_cast<uint8_t>(text[n]);
        if (attr != 0)
            screen.cells[index].attr = attr;
    }
}

void put_date(int col, int row, uint16_t date, uint8_t attr)
{
    put_text(col, row, date_text(date).c_str(), 8, attr);
}

// The result has exactly the field's width, which put_number relies on when it paints. `blank`
// affects only a zero value, and the two five-wide decimal formats ignore it.
std::string number_text(int16_t value, number_format format, char blank)
{
    switch (format) {
    case number_format::tenths4:
        if (value == 0 && blank == '.')
            return "  . ";
        if (value == 0 && blank != '0')
            return "    ";
        // A zero reaches this line only when `blank` is '0', and gives " 0.0".
        return decimal_text(value, 1, 4).substr(0, 4);
    case number_format::hundredths5: return decimal_text(value, 2, 5).substr(0, 5);
    case number_format::tenths5: return decimal_text(value, 1, 5).substr(0, 5);
    default: {   // whole1 .. whole5
        const auto width = static_cast<size_t>(field_width(format));
        if (value == 0 && blank == ' ')
            return std::string(width, ' ');
        std::string all = std::to_string(value);   // as "%5d"
        // Padding to five first keeps the subtraction below from going under zero. The last
        // `width` characters are then taken: 7 in three cells is "  7", while 1234 there loses its
        // leading digit and shows "234".
        if (all.size() < 5)
            all.insert(0, 5 - all.size(), ' ');
        return all.substr(all.size() - width);
    }
    }
}

void put_number(int col, int row, int16_t value, number_format format, char blank, uint8_t attr)
{
    put_text(col, row, number_text(value, format, blank).c_str(), 0, 0);
    if (attr != 0)
        paint(col, row, field_width(format), attr);
}

// Cells off the screen are skipped one by one, so a run that starts before the first cell still
// colours its visible part, where put_text would stop at once.
void paint(int col, int row, int count, uint8_t attr)
{
    int index = (row - 1) * screen_columns + (col - 1);
    for (int n = 0; n < count; ++n, ++index)
        if (index >= 0 && index < screen_cell_count)
            screen.cells[index].attr = attr;
}

void shift_left(int first, int last, int row)
{
    // Going left to right reads each neighbour before it is overwritten: "ABCD" becomes "BCD ".
    for (int col = first; col < last; ++col)
        put_char(col, row, get_char(col + 1, row));
    put_char(last, row, ' ');
}

void shift_right(int first, int last, int row)
{
    // Going right to left keeps each character until it has been copied. The one at `last` drops
    // out and the one at `first` stays, so "ABCD" becomes "AABC" until a new character is put at
    // `first`.
    for (int col = last; col > first; --col)
        put_char(col, row, get_char(col - 1, row));
}

// Copies both end columns from the row being edited and adds no terminator, so `out` needs room
// for last - first + 1 characters.
void read_field(field_descriptor field, char* out)
{
    for (int col = field.first; col <= field.last; ++col)
        out[col - field.first] = static_cast<char>(get_char(col, editing.edit_row));
}
