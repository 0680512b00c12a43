// The sixel encoder by round trip (a small decoder here reads it back), the
// scaling that keeps thin lines, and the kitty commands' framing, their
// chunks joined and decoded back into the PNG and the rectangle they carry.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "picture/picture_encoding.h"
#include "picture/png_encoding.h"

namespace {

// Decodes the sixel images the encoder writes: registers, "!n" runs, "$"
// and "-". Pixels not set stay 255.
indexed_image decode_sixel(const std::string& s, int width, int height)
{
    indexed_image image;
    image.width = width;
    image.height = height;
    // The test pictures use colours 0 to 15, so a pixel the encoder leaves out stays 255 and fails
    // the comparison.
    image.pixels.assign(static_cast<size_t>(width * height), 255);
    // The q ends the introducer's parameters; the picture data start just after it.
    size_t at = s.find('q');
    EXPECT_NE(at, std::string::npos);
    int colour = 0, x = 0, band = 0;
    // Reads decimal digits from the current place and moves past them; with no digit there it
    // returns 0 and stays put.
    auto number = [&]() {
        int n = 0;
        while (at < s.size() && isdigit(static_cast<unsigned char>(s[at])))
            n = n * 10 + (s[at++] - '0');
        return n;
    };
    ++at;
    while (at < s.size() && s[at] != '\033') {
        const char ch = s[at];
        if (ch == '"') {   // raster attributes
            ++at;
            // The four raster values are read only to get past them, since the caller gives the
            // size.
            for (int i = 0; i < 4; ++i) {
                number();
                if (s[at] == ';')
                    ++at;
            }
        } else if (ch == '#') {
            ++at;
            colour = number();
            // A number alone selects a register, while four more values define its colour too.
            // They are skipped because pixels are compared by register number, not by colour.
            if (s[at] == ';') {   // a register's definition
                for (int i = 0; i < 4; ++i) {
                    ++at;
                    number();
                }
            }
        } else if (ch == '$') {
            // Back to the left edge of the same band, so that another colour can be laid over it.
            // Only set bits write a pixel, so the colours already drawn there remain.
            x = 0;
            ++at;
        } else if (ch == '-') {
            x = 0;
            band += 6;
            ++at;
        } else {
            int run = 1;
            if (ch == '!') {
                ++at;
                run = number();
            }
            // A data character is six stacked pixels plus '?' (63), the lowest bit on top: '@'
            // sets the top row alone, '~' (126 - 63 = 63) all six.
            const int bits = s[at++] - '?';
            // Rows past the height are dropped: an image 16 high ends in a band starting at row
            // 12, of which only four rows exist.
            for (int i = 0; i < run; ++i, ++x)
                for (int r = 0; r < 6; ++r)
                    if ((bits >> r & 1) && band + r < height)
                        image.pixels[static_cast<size_t>((band + r) * width + x)] =
                            static_cast<uint8_t>(colour);
        }
    }
    return image;
}

// The kitty commands of an output: each one's keys and its payload.
struct kitty_command {
    std::string keys, payload;
};

std::vector<kitty_command> kitty_commands(const std::string& out)
{
    std::vector<kitty_command> commands;
    for (size_t at = out.find("\033_G"); at != std::string::npos; at = out.find("\033_G", at)) {
        const size_t end = out.find("\033\\", at);
        EXPECT_NE(end, std::string::npos);
        // Skips the three bytes of the opening, ESC _ G. A command without a semicolon is all keys
        // and gets an empty payload.
        const std::string body = out.substr(at + 3, end - at - 3);
        const size_t semicolon = body.find(';');
        commands.push_back({body.substr(0, semicolon),
                            semicolon == std::string::npos ? "" : body.substr(semicolon + 1)});
        at = end + 2;
    }
    return commands;
}

// Stops at the first '=', so joined chunks decode in full only if padding stands at the very end
// of the last one.
std::vector<uint8_t> from_base64(const std::string& text)
{
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> bytes;
    unsigned bits = 0;
    int count = 0;
    for (char ch : text) {
        if (ch == '=')
            break;
        bits = bits << 6 | static_cast<unsigned>(digits.find(ch));
        count += 6;
        // Each digit adds six bits and a byte leaves once eight are waiting. "TWE=" brings 18
        // bits: two bytes go out and the last two bits are dropped.
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> count & 0xff));
        }
    }
    return bytes;
}

