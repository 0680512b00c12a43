// The canvas of the graph screens, its showing, its clock and its saving.
#include "graphs/graph_screen.h"

#include <algorithm>
#include <memory>

#include "graphs/png_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace graphs {

namespace {

constexpr uint8_t key_help_colour = 14;

// The time at (637, 4) in the font and justification the screen left in
// force: the previous text overdrawn in black, then the new one in white.
void draw_clock_on_canvas(const std::string& previous, const std::string& now)
{
    canvas& c = graph_canvas();
    c.colour = 0;
    c.text(637, 4, previous);
    c.colour = 15;
    c.text(637, 4, now);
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

bool start_graphics()
{
    if (!platform().open_canvas()) {
        show_message("VGA graphics are not available on this system.  Strike a key", true);
        wait_key();
        return false;
    }
    canvas& c = graph_canvas();
    c.clear();
    c.take_changes();
    set_canvas_clock(draw_clock_on_canvas);
    return true;
}

void show_graph()
{
    canvas& c = graph_canvas();
    platform().show_canvas(c.picture, c.take_changes());
}

void close_graphics()
{
    set_canvas_clock(nullptr);
    platform().close_canvas();
}

std::string graph_file_path(const std::string& suffix)
{
    std::string base = program.golfer_path;
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".TVG") == 0)
        base.erase(base.size() - 4);
    return base + "-" + suffix + ".PNG";
}

void save_graph(const std::string& suffix, int x, int y)
{
    const std::string path = graph_file_path(suffix);
    canvas& c = graph_canvas();
    const bool saved = save_png(path, c.picture);
    const std::string text = saved ? "Saved " + file_name_of(path)
                                   : "Not saved: " + system_error_text(last_system_error());
    const uint8_t colour = c.colour;
    const h_justify h = c.horizontal;
    const v_justify v = c.vertical;
    c.justify(h_justify::right, v_justify::top);
    c.bar(x - c.text_width(text), y, x - 1, y + c.text_height(text) - 1);
    c.colour = key_help_colour;
    c.text(x, y, text);
    c.colour = colour;
    c.justify(h, v);
    show_graph();
}

void draw_graph_heading(const std::string& title, int title_y, int name_y)
{
    canvas& c = graph_canvas();
    c.colour = 15;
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
