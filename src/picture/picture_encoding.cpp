// Scaling the graph picture, the sixel encoder and the kitty graphics
// commands (see picture_encoding.h).
#include "picture/picture_encoding.h"

#include <algorithm>
#include <cstdio>

namespace {

// The source span [first, last) of target position t of n over a length.
void source_span(int t, int n, int length, int& first, int& last)
{
    first = static_cast<int>(static_cast<long>(t) * length / n);
    last = static_cast<int>(static_cast<long>(t + 1) * length / n);
    if (last <= first)
        last = first + 1;
}

// The colour rarest among the pixels of a box; of two as rare, the one
// rarer in the whole picture (a line rather than the ground it lies on).
uint8_t rarest_colour(const canvas_picture& picture, const long* overall, int x0, int x1, int y0,
                      int y1)
{
    int counts[16] = {};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ++counts[picture.pixels[y][x] & 15];
    int best = -1;
    for (int c = 0; c < 16; ++c) {
        if (counts[c] == 0)
            continue;
        if (best < 0 || counts[c] < counts[best] ||
            (counts[c] == counts[best] && overall[c] < overall[best]))
            best = c;
    }
    return static_cast<uint8_t>(best);
}

void append_run(std::string& out, int count, char sixel)
{
    if (count <= 0)
        return;
    if (count > 3) {
        out += '!';
        out += std::to_string(count);
        out += sixel;
    } else {
        out.append(static_cast<size_t>(count), sixel);
    }
}

// One colour's row of sixels across a band, run-length coded, without the
// empty run at its end.
void append_colour_row(std::string& out, const uint8_t* bits, int width)
{
    int end = width;
    while (end > 0 && bits[end - 1] == 0)
        --end;
    int x = 0;
    while (x < end) {
        int run = 1;
        while (x + run < end && bits[x + run] == bits[x])
            ++run;
        append_run(out, run, static_cast<char>('?' + bits[x]));
        x += run;
    }
}

}   // namespace

indexed_image scale_region(const canvas_picture& picture, int left, int top, int width, int height,
                           int target_width, int target_height)
{
    indexed_image image;
    image.width = target_width;
    image.height = target_height;
    image.pixels.resize(static_cast<size_t>(target_width * target_height));
    if (target_width == width && target_height == height) {   // shown pixel for pixel
        for (int y = 0; y < height; ++y)
            std::copy(&picture.pixels[top + y][left], &picture.pixels[top + y][left] + width,
                      image.pixels.begin() + static_cast<long>(y) * width);
        return image;
    }
    long overall[16] = {};
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            ++overall[picture.pixels[y][x] & 15];
    for (int ty = 0; ty < target_height; ++ty) {
        int y0 = 0, y1 = 0;
        source_span(ty, target_height, height, y0, y1);
        for (int tx = 0; tx < target_width; ++tx) {
            int x0 = 0, x1 = 0;
            source_span(tx, target_width, width, x0, x1);
            image.pixels[static_cast<size_t>(ty * target_width + tx)] =
                rarest_colour(picture, overall, left + x0, left + std::min(x1, width), top + y0,
                              top + std::min(y1, height));
        }
    }
    return image;
}

std::string encode_sixel(const indexed_image& image)
{
    std::string out =
        "\033P0;1;0q\"1;1;" + std::to_string(image.width) + ";" + std::to_string(image.height);
    char reg[32];
    for (int c = 0; c < 16; ++c) {
        const palette_colour& p = standard_palette[c];
        std::snprintf(reg, sizeof reg, "#%d;2;%d;%d;%d", c, (p.red * 100 + 127) / 255,
                      (p.green * 100 + 127) / 255, (p.blue * 100 + 127) / 255);
        out += reg;
    }
    const int width = image.width;
    std::vector<uint8_t> bits(static_cast<size_t>(16 * width));
    for (int band = 0; band < image.height; band += 6) {
        std::fill(bits.begin(), bits.end(), 0);
        bool used[16] = {};
        for (int r = 0; r < 6 && band + r < image.height; ++r) {
            const uint8_t* row = &image.pixels[static_cast<size_t>((band + r) * width)];
            for (int x = 0; x < width; ++x) {
                const int c = row[x] & 15;
                bits[static_cast<size_t>(c * width + x)] |= static_cast<uint8_t>(1 << r);
                used[c] = true;
            }
        }
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!used[c])
                continue;
            if (!first)
                out += '$';
            first = false;
            out += '#';
            out += std::to_string(c);
            append_colour_row(out, &bits[static_cast<size_t>(c * width)], width);
        }
        if (band + 6 < image.height)
            out += '-';
    }
    out += "\033\\";
    return out;
}

std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const unsigned v = static_cast<unsigned>(bytes[i]) << 16 |
                           (left > 1 ? static_cast<unsigned>(bytes[i + 1]) << 8 : 0u) |
                           (left > 2 ? bytes[i + 2] : 0u);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += left > 1 ? digits[v >> 6 & 63] : '=';
        out += left > 2 ? digits[v & 63] : '=';
    }
    return out;
}

namespace {

// A kitty command whose data goes in chunks of 4096 characters, m=1 on
// every chunk but the last. The first chunk carries the command's keys,
// each one after it `continuation` (a frame edit's action, which kitty
// needs on every chunk of one: without it, kittys of before its latest
// fixes take the chunk for a new image and show the strip alone).
std::string kitty_chunks(const std::string& keys, const std::string& continuation,
                         const std::string& data)
{
    std::string out;
    size_t at = 0;
    do {
        const size_t size = std::min<size_t>(4096, data.size() - at);
        const bool more = at + size < data.size();
        out += "\033_G";
        out += at == 0 ? keys + "," : continuation;
        out += more ? "m=1;" : "m=0;";
        out.append(data, at, size);
        out += "\033\\";
        at += size;
    } while (at < data.size());
    return out;
}

}   // namespace

std::string kitty_show_png(const std::vector<uint8_t>& png, int id, int columns, int rows)
{
    const std::string keys = "a=T,f=100,q=2,C=1,i=" + std::to_string(id) +
                             ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows);
    return kitty_chunks(keys, "", base64(png));
}

std::string kitty_delete(int id)
{
    return "\033_Ga=d,d=I,q=2,i=" + std::to_string(id) + "\033\\";
}

std::string kitty_replace_rect(const canvas_picture& picture, int id, const pixel_rect& rect)
{
    std::vector<uint8_t> rgb;
    rgb.reserve(
        static_cast<size_t>((rect.right - rect.left + 1) * (rect.bottom - rect.top + 1) * 3));
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            const palette_colour& p = standard_palette[picture.pixels[y][x] & 15];
            rgb.insert(rgb.end(), {p.red, p.green, p.blue});
        }
    }
    const std::string keys = "a=f,r=1,f=24,q=2,i=" + std::to_string(id) +
                             ",x=" + std::to_string(rect.left) + ",y=" + std::to_string(rect.top) +
                             ",s=" + std::to_string(rect.right - rect.left + 1) +
                             ",v=" + std::to_string(rect.bottom - rect.top + 1);
    return kitty_chunks(keys, "a=f,r=1,q=2,", base64(rgb)) +
           "\033_Ga=a,c=1,q=2,i=" + std::to_string(id) + "\033\\";
}
