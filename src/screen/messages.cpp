// The message line (row 25) and the field error report.
#include "screen/screen.h"

void show_message(const std::string& text, bool beep)
{
    if (beep) {
        platform().beep();
        editing.entry_ok = false;
    }
    // Padding to 80 columns wipes the tail of a longer earlier message; text past 80 is cut.
    const std::string line = (text + std::string(80, ' ')).substr(0, 80);
    put_text(1, 25, line.c_str(), 80, 0);
}

void field_error(const std::string& text, int col)
{
    show_message(text, true);
    editing.entry_ok = false;
    editing.cursor_col = col;
    editing.cursor_row = editing.edit_row;
}

void clear_message()
{
    // Empty text becomes 80 blanks; with no beep, entry_ok keeps its value.
    show_message("", false);
}
