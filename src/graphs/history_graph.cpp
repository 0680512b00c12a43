// The playing history graph (F4): raw score, non-slope handicap and index
// after each round, in a summary of the last 607 rounds side by side, or in
// a detail view of 605 days on a date axis that the keys scroll. A round
// without a raw score has no score point: the golfer did not score 0.
#include <algorithm>
#include <string>

#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "handicap/handicap.h"
#include "platform/keys.h"
#include "records/date_arithmetic.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace graphs {

namespace {

constexpr int no_point = -2;   // a round before the fifth has no handicap or index
constexpr int summary_rounds = 607;
constexpr int window_days = 605;
// The curves' colours: score, handicap, index.
constexpr uint8_t curve_colours[3] = {canvas_colour::light_green, canvas_colour::light_cyan,
                                      canvas_colour::light_red};

// The handicap and index (whole strokes) as they stood after round i.
struct round_levels {
    int handicap = 0, index_tenths = 0, index = 0;
    bool known = false;
};

round_levels levels_after(int i, const round_digest& digest)
{
    round_levels levels;
    const handicap_results results =
        compute_handicap(window_ending_at(program.rounds_on_file(), i, &digest));
    if (!results.has_index)
        return levels;
    levels.known = true;
    levels.handicap = results.ns_handicap;
    levels.index_tenths = effective_index(results.index, results.reduced_index);
    levels.index = (levels.index_tenths + 5) / 10;
    return levels;
}

uint16_t date_of(int round)
{
    return program.rounds_on_file()[round].date;
}

void draw_heading()
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::white;
    c.bar(0, 0, 639, 479);
    c.rectangle(0, 0, 639, 479);
    draw_graph_heading("PLAYING HISTORY", 21, 21);
    c.justify(h_justify::right, v_justify::top);
    c.text(637, 22, golfer_file_display_name());
}

void draw_grid(int bottom, int top_value)
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::white;
    c.justify(h_justify::left, v_justify::centre);
    for (int v = 0; v <= top_value; v += 10) {
        const int y = bottom - 3 * v;
        c.line(25, y, 639, y);
        c.text(1, y, number_text(static_cast<int16_t>(v), number_format::whole3, '0'));
    }
}

// The summary: one pixel column a round, the curves joined by vertical
// strokes, the first and last dates with their leaders, the curve labels.
// A round without a raw score leaves the score's column empty, and the
// score curve goes on from the last score drawn.
void draw_summary()
{
    canvas& c = graph_canvas();
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, 31, "SUMMARY");
    draw_grid(460, 140);
    const golfer_rounds golfer = program.rounds_on_file();
    const int count = golfer.count;
    const int first = count > summary_rounds ? count - summary_rounds : 0;
    int previous[3] = {-1, -1, -1}, right_top[3] = {480, 480, 480}, y[3] = {0, 0, 0};
    int x = 28, largest = 0;
    bool score_drawn = false;
    round_levels last;
    const round_digest digest = digest_rounds(golfer, true);   // once for the pass
    for (int i = first; i < count; ++i, ++x) {
        last = levels_after(i, digest);
        const int raw_score = golfer[i].raw_score;
        if (raw_score != 0)
            y[0] = 460 - 3 * raw_score;
        y[1] = last.known ? 460 - 3 * last.handicap : no_point;
        y[2] = last.known ? 460 - 3 * last.index : no_point;
        score_drawn = score_drawn || raw_score != 0;
        for (int k = 0; k < 3; ++k) {
            if (k == 0 && raw_score == 0)
                continue;
            largest = std::max(largest, y[k]);
            if (x >= 577 && y[k] < right_top[k])
                right_top[k] = y[k];
            c.colour = curve_colours[k];
            if (previous[k] >= 0 && y[k] >= 0)
                c.line(x, previous[k], x, y[k]);
            else if (previous[k] < 0 && y[k] >= 0)
                c.line(x, y[k], x, y[k]);
            previous[k] = y[k];
        }
    }
    // The dates of the first and the last round shown, with their leaders.
    c.colour = canvas_colour::white;
    c.justify(h_justify::left, v_justify::bottom);
    const int h = c.text_height("0");
    if (largest + 2 < 480 - h - 3)
        c.line(28, largest + 2, 28, 480 - h - 3);
    c.text(3, 479, mmddyy_text(date_of(first)));
    int end_x = std::min(x - 30, 570);
    if (end_x < 75) {
        end_x = 75;
        if (largest + 2 < 480 - h - 4)
            c.line(x, largest + 2, x, 480 - h - 4);
        c.line(x, 480 - h - 4, 105, 480 - h - 4);
        c.line(105, 480 - h - 4, 105, 480 - h - 3);
    } else {
        c.line(x, largest + 2, x, 480 - h - 3);
    }
    c.text(end_x, 479, mmddyy_text(date_of(count - 1)));
    // The curve labels beside the curves' ends, or pinned near the right edge.
    x += 5;
    c.justify(h_justify::left, v_justify::centre);
    if (x > 575) {
        x = 575;
        for (int k = 0; k < 3; ++k)
            y[k] = right_top[k] - 12;
        c.justify(h_justify::left, v_justify::bottom);
    }
    const int d = y[2] - y[1];
    if (y[1] >= 0 && y[2] >= 0 && d > -8 && d < 8) {
        if (last.handicap * 10 < last.index_tenths) {
            y[1] += d / 2 + 4;
            y[2] -= d / 2 + 4;
        } else {
            y[1] -= 4 - d / 2;
            y[2] += 4 - d / 2;
        }
    }
    // Before the fifth round there is no handicap or index, and no label;
    // without any raw score, no score label.
    const char* names[3] = {"SCORE", "HANDICAP", "INDEX"};
    for (int k = 0; k < 3; ++k) {
        c.colour = curve_colours[k];
        if (k == 0 ? score_drawn : last.known)
            c.text(x, y[k], names[k]);
    }
    c.colour = canvas_colour::yellow;
    c.justify(h_justify::centre, v_justify::bottom);
    const int detail_x = count < 320 ? 428 : count > 333 ? 115 : 178;
    const int exit_x = count < 320 ? 555 : count > 333 ? 242 : 555;
    c.text(detail_x, 478, "F1=Detail,");
    c.text(exit_x, 478, "F10=Exit this screen");
}

