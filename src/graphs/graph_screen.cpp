// The canvas of the graph screens, its showing, its clock, its saving and
// the message on its key-help strip. The strip is the canvas's bottom text
// row: a message stands there alone for a few seconds, and the strip as it
// was comes back before the next key is acted on, so that a saved picture
// never holds a message.
#include "graphs/graph_screen.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "graphs/png_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace graphs {

namespace {

constexpr uint8_t key_help_colour = canvas_colour::yellow;

// The key-help strip inside the frame, edges included, and how many clock
// ticks a message stays on it.
constexpr int strip_left = 1, strip_top = 470, strip_right = 638, strip_bottom = 478;
constexpr int strip_width = strip_right - strip_left + 1;
constexpr int strip_height = strip_bottom - strip_top + 1;
constexpr int message_ticks = 3;

// The message on the strip, and the strip's pixels and texts under it.
struct strip_message {
    bool up = false;
    int ticks_left = 0;
    uint8_t pixels[strip_height][strip_width] = {};
    std::vector<canvas_text> texts;
};

strip_message& message_on_strip()
{
    static const std::unique_ptr<strip_message> message = std::make_unique<strip_message>();
    return *message;
}

bool on_strip(const canvas_text& t)
{
    return t.top >= strip_top && t.top <= strip_bottom;
}

// The strip as it was under the message; false when no message showed.
bool take_message_down()
{
    strip_message& m = message_on_strip();
    if (!m.up)
        return false;
    m.up = false;
    canvas& c = graph_canvas();
    for (int y = 0; y < strip_height; ++y)
        for (int x = 0; x < strip_width; ++x)
            c.put_pixel(strip_left + x, strip_top + y, m.pixels[y][x]);
    auto& texts = c.picture.texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), on_strip), texts.end());
    texts.insert(texts.end(), m.texts.begin(), m.texts.end());
    return true;
}

// The message alone on the strip, centred in yellow; the drawing settings
// stay as the screen left them.
void put_message_on_strip(const std::string& text)
{
    strip_message& m = message_on_strip();
    canvas& c = graph_canvas();
    for (int y = 0; y < strip_height; ++y)
        std::memcpy(m.pixels[y], &c.picture.pixels[strip_top + y][strip_left], strip_width);
    m.texts.clear();
    std::copy_if(c.picture.texts.begin(), c.picture.texts.end(), std::back_inserter(m.texts),
                 on_strip);
    const uint8_t colour = c.colour;
    const h_justify h = c.horizontal;
    const v_justify v = c.vertical;
    c.bar(strip_left, strip_top, strip_right, strip_bottom);
    c.colour = key_help_colour;
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, strip_top, text);
    c.colour = colour;
    c.justify(h, v);
    m.up = true;
    m.ticks_left = message_ticks;
}

// The time at (637, 4) in the font and justification the screen left in
// force: the previous text overdrawn in black, then the new one in white.
// A message on the strip goes on the tick that ends its time.
void draw_clock_on_canvas(const std::string& previous, const std::string& now)
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::black;
    c.text(637, 4, previous);
    c.colour = canvas_colour::white;
    c.text(637, 4, now);
    strip_message& m = message_on_strip();
    if (m.up && --m.ticks_left <= 0)
        take_message_down();
    show_graph();
}

std::string file_name_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}   // namespace

canvas& graph_canvas()
{
    static const std::unique_ptr<canvas> the_canvas = std::make_unique<canvas>();
    return *the_canvas;
}

// Each opening starts from the drawing settings of a fresh canvas, so that
// nothing of an earlier graph's drawing (its last colour) carries over.
bool start_graphics()
{
    if (!platform().open_canvas()) {
        show_message(platform().canvas_refusal() + "  Strike a key", true);
        wait_key();
        return false;
    }
    canvas& c = graph_canvas();
    c.clear();
    c.take_changes();
    c.colour = canvas_colour::white;
    c.font = text_font::bitmap;
    c.justify(h_justify::left, v_justify::top);
    message_on_strip().up = false;
    set_canvas_clock(draw_clock_on_canvas);
    return true;
}

void show_graph()
{
    canvas& c = graph_canvas();
    platform().show_canvas(c.picture, c.take_changes());
}

int16_t wait_graph_key()
{
    const int16_t code = wait_key();
    if (take_message_down())
        show_graph();
    return code;
}

void close_graphics()
{
    set_canvas_clock(nullptr);
    message_on_strip().up = false;
    platform().close_canvas();
}

std::string graph_file_path(const std::string& suffix)
{
    std::string base = program.golfer_path;
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".TVG") == 0)
        base.erase(base.size() - 4);
    return base + "-" + suffix + ".PNG";
}

void save_graph(const std::string& suffix)
{
    take_message_down();
    const std::string path = graph_file_path(suffix);
    const bool saved = save_png(path, graph_canvas().picture);
    put_message_on_strip(saved ? "Saved " + file_name_of(path)
                               : "Not saved: " + system_error_text(last_system_error()));
    show_graph();
}

void draw_graph_heading(const std::string& title, int title_y, int name_y)
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::white;
    c.font = text_font::title;
    c.title_mult = 1;
    c.title_div = 2;
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, 1, "T  A  R  V  I  K");
    c.font = text_font::bitmap;
    c.text(320, title_y, title);
    c.justify(h_justify::left, v_justify::top);
    c.text(3, 4, program.today_text);
    c.text(3, name_y, program.golfer_name);
}

void draw_save_key_in_widest_gap(int top, int y)
{
    canvas& c = graph_canvas();
    std::vector<std::pair<int, int>> taken;   // x spans of the texts on those rows
    for (const canvas_text& t : c.picture.texts)
        if (t.top < y && t.top + t.height > top)
            taken.emplace_back(t.left, t.left + t.width);
    std::sort(taken.begin(), taken.end());
    int best_left = 2, best_width = 0, from = 2;
    for (const auto& [left, right] : taken) {
        if (left - from > best_width) {
            best_left = from;
            best_width = left - from;
        }
        from = std::max(from, right);
    }
    if (638 - from > best_width) {
        best_left = from;
        best_width = 638 - from;
    }
    c.colour = key_help_colour;
    c.justify(h_justify::centre, v_justify::bottom);
    c.text(best_left + best_width / 2, y, "F2=Save");
}

}   // namespace graphs
