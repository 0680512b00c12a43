// What the two graph screens share: the one canvas they draw on, opening it
// on the display and closing it again, the clock drawn on it, the key
// reader that takes a message off the key-help strip, and F2, which saves
// the picture as a PNG file beside the golfer file.
#pragma once

#include <string>

#include "graphs/canvas.h"

namespace graphs {

canvas& graph_canvas();

// Opens the canvas on the display with the clock drawn on it; false (after
// the message and one key) when the display has no way to show it.
bool start_graphics();
void show_graph();       // sends what was drawn since the last showing
void close_graphics();   // the text screen comes back as it was
// wait_key for the graph screens: a message on the key-help strip is taken
// down (the strip drawn again) before the key is acted on.
int16_t wait_graph_key();   // the key struck

// The PNG file beside the golfer file: NAME-HISTORY.PNG for the suffix
// "HISTORY", NAME-SLOPE.PNG for "SLOPE".
std::string graph_file_path(const std::string& suffix);
// Saves the picture as drawn, without any message, and says so (or why
// not) alone on the key-help strip (the canvas's bottom text row) for three
// ticks of the clock or until the next key.
void save_graph(const std::string& suffix);

// The heading both graphs open with, in white: the program's name in the
// title font at the top middle, the screen's title under it at title_y,
// today's date and the golfer's name (at name_y) at the left. Leaves the
// plain font with left/top justification.
void draw_graph_heading(const std::string& title, int title_y, int name_y);

// "F2=Save" in yellow, centre/bottom at y, in the middle of the widest gap
// between the texts that stand on the rows from top to y - 1.
void draw_save_key_in_widest_gap(int top, int y);

}   // namespace graphs
