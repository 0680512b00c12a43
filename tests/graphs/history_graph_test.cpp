// The playing history graph drawn on the canvas: the summary's edge cases,
// the detail window's clamp and keys, the round before the window, rounds
// without a raw score, the key help for F2 clear of every other text, the
// bottom rows in character cells, F2 itself, and leaving the screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "handicap/handicap.h"
#include "picture/picture_cells.h"
#include "platform/file_ops.h"
#include "records/date_arithmetic.h"
#include "test_support.h"

namespace {

class history_graph_test : public program_test {
protected:
    // `count` rounds, one every `step` days from `first`, each with 85 raw
    // strokes on a course rated 70.0 (slope 113), the raw score varied a
    // little so the curves move.
    void add_rounds(int count, uint16_t first = pack_date(2020, 1, 1), int step = 1)
    {
        uint16_t date = first;
        for (int i = 0; i < count; ++i, date = add_days(date, step))
            add_round(date, 80 + i % 7, 700, 113, 6500, "OAK HILL", ' ', 85 + i % 5);
    }
    canvas& c() { return graphs::graph_canvas(); }
    const canvas_text* text_of(const std::string& text)
    {
        for (const canvas_text& t : c().picture.texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    int texts_starting(const std::string& text, int left, int top)
    {
        int n = 0;
        for (const canvas_text& t : c().picture.texts)
            n += t.text == text && t.left == left && t.top == top;
        return n;
    }
    graphs::history_view summary()
    {
        graphs::history_view view;
        graphs::draw_history(view);
        return view;
    }
};

TEST_F(history_graph_test, one_round_shows_a_pixel_both_dates_and_the_bent_leader)
{
    add_round(pack_date(2003, 1, 5), 80, 700, 113, 6500, "OAK HILL", ' ', 90);
    summary();
    EXPECT_EQ(c().pixel(28, 460 - 3 * 90), 10);
    EXPECT_EQ(c().pixel(28, 460 - 3 * 90 - 1), 0);
    // Both labels give the round's date, with the program's two-digit year.
    EXPECT_EQ(texts_starting("01/05/03", 3, 471), 1);
    EXPECT_EQ(texts_starting("01/05/03", 75, 471), 1);
    // The leader goes down from column 29, along row 468 and down at x = 105.
    EXPECT_EQ(c().pixel(29, 467), 15);
    EXPECT_EQ(c().pixel(60, 468), 15);
    EXPECT_EQ(c().pixel(105, 468), 15);
    EXPECT_EQ(c().pixel(105, 469), 15);
    EXPECT_EQ(c().pixel(106, 468), 0);
    // No handicap or index yet: no labels for them.
    EXPECT_EQ(text_of("HANDICAP"), nullptr);
    EXPECT_EQ(text_of("INDEX"), nullptr);
}

TEST_F(history_graph_test, summary_shows_the_last_607_rounds)
{
    add_rounds(607);
    summary();
    EXPECT_NE(text_of(mmddyy_text(program.round_array[0].date)), nullptr);
    program.round_count = 0;
    add_rounds(608, pack_date(2010, 3, 1));
    summary();
    EXPECT_EQ(texts_starting(mmddyy_text(program.round_array[1].date), 3, 471), 1);
    EXPECT_EQ(c().pixel(28, 460 - 3 * program.round_array[1].raw_score), 10);
}

TEST_F(history_graph_test, labels_pinned_at_the_right_edge_stand_on_row_468)
{
    for (int count : {543, 546, 549}) {
        program.round_count = 0;
        add_rounds(count);
        summary();
        const canvas_text* score = text_of("SCORE");
        EXPECT_EQ(score->left, 575) << count;
        EXPECT_EQ(score->top + score->height, 468) << count;   // left/bottom at y = 468
        // Handicap and index stood at 468 too and are pushed 8 apart.
        EXPECT_EQ(text_of("INDEX")->top - text_of("HANDICAP")->top, 8) << count;
    }
}

TEST_F(history_graph_test, close_handicap_and_index_labels_are_pushed_apart)
{
    add_rounds(30);
    const handicap_results last = compute_handicap(window_ending_at(program.rounds_on_file(), 29));
    const int handicap_y = 460 - 3 * last.ns_handicap;
    const int index_y = 460 - 3 * ((effective_index(last.index, last.reduced_index) + 5) / 10);
    ASSERT_LT(std::abs(index_y - handicap_y), 8);
    summary();
    const int apart = std::abs(text_of("INDEX")->top - text_of("HANDICAP")->top);
    EXPECT_GE(apart, 7);
    EXPECT_LE(apart, 9);
}

// A round without a raw score draws no score point, in both views; the
// score curve and its label go on from the last score drawn.
TEST_F(history_graph_test, each_round_plots_its_effective_index_and_no_score_where_none_was_kept)
{
    for (int i = 0; i < 20; ++i)
        add_round(pack_date(2026, 1, 1 + i), 90, 700, 113, 6500, "OAK HILL", ' ', 92);
    add_round(pack_date(2026, 2, 1), 72, 750, 113, 6500, "OAK HILL", 'T', 72);
    add_round(pack_date(2026, 2, 2), 73, 750, 113, 6500, "OAK HILL", 'T', 0);
    const handicap_results last = compute_handicap(window_ending_at(program.rounds_on_file(), 21));
    ASSERT_TRUE(reduction_applies(last.index, last.reduced_index));
    summary();
    for (int i = 4; i < program.round_count; ++i) {
        const handicap_results r = compute_handicap(window_ending_at(program.rounds_on_file(), i));
        const int y = 460 - 3 * ((effective_index(r.index, r.reduced_index) + 5) / 10);
        EXPECT_EQ(c().pixel(28 + i, y), 12) << i;
    }
    for (int y = 0; y < canvas_height; ++y)
        ASSERT_NE(c().pixel(28 + 21, y), 10) << "y " << y;
    EXPECT_EQ(c().pixel(28 + 20, 460 - 3 * 72), 10);
    const canvas_text* score = text_of("SCORE");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->top + score->height / 2, 460 - 3 * 72);
    graphs::history_view detail = graphs::history_after_key(summary(), key::end);
    graphs::draw_history(detail);
    const int x = 33 + static_cast<int>(days_between(pack_date(2026, 2, 2), detail.graph_start));
    EXPECT_NE(c().pixel(x, 449), 10);   // no point on the bottom line
    EXPECT_NE(c().pixel(x + 1, 450), 10);
    EXPECT_EQ(c().pixel(x - 1, 450 - 3 * 72 - 1), 10);   // the round before, a day earlier
}

// With fewer than five rounds there are no curves, and their labels fall
// above the canvas in the detail view as in the summary.
TEST_F(history_graph_test, without_a_handicap_yet_neither_view_shows_the_curve_labels)
{
    add_rounds(3, pack_date(2026, 3, 1), 2);
    for (bool detail : {false, true}) {
        graphs::history_view view =
            detail ? graphs::history_after_key(summary(), key::end) : graphs::history_view{};
        graphs::draw_history(view);
        EXPECT_EQ(text_of("HANDICAP"), nullptr) << detail;
        EXPECT_EQ(text_of("INDEX"), nullptr) << detail;
        EXPECT_NE(text_of("SCORE"), nullptr) << detail;
    }
    program.round_count = 0;
    add_rounds(30, pack_date(2026, 3, 1), 2);
    graphs::history_view view = graphs::history_after_key(summary(), key::end);
    graphs::draw_history(view);
    ASSERT_NE(text_of("HANDICAP"), nullptr);
    const handicap_results last = compute_handicap(window_ending_at(program.rounds_on_file(), 29));
    EXPECT_LT(text_of("HANDICAP")->top, 450 - 3 * last.ns_handicap);
}

// F2=Save keeps at least a character's width from every other text; in
// the detail view it stands in the middle of the gap between the two
// halves of the key help.
TEST_F(history_graph_test, the_save_key_stands_clear_of_every_other_text_for_any_count)
{
    for (int count : {1, 60, 250, 300, 319, 320, 333, 334, 400, 607, 650}) {
        program.round_count = 0;
        add_rounds(count);
        for (bool detail : {false, true}) {
            graphs::history_view view;
            view.summary = !detail;
            view.graph_start = program.round_array[0].date;
            graphs::draw_history(view);
            const canvas_text* save = text_of("F2=Save");
            ASSERT_NE(save, nullptr);
            for (const canvas_text& t : c().picture.texts) {
                if (&t == save)
                    continue;
                const bool near = t.left < save->left + save->width + 8 &&
                                  save->left - 8 < t.left + t.width &&
                                  t.top < save->top + save->height && save->top < t.top + t.height;
                EXPECT_FALSE(near) << count << (detail ? " detail " : " summary ") << t.text;
            }
        }
    }
    const canvas_text* left = text_of("CrLf,CrRt,Ctl-CrLf,Ctl-CrRt,Home,End,F1=Overview");
    const canvas_text* right = text_of("F10=Exit this screen");
    const canvas_text* save = text_of("F2=Save");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->left, 2);
    EXPECT_EQ(right->left + right->width, 638);
    EXPECT_EQ(save->left + save->width / 2, (left->left + left->width + right->left) / 2);
}

// In character cells the detail view's bottom rows keep the picture's
// order: the month initials, the years, then the key help on the last row.
TEST_F(history_graph_test, in_cells_the_bottom_rows_hold_months_years_and_the_key_help_in_order)
{
    add_rounds(400, pack_date(2019, 6, 10), 5);
    graphs::history_view view = graphs::history_after_key(summary(), key::end);
    graphs::draw_history(view);
    std::string months, years;
    for (const canvas_text& t : c().picture.texts) {
        if (t.top == 457 - 4)
            months += t.text;
        if (t.top == 466 - 4)
            years += t.text;
    }
    ASSERT_GE(months.size(), 15u);
    ASSERT_GE(years.size(), 4u);
    const std::vector<picture_cell> cells = picture_cells(c().picture, 80, 25);
    auto letters_of_row = [&](int row, int first_col) {
        std::string text;
        for (int col = first_col; col < 80; ++col) {
            const char32_t ch = cells[static_cast<size_t>(row * 80 + col)].ch;
            if (ch > U' ' && ch < 128)
                text += static_cast<char>(ch);
        }
        return text;
    };
    EXPECT_EQ(letters_of_row(22, 3), months);   // right of the grid's values
    EXPECT_EQ(letters_of_row(23, 3), years);
    EXPECT_EQ(letters_of_row(24, 0),
              "CrLf,CrRt,Ctl-CrLf,Ctl-CrRt,Home,End,F1=OverviewF2=SaveF10=Exitthisscreen");
    // A message alone in the key help's place keeps the rows where they were.
    c().bar(1, 470, 638, 478);
    c().justify(h_justify::centre, v_justify::top);
    c().text(320, 470, "Saved SMITH-HISTORY.PNG");
    const std::vector<picture_cell> with_message = picture_cells(c().picture, 80, 25);
    for (int row : {22, 23})
        for (int col = 0; col < 80; ++col)
            EXPECT_EQ(with_message[static_cast<size_t>(row * 80 + col)].ch,
                      cells[static_cast<size_t>(row * 80 + col)].ch)
                << row << " " << col;
}

// The detail window of a long history moves with every key and stays
// within the history; a short one stands still.
TEST_F(history_graph_test, detail_keys_move_the_window_within_the_history)
{
    add_rounds(400, pack_date(2019, 6, 10), 5);   // 6/10/19 .. 1995 days later
    const uint16_t first = program.round_array[0].date;
    const uint16_t last = program.round_array[399].date;
    const uint16_t latest = add_days(last, -604);
    struct row {
        bool summary;
        uint16_t start;
        int16_t key;
        uint16_t expected;
    };
    const row cases[] = {
        {true, 0, key::f1, latest},
        {true, 0, key::end, latest},
        {true, 0, key::left, first},
        {true, 0, key::right, first},
        {true, 0, key::ctrl_right, first},
        {false, first, key::left, first},
        {false, first, key::right, add_days(first, 1)},
        {false, latest, key::right, latest},
        {false, pack_date(2021, 1, 1), key::ctrl_left, pack_date(2020, 1, 1)},
        {false, pack_date(2021, 3, 4), key::ctrl_left, pack_date(2021, 1, 1)},
        {false, pack_date(2021, 3, 4), key::ctrl_right, pack_date(2022, 1, 1)},
        {false, pack_date(2021, 3, 4), key::home, first},
        {false, pack_date(2021, 3, 4), key::end, latest},
    };
    for (const row& r : cases) {
        graphs::history_view view{r.summary, r.start};
        graphs::history_view next = graphs::history_after_key(view, r.key);
        EXPECT_FALSE(next.summary);
        graphs::draw_history(next);
        EXPECT_EQ(next.graph_start, r.expected) << mmddyy_text(r.start) << " key " << r.key;
    }
    graphs::history_view detail{false, first};
    EXPECT_TRUE(graphs::history_after_key(detail, key::f1).summary);
}

TEST_F(history_graph_test, a_short_history_has_a_fixed_window)
{
    add_rounds(50, pack_date(2026, 3, 1), 2);   // ends 4/9/26, within 604 days of today
    for (int16_t k : {key::home, key::end, key::left, key::right, key::ctrl_left}) {
        graphs::history_view view =
            graphs::history_after_key(graphs::history_view{false, program.round_array[0].date}, k);
        graphs::draw_history(view);
        EXPECT_EQ(view.graph_start, add_days(program.today, -604)) << k;
    }
    program.round_count = 0;
    add_rounds(50, pack_date(2020, 3, 1), 2);   // long before today: starts at the first round
    graphs::history_view view = graphs::history_after_key(graphs::history_view{}, key::end);
    graphs::draw_history(view);
    EXPECT_EQ(view.graph_start, pack_date(2020, 3, 1));
    EXPECT_NE(text_of("FROM 03/01/20 TO " + mmddyy_text(program.round_array[49].date)), nullptr);
}

TEST_F(history_graph_test, curves_enter_the_window_at_x_32_from_the_round_before)
{
    add_rounds(700, pack_date(2020, 1, 1), 1);
    const uint16_t start = add_days(program.round_array[50].date, 1);
    graphs::history_view view{false, start};
    graphs::draw_history(view);
    ASSERT_EQ(view.graph_start, start);
    const handicap_results before =
        compute_handicap(window_ending_at(program.rounds_on_file(), 50));
    const int index_y = 450 - 3 * ((effective_index(before.index, before.reduced_index) + 5) / 10);
    EXPECT_EQ(c().pixel(32, index_y), 12);
    EXPECT_EQ(c().pixel(33, index_y), 12);   // on to the first round inside, at x = 33
    EXPECT_NE(c().pixel(31, index_y), 12);   // nothing left of 32
    EXPECT_NE(c().pixel(31, index_y), 11);
    // The first round inside is plotted normally: its score point at x = 33.
    EXPECT_EQ(c().pixel(32, 450 - 3 * program.round_array[51].raw_score), 10);
    EXPECT_EQ(c().pixel(33, 450 - 3 * program.round_array[51].raw_score), 0);
}

TEST_F(history_graph_test, the_screen_runs_on_its_keys_saves_with_f2_and_leaves_the_text_intact)
{
    add_rounds(40);
    program.golfer_path = ::testing::TempDir() + "SMITH.TVG";
    const std::string png = ::testing::TempDir() + "SMITH-HISTORY.PNG";
    std::remove(png.c_str());
    draw_title();
    show_screen();
    const std::vector<screen_cell> before(keys.shown, keys.shown + screen_cell_count);
    keys.push_keys({'X', key::f1, key::home, key::f2, 'X'});
    keys.push_tick();
    keys.push_key(key::f10);
    EXPECT_EQ(graphs::playing_history_graph(), key::main_menu);
    EXPECT_FALSE(keys.canvas_is_open);
    EXPECT_TRUE(file_ops().file_exists(png));
    EXPECT_EQ(text_of("Saved SMITH-HISTORY.PNG"), nullptr);   // gone at the key after F2
    EXPECT_NE(text_of("F10=Exit this screen"), nullptr);
    EXPECT_NE(text_of("10:30:01"), nullptr);   // the clock on the canvas
    EXPECT_LT(keys.canvas_changed.right - keys.canvas_changed.left, 100);   // only its strip
    show_screen();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), keys.shown,
                           [](const screen_cell& a, const screen_cell& b) {
                               return a.ch == b.ch && a.attr == b.attr;
                           }));
    std::remove(png.c_str());
}

TEST_F(history_graph_test, without_a_way_to_show_pictures_the_screen_says_so)
{
    add_rounds(3);
    keys.canvas_available = false;
    keys.push_key('A');
    EXPECT_EQ(graphs::playing_history_graph(), key::main_menu);
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(keys.messages_shown.back(),
              "VGA graphics are not available on this system.  Strike a key");
}

}   // namespace