// The detail window kept within the history: a history of more than 604
// days scrolls between its first round and its latest 605 days; a shorter
// one has a fixed window.
uint16_t clamped_start(uint16_t start)
{
    const uint16_t first = date_of(0), last = date_of(program.rounds_on_file().count - 1);
    if (days_between(last, first) > window_days - 1) {
        start = std::min(start, add_days(last, -(window_days - 1)));
        return std::max(start, first);
    }
    if (days_between(program.today, first) > window_days - 1)
        return first;
    return add_days(program.today, -(window_days - 1));
}

void draw_date_axis(uint16_t start)
{
    static const char initials[] = "JFMAMJJASOND";
    canvas& c = graph_canvas();
    c.colour = canvas_colour::white;
    c.justify(h_justify::centre, v_justify::centre);
    uint16_t d = start;
    for (int p = 0; p <= 606; ++p, d = add_days(d, 1)) {
        const int x = p + 33, day = date_day(d), month = date_month(d);
        if (day == 1)
            c.line(x, 450, x, 457);
        if (day == 15 && month >= 1 && month <= 12)
            c.text(x, 457, std::string(1, initials[month - 1]));
        if (day == 1 && month == 1)
            c.rectangle(x - 1, 450, x, 466);
        if (day == 1 && month == 7)
            c.text(x, 466,
                   number_text(static_cast<int16_t>(date_year(d)), number_format::whole4, '0'));
    }
}

