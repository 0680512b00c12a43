// The 640 x 480, 16-colour canvas of the graph screens and the few drawing
// effects they rely on: clearing, bar (filled with the empty fill, that is
// black), rectangle, line, fillellipse (outline in the drawing colour,
// inside black), and text in the 8 x 8 font or the stroked title font with
// three horizontal and three vertical justifications. Every pixel is
// clipped at the canvas edge. Pure drawing: no terminal in here.
#pragma once

#include <cstdint>
#include <string>

#include "picture/canvas_picture.h"

// The colour numbers the graphs draw in, of the standard 16 colours.
namespace canvas_colour {
constexpr uint8_t black = 0;
constexpr uint8_t cyan = 3;
constexpr uint8_t light_green = 10;
constexpr uint8_t light_cyan = 11;
constexpr uint8_t light_red = 12;
constexpr uint8_t yellow = 14;
constexpr uint8_t white = 15;
}   // namespace canvas_colour

enum class h_justify { left, centre, right };
enum class v_justify { bottom, centre, top };
enum class text_font { bitmap, title };

// Text boxes relative to the point given: left justification starts the
// text at x, right ends it on x - 1, centre puts its middle on x; top puts
// its first row on y, bottom its last row on y - 1, centre its middle on y.
struct canvas {
    canvas_picture picture;
    uint8_t colour = canvas_colour::white;
    text_font font = text_font::bitmap;
    int title_mult = 1, title_div = 1;   // the title font's user size
    h_justify horizontal = h_justify::left;
    v_justify vertical = v_justify::top;
    pixel_rect changed;   // what was drawn since the last take_changes

    void clear();   // every pixel black, no text
    void bar(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    void fill_ellipse(int x, int y, int rx, int ry);
    void text(int x, int y, const std::string& text);
    void justify(h_justify h, v_justify v)
    {
        horizontal = h;
        vertical = v;
    }
    int text_height(const std::string& text) const;
    int text_width(const std::string& text) const;
    void put_pixel(int x, int y, uint8_t c);
    uint8_t pixel(int x, int y) const { return picture.pixels[y][x]; }
    pixel_rect take_changes();

private:
    void fill_black(int x1, int y1, int x2, int y2);
    void note_text(const canvas_text& placed);
    void bitmap_text(int left, int top, const std::string& text);
    void title_text(int left, int top, const std::string& text);
    void mark_changed(int x1, int y1, int x2, int y2);
};
