// The PNG writer of the graph screens (see png_writer.h).
#include "graphs/png_writer.h"

#include <png.h>

#include <cerrno>

#include "platform/file_ops.h"
#include "platform/platform.h"

namespace {

// libpng calls this for each chunk of output; the io pointer is the vector that encode_png
// registered, so the file builds up in memory.
void append_bytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but a null callback would select libpng's default, which takes the io
// pointer for a FILE.
void no_flush(png_structp) {}

}  // namespace

std::vector<uint8_t> encode_png(const canvas_picture& picture)
{
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A libpng error in any later call jumps back here, so failure of every kind ends as an empty
    // vector. The null test comes first because png_jmpbuf needs a live png.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, canvas_width, canvas_height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    // Entry c must stay colour number c, since the rows hold bare numbers: a pixel of 4 is shown
    // in colours[4].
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

bool save_png(const std::string& path, const canvas_picture& picture)
{
    const std::vector<uint8_t> bytes = encode_png(picture);
    if (bytes.empty()) {
        note_system_error(ENOMEM);
        return false;
    }
    // Beside the target, so that the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    if (file_ops().file_exists(temporary))
        file_ops().remove_file(temporary);   // a left-over, or a planted link: never followed
    if (!file_ops().write_new_file(temporary, bytes, file_mode_or(path, 0644))) {
        // Kept before the clean-up, whose own calls may replace the last system error.
        const int error = last_system_error();
        if (file_ops().file_exists(temporary))
            file_ops().remove_file(temporary);
        note_system_error(error);
        return false;
    }
    // Until this succeeds, an earlier picture under the name is untouched.
    if (!file_ops().rename_file(temporary, path)) {
        const int error = last_system_error();
        file_ops().remove_file(temporary);
        note_system_error(error);
        return false;
    }
    file_ops().sync_directory_of(path);
    return true;
}
