// The graph picture on a terminal (see canvas_view.h).
#include "platform/canvas_view.h"

#include <algorithm>

#include "picture/png_encoding.h"

namespace {

// Showing, editing and deleting all use this one id, so a new picture takes the place of the old
// one.
constexpr int kitty_image_id = 31;
constexpr int readable_width = 512;   // 0.8 of the picture's 640 pixels

}   // namespace

bool parse_graphics_choice(const std::string& text, std::string& choice)
{
    // An unknown word leaves `choice` as it was, so the caller's earlier value survives a false
    // return.
    if (text != "auto" && text != "kitty" && text != "sixel" && text != "cells")
        return false;
    choice = text;
    return true;
}

// Finds the largest 4:3 picture that fits the window and the pixel limits. With 80 x 25 cells of 8
// x 16 pixels and no tighter limit, the room is 640 x 384, the picture 512 x 384, and it covers 64
// columns and 24 rows from column 9 on.
picture_fit fit_picture(int columns, int rows, int cell_width, int cell_height, int most_width,
                        int most_height)
{
    picture_fit fit;
    const int room_width = std::min(columns * cell_width, most_width);
    // One row is kept free below the picture, except in a window of a single row.
    const int room_height = std::min(std::max(1, rows - 1) * cell_height, most_height);
    fit.width = std::min(room_width, room_height * 4 / 3);
    fit.height = fit.width * 3 / 4;
    fit.columns = std::max(1, fit.width / cell_width);
    fit.rows = std::max(1, fit.height / cell_height);
    // A partly covered column counts as a whole one here, so that the picture is centred by the
    // cells it really touches.
    fit.first_column = 1 + (columns - (fit.width + cell_width - 1) / cell_width) / 2;
    fit.first_row = 1;
    return fit;
}

graphics_way way_for_window(graphics_way chosen, bool asked_by_name, bool cells_shown_too,
                            const picture_fit& fit)
{
    const bool pixels = chosen == graphics_way::sixel || chosen == graphics_way::kitty;
    // Pixels give way to cells only when the way was found automatically and the terminal can show
    // the braille characters. A width of exactly 512 still counts as readable.
    if (pixels && !asked_by_name && cells_shown_too && fit.width < readable_width)
        return graphics_way::cells;
    return chosen;
}

// A cell's pixels come from the window's size, else from the reply to
// CSI 16 t, else a common size is taken.
void canvas_view::choose(const graphics_facts& facts)
{
    asked_by_name = facts.choice != "auto";
    cells_shown_too = facts.utf8;
    utf8_known = facts.utf8_known;
    if (facts.choice == "kitty")
        chosen = graphics_way::kitty;
    else if (facts.choice == "sixel")
        chosen = graphics_way::sixel;
    else if (facts.choice == "cells")
        chosen = graphics_way::cells;
    else
        chosen = way_from_replies(facts.replies, facts.utf8);
    if (chosen == graphics_way::sixel)
        largest_sixel(facts.replies, most_width, most_height);
    if (facts.cell_width > 0 && facts.cell_height > 0) {
        cell_width = facts.cell_width;
        cell_height = facts.cell_height;
    } else {
        cell_size_reply(facts.replies, cell_width, cell_height);
    }
}

// Only the automatic choice can find no way: the terminal shows no pixels
// and its characters are not UTF-8. Where the terminal said so, the cells
// would show it mojibake, and nothing on the command line mends that (the
// help says what does: a terminal in UTF-8); where it did not answer, it may
// take UTF-8 all the same. Each fits the message line with "  Strike a key".
std::string canvas_view::refusal() const
{
    if (chosen != graphics_way::none)
        return {};
    if (utf8_known)
        return "No VGA graphics: this terminal takes no pictures and no UTF-8.";
    return "No VGA graphics: the terminal did not reply; try --graphics=cells.";
}

std::string canvas_view::start(int columns, int rows, frame_writer& writer)
{
    // The way is settled here for as long as the picture is open. A later change of window size
    // alters the fit in whole_output, but not the way.
    showing = way_for_window(
        chosen, asked_by_name, cells_shown_too,
        fit_picture(columns, rows, cell_width, cell_height, most_width, most_height));
    open = true;
    // A null `last` makes the next output_for send the whole picture, and makes redraw send
    // nothing until then.
    last.reset();
    cells_shown.clear();
    return writer.blank_for_picture();
}

std::string canvas_view::output_for(const canvas_picture& picture, const pixel_rect& changed,
                                    int columns, int rows, frame_writer& writer)
{
    // This must be worked out before `last` is filled below, since a part can only go over a
    // picture already sent. The limit is an eighth of the picture, 38400 pixels: a change of 200 x
    // 191 goes as a part, one of 200 x 192 as a whole.
    const bool part_only = last != nullptr && !changed.empty() &&
                           (changed.right - changed.left + 1) * (changed.bottom - changed.top + 1) <
                               canvas_width * canvas_height / 8;
    if (last == nullptr)
        last = std::make_unique<canvas_picture>();
    *last = picture;
    if (part_only)
        return part_output(changed, writer);
    // An empty change sends nothing once a picture is on display; the first picture goes out even
    // when its change is empty.
    if (!changed.empty() || cells_shown.empty())
        return whole_output(columns, rows, writer);
    return {};
}

