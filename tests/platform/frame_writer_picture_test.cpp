// What the frame writer sends for the graph picture's cells, against the
// model terminal: every cell with its character and colours, on 16 colours
// and on 8 (bright foregrounds through bold, bright backgrounds as their
// dark twin), then only the cells that changed.
#include <gtest/gtest.h>

#include <memory>

#include "picture/picture_cells.h"
#include "platform/frame_writer.h"
#include "platform/model_terminal.h"

namespace {

// Turns a picture into cells, lets the writer send them and compares the model terminal with the
// same cells. The list runs row by row, 80 cells to a row, while first_column counts from 1: with
// first_column 11, cell 247 is looked up at column 17, row 3, both from 0. On 8 colours foreground
// 9 must arrive as ANSI 4 with bold, and background 12 as ANSI 1. Writer and terminal have to be
// made anew together for each colour count, because each update builds on what was sent before.
void expect_cells_shown(const model_terminal& terminal, const std::vector<picture_cell>& cells,
                        int colours, int first_column)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const picture_cell& cell = cells[i];
        const model_cell& m =
            terminal.at(first_column - 1 + static_cast<int>(i % 80), static_cast<int>(i / 80));
        SCOPED_TRACE(testing::Message() << colours << " colours, cell " << i);
        ASSERT_EQ(m.ch, cell.ch);
        if (colours >= 16) {
            ASSERT_EQ(m.foreground, ansi(cell.foreground));
            ASSERT_EQ(m.background, ansi(cell.background));
        } else {
            ASSERT_EQ(m.foreground, ansi(cell.foreground & 7));
            ASSERT_EQ(m.bold, (cell.foreground & 8) != 0);
            ASSERT_EQ(m.background, ansi(cell.background & 7));
        }
    }
}

TEST(frame_writer_picture, the_cells_of_the_picture_show_in_their_colours_and_then_what_changed)
{
    auto picture = std::make_unique<canvas_picture>();
    // Blocks of 40 by 60 pixels whose colour goes up by one to the right and downwards, so that
    // neighbours differ: the pixel at x 80, y 60 gets 2 + 1 = 3.
    for (int y = 0; y < canvas_height; ++y)
        for (int x = 0; x < canvas_width; ++x)
            picture->pixels[y][x] = static_cast<uint8_t>((x / 40 + y / 60) % 16);
    for (int x = 0; x < canvas_width; ++x)
        picture->pixels[250][x] = 15;
    picture->texts.push_back({300, 470, 56, 8, 14, "F2=Save"});
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    for (int colours : {16, 8}) {
        frame_writer writer(xterm_caps(colours, true));
        writer.resize(100, 26);
        model_terminal terminal(100, 26);
        terminal.feed(writer.blank_for_picture());
        // An empty list of earlier cells means that nothing is known to be shown, so every cell is
        // sent. Column 11 centres 80 columns in 100.
        terminal.feed(writer.cells_of_picture(cells, {}, 80, 1, 11));
        expect_cells_shown(terminal, cells, colours, 11);
        std::vector<picture_cell> changed = cells;
        // Both colours are bright, so the 8-colour run has to use bold and the dark twin for this
        // one cell.
        changed[3 * 80 + 7] = picture_cell{U'X', 9, 12};
        const std::string part = writer.cells_of_picture(changed, cells, 80, 1, 11);
        EXPECT_LT(part.size(), 40u) << part;
        terminal.feed(part);
        expect_cells_shown(terminal, changed, colours, 11);
        EXPECT_EQ(writer.cells_of_picture(changed, changed, 80, 1, 11), "");
    }
}

}   // namespace
