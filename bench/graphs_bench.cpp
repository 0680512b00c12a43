// Timing of the graph screens on a full golfer file of 1985 rounds: a whole
// redraw of the summary (607 engine runs and the drawing) and of the detail
// view, the slope graph with its map of 561 x 351 points, the picture
// encoded as sixel (with its size), drawn into the 80 x 25 cells of the
// character view (as on every tick of the clock there) and saved as a PNG
// file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "full_golfer.h"
#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "graphs/png_file.h"
#include "picture/picture_cells.h"
#include "picture/picture_encoding.h"
#include "records/date_arithmetic.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

// Rounds every week from 1985 on, with the dates and names the graphs show.
void make_full_file()
{
    make_full_golfer(round_dates::weekly_from_1985);
    program.today = pack_date(2026, 12, 22);
    program.today_text = "12/22/26";
    program.golfer_path = "BENCH.TVG";
    keyboard.clock_text = "10:30:00";
}

void summary_redraw(benchmark::State& state)
{
    make_full_file();
    for (auto _ : state) {
        graphs::history_view view;
        graphs::draw_history(view);
        benchmark::DoNotOptimize(graphs::graph_canvas().picture.pixels[240][320]);
    }
}
BENCHMARK(summary_redraw)->Unit(benchmark::kMillisecond);

void detail_redraw(benchmark::State& state)
{
    make_full_file();
    graphs::history_view view{false, add_days(program.round_array[1984].date, -604)};
    for (auto _ : state) {
        graphs::draw_history(view);
        benchmark::DoNotOptimize(graphs::graph_canvas().picture.pixels[240][320]);
    }
}
BENCHMARK(detail_redraw)->Unit(benchmark::kMillisecond);

void slope_graph_redraw(benchmark::State& state)
{
    make_full_file();
    for (auto _ : state) {
        graphs::draw_slope_graph(1984);
        benchmark::DoNotOptimize(graphs::graph_canvas().picture.pixels[240][320]);
    }
}
BENCHMARK(slope_graph_redraw)->Unit(benchmark::kMillisecond);

void summary_as_sixel(benchmark::State& state)
{
    make_full_file();
    graphs::history_view view;
    graphs::draw_history(view);
    const canvas_picture& picture = graphs::graph_canvas().picture;
    size_t bytes = 0;
    for (auto _ : state) {
        const indexed_image image =
            scale_region(picture, 0, 0, canvas_width, canvas_height, canvas_width, canvas_height);
        bytes = encode_sixel(image).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(summary_as_sixel)->Unit(benchmark::kMillisecond);

void summary_in_cells(benchmark::State& state)
{
    make_full_file();
    graphs::history_view view;
    graphs::draw_history(view);
    const canvas_picture& picture = graphs::graph_canvas().picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(picture_cells(picture, 80, 25));
}
BENCHMARK(summary_in_cells)->Unit(benchmark::kMillisecond);

void summary_saved_as_png(benchmark::State& state)
{
    make_full_file();
    graphs::history_view view;
    graphs::draw_history(view);
    char pattern[] = "/tmp/tarvik_bench_XXXXXX";
    const std::string directory = mkdtemp(pattern);
    const std::string path = directory + "/BENCH-HISTORY.PNG";
    for (auto _ : state)
        benchmark::DoNotOptimize(save_png(path, graphs::graph_canvas().picture));
    std::remove(path.c_str());
    rmdir(directory.c_str());
}
BENCHMARK(summary_saved_as_png)->Unit(benchmark::kMillisecond);

}   // namespace
