// Converts the graph screens' fonts from Debian's font packages into C++
// tables at build time: an 8 x 8 PSF1 console font (gzip-compressed, as
// console-setup-linux installs it) and a Hershey font in JHF form (as
// hershey-fonts-data installs it). Only printable ASCII is kept.
// Usage: convert_fonts FONT.psf.gz FONT.jhf OUTPUT.cpp
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int first_char = 32, char_count = 95;

bool fail(const std::string& text)
{
    std::cerr << "convert_fonts: " << text << "\n";
    return false;
}

bool read_gzip(const char* path, std::vector<unsigned char>& bytes)
{
    gzFile file = gzopen(path, "rb");
    if (file == nullptr)
        return fail(std::string("cannot open ") + path);
    unsigned char block[4096];
    int got = 0;
    while ((got = gzread(file, block, sizeof block)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    gzclose(file);
    return got == 0;
}

// The glyph of each ASCII character, found through the font's Unicode
// table (PSF1 with mode bit 2), since console fonts are not in ASCII order.
bool bitmap_rows(const std::vector<unsigned char>& psf, std::ostream& out)
{
    if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04 || psf[3] != 8)
        return fail("the console font is not a PSF1 font of 8 x 8 pixels");
    const int glyph_count = (psf[2] & 1) ? 512 : 256;
    if (!(psf[2] & 2))
        return fail("the console font has no Unicode table");
    size_t at = 4 + static_cast<size_t>(glyph_count) * 8;
    std::vector<int> glyph_of(char_count, -1);
    for (int glyph = 0; glyph < glyph_count && at + 1 < psf.size(); ++glyph) {
        for (;;) {
            if (at + 1 >= psf.size())
                return fail("the console font's Unicode table is cut short");
            const int code = psf[at] | psf[at + 1] << 8;
            at += 2;
            if (code == 0xFFFF)
                break;
            const auto slot = static_cast<size_t>(code - first_char);
            if (code >= first_char && code < first_char + char_count && glyph_of[slot] < 0)
                glyph_of[slot] = glyph;
        }
    }
    out << "const uint8_t bitmap_font[font_char_count][8] = {\n";
    for (int c = 0; c < char_count; ++c) {
        const int glyph = glyph_of[static_cast<size_t>(c)];
        if (glyph < 0)
            return fail("the console font lacks character " + std::to_string(c + first_char));
        out << "    {";
        for (int row = 0; row < 8; ++row)
            out << (row ? ", " : "") << int(psf[static_cast<size_t>(4 + glyph * 8 + row)]);
        out << "},\n";
    }
    out << "};\n\n";
    return true;
}

// JHF: each glyph is a 5-digit number, a 3-digit count of pairs, then the
// pairs as letters offset from 'R'; the first pair is the left and right
// extent, " R" lifts the pen. Long glyphs go on over the next lines.
bool stroke_tables(const char* path, std::ostream& out)
{
    std::ifstream in(path);
    if (!in)
        return fail(std::string("cannot open ") + path);
    std::ostringstream glyphs, points;
    int point_total = 0, glyph_total = 0;
    std::string line;
    while (glyph_total < char_count && std::getline(in, line)) {
        if (line.size() < 8)
            continue;
        const int pairs = std::stoi(line.substr(5, 3));
        std::string data = line.substr(8);
        std::string more;
        while (static_cast<int>(data.size()) < 2 * pairs && std::getline(in, more))
            data += more;
        if (static_cast<int>(data.size()) < 2 * pairs)
            return fail("a glyph of the Hershey font is cut short");
        glyphs << "    {" << data[0] - 'R' << ", " << data[1] - 'R' << ", " << point_total << ", "
               << pairs - 1 << "},\n";
        for (int p = 1; p < pairs; ++p) {
            const char x = data[static_cast<size_t>(2 * p)],
                       y = data[static_cast<size_t>(2 * p + 1)];
            if (x == ' ' && y == 'R')
                points << "{pen_up, pen_up}, ";
            else
                points << "{" << x - 'R' << ", " << y - 'R' << "}, ";
            ++point_total;
        }
        points << "\n";
        ++glyph_total;
    }
    if (glyph_total < char_count)
        return fail("the Hershey font holds fewer than 95 glyphs");
    out << "const stroke_glyph title_glyphs[font_char_count] = {\n" << glyphs.str() << "};\n\n";
    out << "const stroke_point title_points[] = {\n" << points.str() << "};\n";
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail("usage: convert_fonts FONT.psf.gz FONT.jhf OUTPUT.cpp"), 2;
    std::vector<unsigned char> psf;
    std::ostringstream text;
    text << "// Made by convert_fonts from " << argv[1] << " and " << argv[2]
         << ": do not edit.\n#include \"graphs/fonts.h\"\n\n";
    if (!read_gzip(argv[1], psf) || !bitmap_rows(psf, text) || !stroke_tables(argv[2], text))
        return 1;
    std::ofstream out(argv[3]);
    out << text.str();
    return out ? 0 : 1;
}
