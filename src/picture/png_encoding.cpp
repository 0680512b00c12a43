// The PNG bytes of the graph picture (see png_encoding.h).
#include "picture/png_encoding.h"

#include <png.h>

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length)
{
    // The io pointer is the vector that encode_png hands to png_set_write_fn. libpng delivers its
    // output in many pieces, so each piece goes on the end of what is already there.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing is buffered behind the vector, so there is nothing to flush. A null pointer in its place
// would make libpng fall back on its own stdio flush, which would take the vector for a FILE.
void no_flush(png_structp) {}

}   // namespace

std::vector<uint8_t> encode_png(const canvas_picture& picture)
{
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null info covers a failed png struct as well. Any later libpng error jumps back to this
    // setjmp with a nonzero value, so both structs are released here and the caller gets an empty
    // vector, never half a PNG.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, canvas_width, canvas_height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int c = 0; c < 16; ++c)
        colours[c] = {standard_palette[c].red, standard_palette[c].green, standard_palette[c].blue};
    png_set_PLTE(png, info, colours, 16);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_set_packing(png);   // one colour number a byte in, four bits a pixel out
    for (int y = 0; y < canvas_height; ++y)
        png_write_row(png, picture.pixels[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