void draw_detail(history_view& view)
{
    canvas& c = graph_canvas();
    view.graph_start = clamped_start(view.graph_start);
    const uint16_t start = view.graph_start, window_end = add_days(start, window_days - 1);
    const golfer_rounds golfer = program.rounds_on_file();
    const int count = golfer.count;
    const uint16_t last_date = date_of(count - 1), first_date = date_of(0);
    const int32_t span = days_between(last_date, first_date);
    c.colour = canvas_colour::white;
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, 33,
           "FROM " + mmddyy_text(start) + " TO " + mmddyy_text(std::min(last_date, window_end)));
    draw_grid(450, 130);
    draw_date_axis(start);

    int previous_x = 32, previous[2] = {-1, -1};
    int leftmost = 640, rightmost = -1, largest = -1, highest = 480;
    const round_digest digest = digest_rounds(golfer, true);   // once for the pass
    int j = 0;
    while (j < count && date_of(j) < start)
        ++j;
    for (int i = std::max(j - 1, 0); i < count && date_of(i) <= window_end; ++i) {
        const bool before_window = i < j;
        const int x = static_cast<int>(days_between(date_of(i), start)) + 33;
        const int raw_score = golfer[i].raw_score;
        if (!before_window && raw_score != 0) {
            const int y = 450 - 3 * raw_score;
            c.colour = curve_colours[0];
            c.fill_ellipse(x, y, 1, 1);
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
            largest = std::max(largest, y);
        }
        const round_levels levels = levels_after(i, digest);
        const int new_y[2] = {levels.known ? 450 - 3 * levels.handicap : no_point,
                              levels.known ? 450 - 3 * levels.index : no_point};
        for (int k = 0; k < 2; ++k) {
            if (!before_window && previous[k] >= 0) {
                highest = std::min(highest, new_y[k]);
                c.colour = curve_colours[1 + k];
                c.line(std::max(previous_x, 32), previous[k], x, previous[k]);
                c.line(x, previous[k], x, new_y[k]);
            }
            previous[k] = new_y[k];
        }
        previous_x = x;
    }
    // The curves run on to the last round. With fewer than five rounds up to
    // the last one shown, their no-point level is the highest, so that their
    // labels fall above the canvas.
    const int end_x = std::min(static_cast<int>(days_between(last_date, start)) + 33, 637);
    for (int k = 0; k < 2; ++k) {
        highest = std::min(highest, previous[k]);
        if (previous[k] < 0)
            continue;
        c.colour = curve_colours[1 + k];
        c.line(std::max(previous_x, 32), previous[k], end_x, previous[k]);
    }

    c.justify(h_justify::centre, v_justify::centre);
    const int label_x = std::clamp((leftmost + rightmost) / 2, 60, 620);
    const int score_y = ((largest + 20) / 30) * 30 + 15;
    if (score_y > 15) {
        c.colour = curve_colours[0];
        c.text(label_x, score_y, "SCORE");
    }
    const int curves_x = span >= window_days - 1 ? 335 : label_x;
    const int top = ((highest - 30) / 30) * 30 + 15;
    c.colour = curve_colours[1];
    c.text(curves_x, top - 5, "HANDICAP");
    c.colour = curve_colours[2];
    c.text(curves_x, top + 5, "INDEX");
    // The key help, short enough to leave F2=Save a gap of its own.
    c.colour = canvas_colour::yellow;
    c.justify(h_justify::left, v_justify::bottom);
    c.text(2, 478, "CrLf,CrRt,Ctl-CrLf,Ctl-CrRt,Home,End,F1=Overview");
    c.justify(h_justify::right, v_justify::bottom);
    c.text(638, 478, "F10=Exit this screen");
}

bool is_history_key(int16_t code)
{
    switch (code) {
    case key::left:
    case key::right:
    case key::ctrl_left:
    case key::ctrl_right:
    case key::home:
    case key::end:
    case key::f1: return true;
    default: return leaves_screen(code);
    }
}

// The next key of the screen that redraws it or leaves it. Other keys are
// ignored; F2 saves the picture without a redraw.
int16_t next_history_key()
{
    for (;;) {
        const int16_t code = wait_graph_key();
        if (code == key::f2)
            save_graph("HISTORY");
        else if (is_history_key(code))
            return code;
    }
}

}   // namespace

void draw_history(history_view& view)
{
    draw_heading();
    if (view.summary)
        draw_summary();
    else
        draw_detail(view);
    draw_save_key_in_widest_gap(470, 478);
    canvas& c = graph_canvas();
    c.font = text_font::bitmap;
    c.justify(h_justify::right, v_justify::top);   // for the clock
}

// From the summary every scrolling key shows the window that begins at the
// first round, End and F1 the latest 605 days; in the detail view the keys
// move the window's first day and F1 goes back to the summary.
history_view history_after_key(const history_view& view, int16_t code)
{
    const uint16_t first = date_of(0), last = date_of(program.rounds_on_file().count - 1);
    const uint16_t latest = add_days(last, -(window_days - 1));
    history_view next = view;
    next.summary = false;
    if (view.summary) {
        next.graph_start = code == key::end || code == key::f1 ? latest : first;
        return next;
    }
    const uint16_t start = view.graph_start;
    const int year = date_year(start);
    switch (code) {
    case key::left: next.graph_start = add_days(start, -1); break;
    case key::right: next.graph_start = add_days(start, 1); break;
    case key::ctrl_left:
        if (date_month(start) == 1 && date_day(start) == 1)
            next.graph_start = year > first_year ? pack_date(year - 1, 1, 1) : start;
        else
            next.graph_start = pack_date(year, 1, 1);
        break;
    case key::ctrl_right: next.graph_start = pack_date(year + 1, 1, 1); break;
    case key::home: next.graph_start = first; break;
    case key::end: next.graph_start = latest; break;
    case key::f1: next.summary = true; break;
    default: break;
    }
    return next;
}

int16_t playing_history_graph()
{
    if (!start_graphics())
        return key::main_menu;
    history_view view;
    for (;;) {
        draw_history(view);
        show_graph();
        const int16_t code = next_history_key();
        if (leaves_screen(code))
            break;
        view = history_after_key(view, code);
    }
    close_graphics();
    return key::main_menu;
}

}   // namespace graphs