std::string canvas_view::redraw(int columns, int rows, frame_writer& writer)
{
    if (last == nullptr)
        return {};
    // The screen is blanked, so the cells remembered from before no longer stand on it. Without
    // this the cell way would send only differences and leave gaps.
    cells_shown.clear();
    return writer.blank_for_picture() + whole_output(columns, rows, writer);
}

std::string canvas_view::whole_output(int columns, int rows, frame_writer& writer)
{
    std::string out;
    switch (showing) {
    case graphics_way::cells:
        // Centres the 80 columns: a window of 120 starts at column 21, one of 80 or fewer at
        // column 1.
        cells_first_column = 1 + std::max(0, (columns - 80) / 2);
        out = cells_update(writer);
        break;
    case graphics_way::sixel:
        fit = fit_picture(columns, rows, cell_width, cell_height, most_width, most_height);
        scaled = scale_region(*last, 0, 0, canvas_width, canvas_height, fit.width, fit.height);
        out = writer.place_image(fit.first_column, fit.first_row) + encode_sixel(scaled);
        cells_shown.assign(1, picture_cell{});   // marks the picture as shown
        break;
    case graphics_way::kitty:
        fit = fit_picture(columns, rows, cell_width, cell_height, most_width, most_height);
        // The old image goes first, then the cursor is placed, because kitty draws the new image
        // from the cursor's cell.
        out = kitty_delete(kitty_image_id) + writer.place_image(fit.first_column, fit.first_row) +
              kitty_show_png(encode_png(*last), kitty_image_id, fit.columns, fit.rows);
        cells_shown.assign(1, picture_cell{});
        break;
    case graphics_way::none: break;
    }
    return out;
}

// The cell way's cells that differ from those on display (all of them when
// none are), the picture's 80 columns from cells_first_column on.
std::string canvas_view::cells_update(frame_writer& writer)
{
    std::vector<picture_cell> cells = picture_cells(*last, 80, 25);
    // The comparison needs the old cells, so they are replaced only after the writer has used
    // them.
    std::string out = writer.cells_of_picture(cells, cells_shown, 80, 1, cells_first_column);
    cells_shown = std::move(cells);
    return out;
}

// Only the changed rectangle goes out again: the cells that differ, the
// sixel image of the cells it touches, or the kitty frame's rectangle.
std::string canvas_view::part_output(const pixel_rect& changed, frame_writer& writer)
{
    switch (showing) {
    case graphics_way::cells: return cells_update(writer);
    case graphics_way::sixel: return sixel_part(changed, writer);
    // The rectangle stays in picture pixels: the PNG was sent at full size and the terminal does
    // the scaling, so `fit` plays no part.
    case graphics_way::kitty: return kitty_replace_rect(*last, kitty_image_id, changed);
    case graphics_way::none: break;
    }
    return {};
}

// The sixel image of the cells that the changed rectangle touches, as shown.
std::string canvas_view::sixel_part(const pixel_rect& changed, frame_writer& writer)
{
    // The whole picture is scaled again, not just the rectangle, so that each target pixel covers
    // the same source pixels as in the full image and the part joins it without a seam.
    scaled = scale_region(*last, 0, 0, canvas_width, canvas_height, fit.width, fit.height);
    // The changed rectangle in shown pixels, widened to whole cells.
    const int first_cell_x = changed.left * fit.width / canvas_width / cell_width;
    // The end is taken one pixel past the change, then held inside the picture. At a width of 512
    // with cells of 8, a change from 100 to 107 runs from 80 to 86 and so touches cell 10 alone; a
    // right edge of 639 gives 512, held to 511, which is cell 63.
    const int last_cell_x =
        std::min((changed.right + 1) * fit.width / canvas_width, fit.width - 1) / cell_width;
    const int first_cell_y = changed.top * fit.height / canvas_height / cell_height;
    const int last_cell_y =
        std::min((changed.bottom + 1) * fit.height / canvas_height, fit.height - 1) / cell_height;
    // An image can only be placed at a cell's corner, so the part starts on one. Its far edges
    // stop at the picture's edge when the last cell is only partly covered.
    const int x0 = first_cell_x * cell_width, y0 = first_cell_y * cell_height;
    const int x1 = std::min(fit.width, (last_cell_x + 1) * cell_width);
    const int y1 = std::min(fit.height, (last_cell_y + 1) * cell_height);
    indexed_image part;
    part.width = x1 - x0;
    part.height = y1 - y0;
    for (int y = y0; y < y1; ++y)
        part.pixels.insert(part.pixels.end(), scaled.pixels.begin() + y * fit.width + x0,
                           scaled.pixels.begin() + y * fit.width + x1);
    return writer.place_image(fit.first_column + first_cell_x, fit.first_row + first_cell_y) +
           encode_sixel(part);
}

std::string canvas_view::stop(frame_writer& writer)
{
    // A second stop sends nothing, so the screen is not cleared again after other output has been
    // written to it.
    if (!open)
        return {};
    std::string out = showing == graphics_way::kitty ? kitty_delete(kitty_image_id) : "";
    out += writer.clear_after_picture();
    open = false;
    // This also frees the kept copy, and a redraw after the stop then returns nothing.
    last.reset();
    cells_shown.clear();
    return out;
}
