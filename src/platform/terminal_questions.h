// The questions asked of the terminal at start, all in one write and with
// no wait, and what their answers say. The answers come in among the keys
// (see reply_reader.h) and are read when a graph first opens.
#pragma once

#include <string>

enum class graphics_way { none, cells, sixel, kitty };

// The questions for the graphics choice (auto, kitty, sixel or cells), in
// the order terminals answer them: kitty graphics, the largest sixel image,
// a cell's size in pixels (where the window does not tell it), whether the
// terminal takes UTF-8 (`utf8_probe`: the bytes that write one character
// where it is not seen, empty when not asked), and last the device
// attributes, whose answer so means that every answer is in. Nothing for
// the cells, which need no answer.
std::string graphics_questions(const std::string& choice, bool ask_cell_size,
                               const std::string& utf8_probe);
// The question of the cursor's position that follows the UTF-8 probe's
// character, for a terminal with no u7 in its entry.
extern const char cursor_position_question[];

// Whether the replies hold the answer to the device attributes.
bool answers_complete(const std::string& replies);
// A terminal answers within milliseconds of the questions or not at all: the
// end of the full screen waits for answers still missing, which would else
// land in the shell, only up to this mark after the questions went out.
constexpr long answer_time_ms = 500;
// How long the end waits, the questions asked at asked_ms and the time now
// now_ms: up to the mark while an answer is missing, else 0.
long answer_wait_at_end(long asked_ms, const std::string& replies, long now_ms);
// The way for the replies when the choice is "auto": kitty where it said
// OK, sixel where the device attributes list 4, else the cells where the
// characters are UTF-8.
graphics_way way_from_replies(const std::string& replies, bool utf8);
// Whether the UTF-8 probe's character moved the cursor by one column, and
// whether the terminal answered the probe at all.
bool terminal_takes_utf8(const std::string& replies);
bool utf8_probe_answered(const std::string& replies);
// The largest sixel image (XTSMGRAPHICS); xterm's usual 1000 x 1000 for a
// terminal that does not tell.
void largest_sixel(const std::string& replies, int& width, int& height);
// A cell's pixels from the reply to CSI 16 t; false when there is none.
bool cell_size_reply(const std::string& replies, int& width, int& height);
