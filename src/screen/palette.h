// The colours of the text screens by role: one attribute byte each
// (background * 16 + foreground, PC colours), so that every screen paints
// the same role alike. 0 in a drawing call leaves a cell's colours alone.
#pragma once

#include <cstdint>

namespace palette {
// clang-format off
constexpr uint8_t plain = 0x07;        // light grey on black: the screen before and after the run
constexpr uint8_t page = 0x1f;         // white on blue: the body of a page
constexpr uint8_t highlight = 0x1c;    // light red on blue: column headers, answers, menu values
constexpr uint8_t value = 0x1e;        // yellow on blue: worked values
constexpr uint8_t mark = 0x1b;         // light cyan on blue: the tournament 't'
constexpr uint8_t legend = 0x24;       // red on green: title lines, key lines and legends
constexpr uint8_t message = 0x4f;      // white on red: the message line of the menu and the editor
constexpr uint8_t field = 0x70;        // black on light grey: the editor's entry fields
constexpr uint8_t menu_field = 0x74;   // red on light grey: the menu's name and sex fields
constexpr uint8_t grey_band = 0x70;    // black on light grey: the light bands of the analyses
constexpr uint8_t cyan_band = 0x30;    // black on cyan: their other bands, and the obstacle bars
constexpr uint8_t bar = 0x3f;          // white on cyan: the bar on the selected row of a list
// clang-format on
}   // namespace palette
