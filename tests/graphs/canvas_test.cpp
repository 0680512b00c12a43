// The canvas's drawing effects: end points and clipping, rectangle and bar
// edges, the small ellipse, text justification and height.
#include <gtest/gtest.h>

#include <memory>

#include "graphs/canvas.h"

namespace {

// Each test gets a new canvas, so no pixels, colour, font or text list carry over from another
// test. Within a test, each step that is counted draws in a colour of its own, which keeps count()
// and box_of() from picking up earlier drawing.
struct canvas_fixture : ::testing::Test {
    std::unique_ptr<canvas> c = std::make_unique<canvas>();
    int count(uint8_t colour) const
    {
        int n = 0;
        for (auto& row : c->picture.pixels)
            for (uint8_t p : row)
                n += p == colour;
        return n;
    }
    // The smallest box holding every pixel of a colour.
    pixel_rect box_of(uint8_t colour) const
    {
        // The box starts inside out, so the first matching pixel sets all four edges. If the
        // colour is nowhere on the canvas, left stays at canvas_width and right at -1.
        pixel_rect box{canvas_width, canvas_height, -1, -1};
        for (int y = 0; y < canvas_height; ++y)
            for (int x = 0; x < canvas_width; ++x)
                if (c->pixel(x, y) == colour) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
};

TEST_F(canvas_fixture, lines_draw_both_end_points_and_clip_at_the_edge)
{
    c->colour = 15;
    c->line(28, 100, 28, 90);
    EXPECT_EQ(c->pixel(28, 100), 15);
    EXPECT_EQ(c->pixel(28, 90), 15);
    // Rows 90 to 100 with both ends included make 11 pixels, though the line was given from the
    // bottom up.
    EXPECT_EQ(count(15), 11);
    c->colour = 12;
    c->line(5, 5, 5, 5);   // a single pixel
    EXPECT_EQ(count(12), 1);
    c->colour = 10;
    c->line(-20, 470, 700, 470);   // runs off both sides
    EXPECT_EQ(count(10), canvas_width);
    c->colour = 11;
    c->line(600, -6, 600, -2);   // wholly above the canvas
    EXPECT_EQ(count(11), 0);
    c->line(0, 0, 9, 3);   // a slanting line joins its ends without gaps
    EXPECT_EQ(c->pixel(0, 0), 11);
    EXPECT_EQ(c->pixel(9, 3), 11);
    // The line is wider than it is high, so it has one pixel in each of the columns 0 to 9.
    EXPECT_EQ(count(11), 10);
}

TEST_F(canvas_fixture, rectangle_is_the_outline_and_bar_clears_inside_its_edges)
{
    c->colour = 15;
    c->rectangle(0, 0, 639, 479);
    // The two full rows hold the corners, so each side column adds only 480 - 2 = 478 pixels.
    EXPECT_EQ(count(15), 2 * 640 + 2 * 478);
    EXPECT_EQ(c->pixel(639, 479), 15);
    EXPECT_EQ(c->pixel(1, 1), 0);
    c->bar(0, 0, 639, 0);   // the empty fill: black, edges included
    EXPECT_EQ(c->pixel(0, 0), 0);
    EXPECT_EQ(c->pixel(639, 0), 0);
    EXPECT_EQ(c->pixel(0, 1), 15);
    // The bar blackened the top row only, corners included: the bottom row's 640 and the two sides
    // of 478 remain.
    EXPECT_EQ(count(15), 640 + 2 * 478);
}

TEST_F(canvas_fixture, ellipse_of_radius_one_is_a_plus_round_a_black_centre)
{
    c->colour = 7;
    c->bar(0, 0, 20, 20);
    // bar() fills with black whatever the drawing colour, so the grey ground is put down pixel by
    // pixel. It must differ from both 0 and 10 to show which pixels the ellipse leaves alone.
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y)
            c->put_pixel(x, y, 7);
    c->colour = 10;
    c->fill_ellipse(10, 10, 1, 1);
    EXPECT_EQ(c->pixel(10, 10), 0);
    for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}})
        EXPECT_EQ(c->pixel(x, y), 10) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 9}, {11, 11}, {9, 11}, {11, 9}})
        EXPECT_EQ(c->pixel(x, y), 7) << x << "," << y;
    c->fill_ellipse(639, 0, 1, 1);   // clipped at the corner
    EXPECT_EQ(c->pixel(638, 0), 10);
    EXPECT_EQ(c->pixel(639, 1), 10);
}