std::unique_ptr<canvas_picture> striped_picture()
{
    auto picture = std::make_unique<canvas_picture>();
    // Blocks 7 wide and 5 high give short runs, and since a sixel band is 6 high, each band meets
    // more than one colour in a column.
    for (int y = 0; y < canvas_height; ++y)
        for (int x = 0; x < canvas_width; ++x)
            picture->pixels[y][x] = static_cast<uint8_t>((x / 7 + y / 5) % 16);
    for (int x = 0; x < canvas_width; ++x)
        picture->pixels[100][x] = 15;   // a one-pixel line
    return picture;
}

TEST(sixel, decodes_back_to_every_pixel_of_the_picture)
{
    const auto picture = striped_picture();
    const indexed_image full =
        scale_region(*picture, 0, 0, canvas_width, canvas_height, canvas_width, canvas_height);
    const std::string sixel = encode_sixel(full);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(sixel.rfind("\033P", 0), 0u);
    EXPECT_EQ(sixel.substr(sixel.size() - 2), "\033\\");
    EXPECT_NE(sixel.find("#15;2;100;100;100"), std::string::npos);
    EXPECT_NE(sixel.find('!'), std::string::npos);   // runs are coded
    const indexed_image back = decode_sixel(sixel, canvas_width, canvas_height);
    EXPECT_EQ(back.pixels, full.pixels);
}

TEST(sixel, a_small_region_encodes_small)
{
    const auto picture = striped_picture();
    // The right-hand 80 columns, 16 rows high, at their own size; 16 is not a multiple of 6, so
    // the last band is partly filled.
    const indexed_image strip = scale_region(*picture, 560, 0, 80, 16, 80, 16);
    const std::string sixel = encode_sixel(strip);
    EXPECT_LT(sixel.size(), 8192u);
    EXPECT_EQ(decode_sixel(sixel, 80, 16).pixels, strip.pixels);
}

TEST(scaling, one_pixel_lines_stay_when_the_picture_is_made_smaller)
{
    auto picture = std::make_unique<canvas_picture>();
    for (int x = 0; x < canvas_width; ++x)
        picture->pixels[241][x] = 15;   // white line on black
    for (int y = 0; y < canvas_height; ++y)
        picture->pixels[y][333] = 12;
    // Row 241 and column 333 are odd, so taking every second pixel from 0 would lose both lines.
    const indexed_image small = scale_region(*picture, 0, 0, 640, 480, 320, 240);
    // Column 10 and row 10 lie away from the crossing line, so each count sees one line only;
    // exactly 1 means neither lost nor thickened.
    int white_rows = 0, red_columns = 0;
    for (int y = 0; y < 240; ++y)
        white_rows += small.at(10, y) == 15;
    for (int x = 0; x < 320; ++x)
        red_columns += small.at(x, 10) == 12;
    EXPECT_EQ(white_rows, 1);
    EXPECT_EQ(red_columns, 1);
    // At double size row 241 fills rows 482 and 483, and 484 already comes from row 242.
    const indexed_image big = scale_region(*picture, 0, 0, 640, 480, 1280, 960);
    EXPECT_EQ(big.at(100, 482), 15);
    EXPECT_EQ(big.at(100, 483), 15);
    EXPECT_EQ(big.at(100, 484), 0);
}

