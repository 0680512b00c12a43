// The PNG writer by round trip: libpng reads the file back and every pixel's
// palette index is its colour number; a failed save keeps the old file.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "graphs/canvas.h"
#include "graphs/png_file.h"
#include "picture/png_encoding.h"
#include "platform/file_ops.h"

namespace {

// Saves a canvas with save_png, loads the file into memory and has libpng decode it from there, so
// that size, palette and pixels can be set against the canvas. A second test puts failing file
// operations in place of the program's own for the length of one save; that replacement is shared
// state and has to be undone.
struct decoded_png {
    png_uint_32 width = 0, height = 0;
    int colour_type = -1;
    std::vector<png_color> palette;
    std::vector<std::vector<uint8_t>> rows;
};

// The vector is borrowed, not copied, so it must outlive the decoding; at is the offset of the
// next unread byte.
struct byte_reader {
    const std::vector<uint8_t>* bytes;
    size_t at;
};

// libpng calls this whenever it wants more input, so the offset must advance by length for the
// next call to carry on from there.
void read_bytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<byte_reader*>(png_get_io_ptr(png));
    ASSERT_LE(reader->at + length, reader->bytes->size());
    std::memcpy(out, reader->bytes->data() + reader->at, length);
    reader->at += length;
}

decoded_png decode(const std::vector<uint8_t>& bytes)
{
    decoded_png result;
    byte_reader reader{&bytes, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here. One raised in png_read_png comes before any
    // field is filled, so the caller gets width 0 and its check for 640 fails.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return result;
    }
    png_set_read_fn(png, &reader, read_bytes);
    // Packing spreads indices of 1, 2 or 4 bits to one byte a pixel without turning them into
    // colours, which is why a row can be copied as width bytes.
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    result.width = png_get_image_width(png, info);
    result.height = png_get_image_height(png, info);
    result.colour_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    result.palette.assign(colours, colours + count);
    // These rows belong to libpng and go with the destroy call below, so they are copied first.
    png_bytepp rows = png_get_rows(png, info);
    for (png_uint_32 y = 0; y < result.height; ++y)
        result.rows.emplace_back(rows[y], rows[y] + result.width);
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

std::vector<uint8_t> file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every colour in bands, a frame and text, so each index shows up.
std::unique_ptr<canvas> sample_canvas()
{
    auto c = std::make_unique<canvas>();
    for (int x = 0; x < canvas_width; ++x) {
        // Bands 40 wide give 640 / 40 = 16 colours: x 0 to 39 is 0, x 600 to 639 is 15.
        c->colour = static_cast<uint8_t>(x / 40);
        c->line(x, 0, x, canvas_height - 1);
    }
    c->colour = 15;
    c->rectangle(0, 0, 639, 479);
    c->colour = 0;
    c->text(100, 200, "SCORE");
    return c;
}

TEST(png_writer, the_file_decodes_to_the_canvas_with_index_equal_to_colour)
{
    const auto c = sample_canvas();
    const std::string path = ::testing::TempDir() + "TEST-HISTORY.PNG";
    ASSERT_TRUE(save_png(path, c->picture));
    const decoded_png png = decode(file_bytes(path));
    ASSERT_EQ(png.width, 640u);
    ASSERT_EQ(png.height, 480u);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(png.palette[i].red, standard_palette[i].red);
        EXPECT_EQ(png.palette[i].blue, standard_palette[i].blue);
    }
    for (int y = 0; y < canvas_height; ++y)
        for (int x = 0; x < canvas_width; ++x)
            ASSERT_EQ(png.rows[static_cast<size_t>(y)][static_cast<size_t>(x)], c->pixel(x, y))
                << x << "," << y;
    EXPECT_FALSE(file_ops().file_exists(path + ".tmp"));
    std::remove(path.c_str());
}

// Only the rename is replaced, failing as a denied one would; the other operations are inherited.
struct failing_rename : file_operations {
    bool rename_file(const std::string&, const std::string&) override
    {
        errno = EACCES;
        return false;
    }
};

TEST(png_writer, a_failed_save_leaves_the_earlier_file_and_no_temporary)
{
    const std::string path = ::testing::TempDir() + "KEEP-SLOPE.PNG";
    {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the save starts.
        std::ofstream(path) << "earlier";
    }
    failing_rename failing;
    set_file_ops(&failing);
    const auto c = sample_canvas();
    EXPECT_FALSE(save_png(path, c->picture));
    // The replacement is a local object, so its pointer must be withdrawn before the test returns.
    set_file_ops(nullptr);
    // Seven bytes is the length of "earlier".
    EXPECT_EQ(file_bytes(path).size(), 7u);
    EXPECT_FALSE(file_ops().file_exists(path + ".tmp"));
    std::remove(path.c_str());
}

}   // namespace
