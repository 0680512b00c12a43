// The graph picture on a terminal, for each of the three ways: the whole
// picture first, then a clock tick sends only its strip, well under 8 KB.
#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "platform/canvas_view.h"
#include "platform/model_terminal.h"
#include "records/date_arithmetic.h"
#include "test_support.h"

namespace {

// Draws one history graph on the shared canvas. Then, for each way, a fresh canvas_view and writer
// get the whole picture, followed by the changed area of a redrawn clock, and the two output
// lengths are compared. The canvas itself carries over from one way to the next.
class graph_showing_test : public program_test {};

TEST_F(graph_showing_test, a_clock_tick_sends_only_its_strip_in_every_way)
{
    uint16_t date = pack_date(2023, 1, 2);
    for (int i = 0; i < 300; ++i, date = add_days(date, 3))
        add_round(date, 80 + i % 9, 705, 125, 6500, "OAK HILL", ' ', 84 + i % 11);
    graphs::history_view view;
    graphs::draw_history(view);
    canvas& c = graphs::graph_canvas();
    // Drops the changes gathered while the graph was drawn; left in, they would be counted with
    // the first clock tick.
    c.take_changes();
    for (const char* way : {"cells", "sixel", "kitty"}) {
        frame_writer writer(xterm_caps(16, true));
        writer.resize(120, 40);
        canvas_view shown;
        graphics_facts facts;
        facts.choice = way;
        shown.choose(facts);
        shown.start(120, 40, writer);
        const std::string whole = shown.output_for(c.picture, {0, 0, 639, 479}, 120, 40, writer);
        EXPECT_GT(whole.size(), 2000u) << way;
        EXPECT_LT(whole.size(), 100000u) << way;
        c.colour = 0;
        c.text(637, 4, "10:30:00");
        c.colour = 15;
        c.text(637, 4, "10:30:01");
        const std::string tick = shown.output_for(c.picture, c.take_changes(), 120, 40, writer);
        EXPECT_GT(tick.size(), 0u) << way;
        EXPECT_LT(tick.size(), 8192u) << way;
        EXPECT_LT(tick.size(), whole.size() / 2) << way;
        // With an empty rectangle and an unchanged picture, the view must send nothing at all.
        EXPECT_TRUE(shown.output_for(c.picture, {}, 120, 40, writer).empty()) << way;
    }
}

}   // namespace
