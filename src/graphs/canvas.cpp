// The canvas's drawing effects (see canvas.h).
#include "graphs/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "graphs/fonts.h"

namespace {

// Draws shapes and text as colour numbers into the picture's pixel array and keeps, beside the
// pixels, a list of the texts placed. Lines, ellipses and both fonts go through put_pixel, which
// clips and widens one changed rectangle, while black fills write whole row spans and mark their
// area themselves. The owner of the display collects that rectangle with take_changes. Colour,
// font, scale and justification are state set on the canvas beforehand, so they must be in force
// before a drawing call.
constexpr int title_cap_line = -12, title_baseline = 9;

// Colour and wording are left out on purpose: an old text redrawn in black must match the entry it
// was first drawn with.
bool same_box(const canvas_text& a, const canvas_text& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The title font's pixels per font unit are 8/5 at the user size 1 by 1.
int title_scaled(int units, int mult, int div)
{
    const int numerator = units * 8 * mult, denominator = 5 * div;
    // Half the denominator is added away from zero because integer division truncates towards
    // zero. At size 1/2, 21 units give 168 / 10, rounded to 17, and -3 units give -24 / 10,
    // rounded to -2.
    return (numerator >= 0 ? numerator + denominator / 2 : numerator - denominator / 2) /
           denominator;
}

const stroke_glyph* title_glyph(char c)
{
    const int index = static_cast<unsigned char>(c) - font_first_char;
    return index >= 0 && index < font_char_count ? &title_glyphs[index] : nullptr;
}

}   // namespace

void canvas::mark_changed(int x1, int y1, int x2, int y2)
{
    // Both corners are inclusive, so the far ones stop at width - 1 and height - 1; an area wholly
    // outside the canvas leaves the record alone.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, canvas_width - 1);
    y2 = std::min(y2, canvas_height - 1);
    if (x2 < x1 || y2 < y1)
        return;
    if (changed.empty()) {
        changed = {x1, y1, x2, y2};
        return;
    }
    // One bounding box is kept, not a list: two distant pixels make everything between them count
    // as changed.
    changed.left = std::min(changed.left, x1);
    changed.top = std::min(changed.top, y1);
    changed.right = std::max(changed.right, x2);
    changed.bottom = std::max(changed.bottom, y2);
}

// Reading also resets the record, so a caller that drops the result loses those changes for the
// next showing.
pixel_rect canvas::take_changes()
{
    const pixel_rect taken = changed;
    changed = {};
    return taken;
}

void canvas::put_pixel(int x, int y, uint8_t c)
{
    if (x < 0 || y < 0 || x >= canvas_width || y >= canvas_height)
        return;
    picture.pixels[y][x] = c;
    // A pixel already inside the changed area needs no marking, which spares the call for most of
    // a dense shape.
    if (changed.empty() || x < changed.left || x > changed.right || y < changed.top ||
        y > changed.bottom)
        mark_changed(x, y, x, y);
}

void canvas::fill_black(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int left = std::max(x1, 0), right = std::min(x2, canvas_width - 1);
    for (int y = std::max(y1, 0); y <= std::min(y2, canvas_height - 1); ++y)
        std::fill(&picture.pixels[y][left], &picture.pixels[y][left] + (right - left + 1), 0);
    mark_changed(left, y1, right, y2);
}

void canvas::clear()
{
    // The drawing settings stay as they are; start_graphics sets them itself after clearing.
    fill_black(0, 0, canvas_width - 1, canvas_height - 1);
    picture.texts.clear();
}

// The empty fill: the bar is cleared to black, and the texts whose part on
// the canvas it covers whole are gone.
void canvas::bar(int x1, int y1, int x2, int y2)
{
    fill_black(x1, y1, x2, y2);
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    auto& texts = picture.texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const canvas_text& t) {
                                   // A text's box is cut to the canvas before the comparison, so
                                   // one starting at -4 counts as covered by a bar from 0. A text
                                   // only partly covered stays in the list although some of its
                                   // pixels are gone.
                                   return std::max(t.left, 0) >= left &&
                                          std::max(t.top, 0) >= top &&
                                          std::min(t.left + t.width, canvas_width) - 1 <= right &&
                                          std::min(t.top + t.height, canvas_height) - 1 <= bottom;
                               }),
                texts.end());
}

void canvas::rectangle(int x1, int y1, int x2, int y2)
{
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

// Bresenham's line, both end points drawn.
void canvas::line(int x1, int y1, int x2, int y2)
{
    // dy is held negative so that one error term serves both axes. From (0, 0) to (3, 1) the error
    // starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        put_pixel(x1, y1, colour);
        if (x1 == x2 && y1 == y2)
            return;
        // Both tests use the value from before either step; when both hold, the line moves
        // diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y1 += step_y;
        }
    }
}

