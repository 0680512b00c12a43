// F2 on both graph screens: the picture saved never holds a message, and
// the message stands alone on the key-help strip (the bottom text row)
// until the next key or the third tick of the clock, when the key help
// comes back.
#include <fstream>
#include <iterator>

#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "records/date_arithmetic.h"
#include "test_support.h"

namespace {

struct graph_screen_case {
    int16_t (*screen)();
    const char* saved_name;
};

const graph_screen_case graph_screens[] = {
    {graphs::playing_history_graph, "SMITH-HISTORY.PNG"},
    {graphs::slope_graph, "SMITH-SLOPE.PNG"},
};

class save_message_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        folder = make_scratch_folder("save-message");
        program.golfer_path = folder + "/SMITH.TVG";
        uint16_t date = pack_date(2025, 3, 1);
        for (int i = 0; i < 40; ++i, date = add_days(date, 4))
            add_round(date, 80 + i % 7, 700, 120, 6500, "OAK HILL", ' ', 85 + i % 5);
    }
    void TearDown() override
    {
        remove_scratch_folder(folder);
        program_test::TearDown();
    }
    // The screen on the keys pushed, up to where they end; each run draws
    // the clock afresh, so that every picture holds its time.
    void run_until_the_keys_end(int16_t (*screen)())
    {
        keyboard.clock_text.clear();
        try {
            screen();
        } catch (const key_script_ended&) {
        }
        graphs::close_graphics();
    }
    std::string saved_bytes(const char* name)
    {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The texts of the picture last shown whose top edge is on the strip.
    std::vector<std::string> strip_texts()
    {
        std::vector<std::string> texts;
        for (const canvas_text& t : keys.canvas_shown->texts)
            if (t.top >= 470 && t.top <= 478)
                texts.push_back(t.text);
        return texts;
    }
    std::string folder;
};

TEST_F(save_message_test, the_message_stands_alone_on_the_strip_until_a_key_or_the_third_tick)
{
    struct row {
        int ticks;
        bool key_after;
        bool shown;
    };
    const row cases[] = {{0, false, true}, {2, false, true}, {3, false, false}, {0, true, false}};
    for (const graph_screen_case& g : graph_screens) {
        for (const row& r : cases) {
            SCOPED_TRACE(testing::Message() << g.saved_name << " ticks " << r.ticks);
            keys.push_key(key::f2);
            for (int i = 0; i < r.ticks; ++i)
                keys.push_tick();
            if (r.key_after)
                keys.push_key('X');
            run_until_the_keys_end(g.screen);
            const std::string message = std::string("Saved ") + g.saved_name;
            const std::vector<std::string> on_strip = strip_texts();
            if (r.shown) {
                EXPECT_EQ(on_strip, std::vector<std::string>{message});
                std::string last_row;
                for (int col = 0; col < screen_columns; ++col)
                    last_row +=
                        static_cast<char>(keys.canvas_cells[static_cast<size_t>(24 * 80 + col)].ch);
                EXPECT_NE(last_row.find(message), std::string::npos) << last_row;
            } else {
                EXPECT_EQ(std::count(on_strip.begin(), on_strip.end(), message), 0);
                EXPECT_EQ(std::count(on_strip.begin(), on_strip.end(), "F2=Save"), 1);
            }
            for (const canvas_text& t : keys.canvas_shown->texts)
                EXPECT_TRUE(t.text != message || t.top == 470) << t.top;
        }
    }
}

TEST_F(save_message_test, a_second_f2_saves_the_same_picture_as_the_first)
{
    for (const graph_screen_case& g : graph_screens) {
        keys.push_key(key::f2);
        run_until_the_keys_end(g.screen);
        const std::string first = saved_bytes(g.saved_name);
        ASSERT_GT(first.size(), 1000u) << g.saved_name;
        keys.push_keys({key::f2, key::f2});
        run_until_the_keys_end(g.screen);
        EXPECT_TRUE(saved_bytes(g.saved_name) == first) << g.saved_name;
    }
}

}   // namespace
