// Decodes a PNG file whole with libpng and prints its size as WIDTHxHEIGHT
// and its colour type, for the end-to-end test of the graphs' F2; exit code
// 1 when the file does not decode.
#include <png.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr)
        return 1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::fclose(file);
        return 1;
    }
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    std::printf("%ux%u %s\n", png_get_image_width(png, info), png_get_image_height(png, info),
                png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE ? "palette" : "other");
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return 0;
}
