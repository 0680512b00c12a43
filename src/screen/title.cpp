// The two-row title line that every text screen starts with.
#include <string>

#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

void draw_title()
{
    clear_screen(palette::plain);
    paint(1, 1, 160, palette::legend);
    put_text(1, 1, program.today_text.c_str(), 0, 0);
    put_text(31, 1, "T  A  R  V  I  K", 0, 0);
    // The clock's last time stands again at once, not only at its next second.
    put_text(73, 1, keyboard.clock_text.c_str(), 0, 0);
    put_text(1, 2, program.golfer_name, golfer_name_length, 0);
    const std::string name = golfer_file_display_name();
    const int len = static_cast<int>(name.size());
    put_text(75 - len, 2, "FILE:", 0, 0);
    put_text(81 - len, 2, name.c_str(), 0, 0);
}