TEST_F(canvas_fixture, each_justification_places_the_text_box)
{
    struct row {
        h_justify h;
        v_justify v;
        int left, top;   // of an 8 x 8 "W" drawn at (100, 50)
    };
    // The text is 8 pixels each way, so centring moves it back by 4 (100 to 96, 50 to 46) and
    // right or bottom by 8 (100 to 92, 50 to 42).
    const row cases[] = {
        {h_justify::left, v_justify::top, 100, 50},
        {h_justify::centre, v_justify::top, 96, 50},
        {h_justify::right, v_justify::top, 92, 50},
        {h_justify::left, v_justify::bottom, 100, 42},
        {h_justify::left, v_justify::centre, 100, 46},
        {h_justify::right, v_justify::bottom, 92, 42},
    };
    for (const row& r : cases) {
        // Without this, box_of(14) would also take in the letters left by earlier cases.
        c->clear();
        c->justify(r.h, r.v);
        c->colour = 14;
        c->text(100, 50, "W");
        const pixel_rect box = box_of(14);
        // The strokes need not fill their 8 x 8 cell, so the pixels are only bounded by it, while
        // the noted position is checked exactly.
        EXPECT_GE(box.left, r.left);
        EXPECT_LE(box.right, r.left + 7);
        EXPECT_GE(box.top, r.top);
        EXPECT_LE(box.bottom, r.top + 7);
        ASSERT_EQ(c->picture.texts.size(), 1u);
        EXPECT_EQ(c->picture.texts[0].left, r.left);
        EXPECT_EQ(c->picture.texts[0].top, r.top);
    }
}

TEST_F(canvas_fixture, bitmap_text_is_eight_high_and_title_text_scales_with_its_size)
{
    EXPECT_EQ(c->text_height("SCORE"), 8);
    EXPECT_EQ(c->text_width("SCORE"), 40);
    c->font = text_font::title;
    c->title_mult = 1;
    c->title_div = 2;
    const int half = c->text_height("T  A  R  V  I  K");
    c->title_div = 1;
    // Going from 1/2 to 1/1 doubles the height, give or take a pixel of rounding.
    EXPECT_NEAR(c->text_height("T"), 2 * half, 1);
    c->title_div = 2;
    c->justify(h_justify::centre, v_justify::top);
    c->colour = 15;
    c->text(320, 1, "T  A  R  V  I  K");
    const pixel_rect box = box_of(15);
    EXPECT_GE(box.top, 1);
    EXPECT_LE(box.bottom, 20);   // clear of the heading at y = 21
    EXPECT_NEAR((box.left + box.right) / 2, 320, 6);
    // The box noted for the character view holds every pixel of the strokes.
    ASSERT_EQ(c->picture.texts.size(), 1u);
    const canvas_text& noted = c->picture.texts[0];
    EXPECT_GE(box.left, noted.left);
    // left + width is the first column past the noted box, hence less than, not equal.
    EXPECT_LT(box.right, noted.left + noted.width);
    EXPECT_GE(box.top, noted.top);
    EXPECT_LT(box.bottom, noted.top + noted.height);
}

TEST_F(canvas_fixture, a_text_drawn_over_another_replaces_it_in_the_text_list)
{
    c->justify(h_justify::right, v_justify::top);
    c->colour = 15;
    c->text(637, 4, "10:30:00");
    c->colour = 0;
    // Drawing the old time again in black wipes its pixels before the new time goes in the same
    // place.
    c->text(637, 4, "10:30:00");
    c->colour = 15;
    c->text(637, 4, "10:30:01");
    ASSERT_EQ(c->picture.texts.size(), 1u);
    EXPECT_EQ(c->picture.texts[0].text, "10:30:01");
    const pixel_rect changed = c->take_changes();
    // Eight characters of 8 pixels, right-justified at 637, cover columns 573 to 636.
    EXPECT_GE(changed.left, 637 - 64);
    EXPECT_LE(changed.right, 636);
    // Taking the changes also resets them, so a second call with no drawing between finds nothing.
    EXPECT_TRUE(c->take_changes().empty());
}

}   // namespace