TEST(kitty, commands_are_chunked_base64_with_the_image_keys)
{
    EXPECT_EQ(base64({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(base64({'M', 'a'}), "TWE=");
    EXPECT_EQ(base64({'M'}), "TQ==");
    // 5000 bytes become 6668 base64 characters, more than the 4096 one chunk may carry, so a
    // second chunk must follow.
    const std::vector<uint8_t> png(5000, 7);
    const std::string shown = kitty_show_png(png, 7, 80, 30);
    EXPECT_EQ(shown.rfind("\033_Ga=T,f=100,q=2,C=1,i=7,c=80,r=30,m=1;", 0), 0u);
    EXPECT_NE(shown.find("\033_Gm=0;"), std::string::npos);
    auto picture = std::make_unique<canvas_picture>();
    // The rectangle's edges are inclusive: 573 to 636 is 64 columns, 4 to 11 is 8 rows.
    const std::string strip = kitty_replace_rect(*picture, 7, {573, 4, 636, 11});
    EXPECT_NE(strip.find("x=573,y=4,s=64,v=8"), std::string::npos);
    EXPECT_LT(strip.size(), 8192u);
}

TEST(kitty, the_chunks_of_a_picture_shown_join_into_its_png)
{
    auto picture = std::make_unique<canvas_picture>();
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(5);
    for (int y = 0; y < canvas_height; ++y)
        for (int x = 0; x < canvas_width; ++x)
            picture->pixels[y][x] = static_cast<uint8_t>(random() % 16);   // compresses little
    const std::vector<uint8_t> png = encode_png(*picture);
    const std::vector<kitty_command> commands = kitty_commands(kitty_show_png(png, 7, 80, 30));
    ASSERT_GT(commands.size(), 1u);
    EXPECT_EQ(commands.front().keys, "a=T,f=100,q=2,C=1,i=7,c=80,r=30,m=1");
    EXPECT_EQ(commands.back().keys, "m=0");
    std::string joined;
    for (const kitty_command& command : commands) {
        EXPECT_LE(command.payload.size(), 4096u);
        joined += command.payload;
    }
    EXPECT_EQ(from_base64(joined), png);
}

// Over 1,024 pixels the frame edit takes several chunks: each names the
// action and the frame (a=f,r=1, as kitty 0.26 needs to take them as one
// edit), and their payloads join into the rectangle's colours.
TEST(kitty, every_chunk_of_a_frame_edit_says_a_f_and_they_join_into_the_rectangle)
{
    const auto picture = striped_picture();
    const pixel_rect rect{100, 50, 163, 81};   // 64 x 32 pixels
    const std::vector<kitty_command> commands =
        kitty_commands(kitty_replace_rect(*picture, 7, rect));
    ASSERT_GT(commands.size(), 2u);
    // The last command carries no pixels but selects the frame, so the loop below stops one short
    // of it.
    EXPECT_EQ(commands.back().keys, "a=a,c=1,q=2,i=7");
    EXPECT_NE(commands.front().keys.find("x=100,y=50,s=64,v=32"), std::string::npos);
    std::string joined;
    for (size_t i = 0; i + 1 < commands.size(); ++i) {
        EXPECT_EQ(commands[i].keys.rfind("a=f,r=1,", 0), 0u) << i << ": " << commands[i].keys;
        EXPECT_NE(commands[i].keys.find("q=2"), std::string::npos) << i;
        // The last data chunk is the last command but one: of three commands, the first must say
        // m=1 and the second m=0.
        EXPECT_NE(commands[i].keys.find(i + 2 < commands.size() ? "m=1" : "m=0"), std::string::npos)
            << i;
        joined += commands[i].payload;
    }
    // Three bytes a pixel, row by row: 2048 pixels make 6144 bytes, or 8192 base64 characters.
    std::vector<uint8_t> expected;
    for (int y = rect.top; y <= rect.bottom; ++y)
        for (int x = rect.left; x <= rect.right; ++x) {
            const palette_colour& p = standard_palette[picture->pixels[y][x]];
            expected.insert(expected.end(), {p.red, p.green, p.blue});
        }
    EXPECT_EQ(from_base64(joined), expected);
}

}   // namespace