// The inside (the points strictly within the ellipse) is cleared to black,
// then the outline, the points of the midpoint ellipse, is drawn in the
// drawing colour. Radius 1 by 1 is a plus of four pixels round a black one.
void canvas::fill_ellipse(int x, int y, int rx, int ry)
{
    const long a2 = static_cast<long>(rx) * rx, b2 = static_cast<long>(ry) * ry;
    for (int dy = -ry + 1; dy < ry; ++dy)
        for (int dx = -rx + 1; dx < rx; ++dx)
            if (dx * dx * b2 + dy * dy * a2 < a2 * b2)
                put_pixel(x + dx, y + dy, canvas_colour::black);
    auto plot4 = [&](long px, long py) {
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        put_pixel(x + ix, y + iy, colour);
        put_pixel(x - ix, y + iy, colour);
        put_pixel(x + ix, y - iy, colour);
        put_pixel(x - ix, y - iy, colour);
    };
    long px = 0, py = ry;
    long d1 = 4 * b2 - 4 * a2 * ry + a2;   // four times the midpoint test
    // While the outline is flatter than it is steep, x advances on each pass and d1 decides
    // whether y drops too; a negative d1 means the midpoint lies inside, so the row is kept.
    while (b2 * px < a2 * py) {
        plot4(px, py);
        if (d1 < 0) {
            d1 += 4 * b2 * (2 * px + 3);
        } else {
            d1 += 4 * b2 * (2 * px + 3) + 4 * a2 * (2 - 2 * py);
            --py;
        }
        ++px;
    }
    // From here y drops on each pass and x moves only when the midpoint is not outside. The factor
    // of four keeps the half-pixel midpoints in whole numbers. Radius 2 by 2 gives (0, 2), (1, 2),
    // (2, 1), (2, 0), mirrored by plot4.
    long d2 = b2 * (2 * px + 1) * (2 * px + 1) + 4 * a2 * (py - 1) * (py - 1) - 4 * a2 * b2;
    while (py >= 0) {
        plot4(px, py);
        if (d2 > 0) {
            d2 += 4 * a2 * (3 - 2 * py);
        } else {
            d2 += 4 * b2 * (2 * px + 2) + 4 * a2 * (3 - 2 * py);
            ++px;
        }
        --py;
    }
}

int canvas::text_height(const std::string& /*text*/) const
{
    if (font == text_font::bitmap)
        return 8;
    // The strokes reach from the cap line to the baseline, both rows drawn.
    return title_scaled(title_baseline - title_cap_line, title_mult, title_div) + 1;
}

int canvas::text_width(const std::string& text) const
{
    if (font == text_font::bitmap)
        return 8 * static_cast<int>(text.size());
    int width = 0;
    // Each glyph is rounded by itself, exactly as title_text advances, so the measured width
    // matches what is drawn; rounding the sum once could differ.
    for (char c : text)
        if (const stroke_glyph* glyph = title_glyph(c))
            width += title_scaled(glyph->right - glyph->left, title_mult, title_div);
    return width;
}

void canvas::text(int x, int y, const std::string& text)
{
    const int width = text_width(text), height = text_height(text);
    // With right justification at 637, eight bitmap characters are 64 wide and fill columns 573 to
    // 636.
    const int left = horizontal == h_justify::left    ? x
                     : horizontal == h_justify::right ? x - width
                                                      : x - width / 2;
    const int top = vertical == v_justify::top      ? y
                    : vertical == v_justify::bottom ? y - height
                                                    : y - height / 2;
    if (font == text_font::bitmap)
        bitmap_text(left, top, text);
    else
        title_text(left, top, text);
    note_text({left, top, width, height, colour, text});
}

// A text drawn over another in the same place (the clock's old and new
// time) replaces it.
void canvas::note_text(const canvas_text& placed)
{
    if (placed.left >= canvas_width || placed.top >= canvas_height ||
        placed.left + placed.width <= 0 || placed.top + placed.height <= 0)
        return;   // wholly off the canvas
    auto& texts = picture.texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const canvas_text& t) { return same_box(t, placed); }),
                texts.end());
    // The replaced entry is removed first, so the newest text stands last in the list.
    texts.push_back(placed);
}

void canvas::bitmap_text(int left, int top, const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const int index = static_cast<unsigned char>(text[i]) - font_first_char;
        // A character the font lacks leaves its 8-pixel cell untouched, in step with text_width,
        // which counts it.
        if (index < 0 || index >= font_char_count)
            continue;
        for (int row = 0; row < 8; ++row)
            for (int bit = 0; bit < 8; ++bit)
                if (bitmap_font[index][row] & (0x80 >> bit))
                    put_pixel(left + 8 * static_cast<int>(i) + bit, top + row, colour);
    }
}

void canvas::title_text(int left, int top, const std::string& text)
{
    for (char c : text) {
        const stroke_glyph* glyph = title_glyph(c);
        if (glyph == nullptr)
            continue;
        bool pen_down = false;
        int last_x = 0, last_y = 0;
        for (int p = 0; p < glyph->point_count; ++p) {
            const stroke_point& point = title_points[glyph->first_point + p];
            // The first point after a lift only places the pen; a line needs two points in a row.
            if (point.x == pen_up) {
                pen_down = false;
                continue;
            }
            const int px = left + title_scaled(point.x - glyph->left, title_mult, title_div);
            // The cap line maps to the top row: at size 1/2 the baseline lands on top + 17, the
            // last of the 18 rows text_height reports.
            const int py = top + title_scaled(point.y - title_cap_line, title_mult, title_div);
            if (pen_down)
                line(last_x, last_y, px, py);
            last_x = px;
            last_y = py;
            pen_down = true;
        }
        left += title_scaled(glyph->right - glyph->left, title_mult, title_div);
    }
}
