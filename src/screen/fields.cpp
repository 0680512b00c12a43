// Text, date and number fields written into the cells, painting, and reading
// a field back from the row being edited.
#include <cstdio>

#include "records/program_state.h"
#include "records/round_record.h"
#include "screen/screen.h"

namespace {

std::string formatted(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// How many cells a number field of this width code covers.
int field_width(int width_code)
{
    if (width_code >= 1 && width_code <= 5)
        return width_code;
    if (width_code == 21)
        return 4;
    if (width_code == 22 || width_code == 31)
        return 5;
    return width_code;
}

}  // namespace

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

std::string date_text(uint16_t date)
{
    if (date == 0)
        return "  /  /  ";
    char text[16];
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%2.2d", date_month(date), date_day(date),
                  two_digit_year(date_year(date)));
    return std::string(text).substr(0, 8);
}

void put_date(int col, int row, uint16_t date, uint8_t attr)
{
    put_text(col, row, date_text(date).c_str(), 8, attr);
}

std::string number_text(int16_t value, int width_code, char blank)
{
    if (width_code >= 1 && width_code <= 5) {
        if (value == 0 && blank == ' ')
            return std::string(static_cast<size_t>(width_code), ' ');
        char text[16];
        std::snprintf(text, sizeof text, "%5d", value);
        const std::string all = text;
        return all.substr(all.size() - static_cast<size_t>(width_code));
    }
    if (width_code == 21) {
        if (value == 0 && blank == '.')
            return "  . ";
        if (value == 0 && blank != '0')
            return "    ";
        return formatted("%4.1f", value / 10.0).substr(0, 4);
    }
    if (width_code == 22)
        return formatted("%5.2f", value / 100.0).substr(0, 5);
    if (width_code == 31)
        return formatted("%5.1f", value / 10.0).substr(0, 5);
    return "";
}

void put_number(int col, int row, int16_t value, int width_code, char blank, uint8_t attr)
{
    put_text(col, row, number_text(value, width_code, blank).c_str(), 0, 0);
    if (attr != 0)
        paint(col, row, field_width(width_code), attr);
}

void paint(int col, int row, int count, uint8_t attr)
{
    int index = (row - 1) * screen_columns + (col - 1);
    for (int n = 0; n < count; ++n, ++index)
        if (index >= 0 && index < screen_cell_count)
            screen.cells[index].attr = attr;
}

void shift_left(int first, int last, int row)
{
    for (int col = first; col < last; ++col)
        put_char(col, row, get_char(col + 1, row));
    put_char(last, row, ' ');
}

void shift_right(int first, int last, int row)
{
    for (int col = last; col > first; --col)
        put_char(col, row, get_char(col - 1, row));
}

void read_field(field_descriptor field, char* out)
{
    for (int col = field.first; col <= field.last; ++col)
        out[col - field.first] = static_cast<char>(get_char(col, program.edit_row));
}
