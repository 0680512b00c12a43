// The effect of slope graph (ALT-F10): for one round, a map over slope (100
// to 140, across) and score (60 to 130, up) coloured by the whole strokes
// by which the slope changes the course rating, with the round's own slope
// and score marked by a cross. Typed initial letters and Enter step back to
// the latest earlier round on such a course.
#include <cstdio>
#include <cstring>
#include <string>

#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "handicap/handicap.h"
#include "platform/keys.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace graphs {

namespace {

const char key_help[] = "Key Course Name Initial Letters and Enter.         F10=Exit this screen";

const round_record& round_at(int i)
{
    return program.rounds_on_file()[i];
}

// The rating the round is scored against, in strokes.
float rating_in_strokes(const round_record& round)
{
    return static_cast<float>(rating_used(round, program.rounds_on_file().sex)) / 10.0f;
}

int band_of(float strokes)
{
    return strokes >= 0 ? static_cast<int>(strokes + 0.5f) : static_cast<int>(strokes - 0.5f);
}

// The bands cycle through the 14 colours between black and white.
uint8_t band_colour(int band)
{
    return static_cast<uint8_t>((band + 16) % 14 + 1);
}

std::string round_line(const round_record& round, float rating)
{
    std::string course(round.course, course_name_length);
    while (course.size() > 1 && course.back() == ' ')
        course.pop_back();
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, ",%4.1f  RATING,%3d SLOPE,%3d SCORE",
                  static_cast<double>(rating), round.slope, round.adjusted_score);
    std::string text = "STROKES FOR " + mmddyy_text(round.date) + " " + course;
    std::string tail = numbers;
    if (round.rating == 0)
        tail[tail.find(' ')] = 'y';   // the blank right after the rating number
    if (round.slope == 0) {
        const size_t slope_end = tail.find(" SLOPE");
        tail.replace(slope_end - 2, 2, "NO");
    }
    return text + tail;
}

void draw_heading()
{
    canvas& c = graph_canvas();
    c.clear();
    c.rectangle(0, 0, 639, 479);   // in the drawing colour of the moment
    draw_graph_heading("EFFECT OF SLOPE ON COURSE RATING", 25, 22);
    c.justify(h_justify::right, v_justify::top);
    c.text(637, 4, keyboard.clock_text);
    c.text(637, 22, golfer_file_display_name());
}

void draw_axes()
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::white;
    c.justify(h_justify::centre, v_justify::top);
    for (int s = 100; s <= 140; s += 5) {
        const int x = 14 * s - 1340;
        c.line(x, 425, x, 428);
        c.text(x, 440, number_text(static_cast<int16_t>(s), number_format::whole3, ' '));
    }
    c.text(320, 455, "S L O P E");
    const char* letters[5] = {"S", "C", "O", "R", "E"};
    for (int i = 0; i < 5; ++i)
        c.text(14, 205 + 15 * i, letters[i]);
    for (int v = 60; v <= 130; v += 10) {
        const int y = 725 - 5 * v;
        c.line(57, y, 60, y);
        c.text(40, y, number_text(static_cast<int16_t>(v), number_format::whole3, ' '));
    }
}

// Every point of the map in the colour of its band; the bands met are
// returned as their smallest and largest.
void draw_map(float rating, int& smallest, int& largest)
{
    canvas& c = graph_canvas();
    smallest = 99;
    largest = -99;
    for (int u = 300; u <= 650; ++u) {
        const float difference = static_cast<float>(u) / 5.0f - rating;
        uint8_t* row = c.picture.pixels[725 - u];
        for (int t = 1400; t <= 1960; ++t) {
            const float slope = static_cast<float>(t) / 14.0f;
            const int band = band_of(difference * (slope - 113.0f) / 113.0f);
            smallest = std::min(smallest, band);
            largest = std::max(largest, band);
            row[t - 1340] = band_colour(band);
        }
    }
    c.put_pixel(60, 75, c.pixel(60, 75));   // marks the map's corners as drawn
    c.put_pixel(620, 425, c.pixel(620, 425));
}

// Each band's number where the band's middle crosses slopes 101 and 139.
void draw_band_labels(float rating, int smallest, int largest)
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::black;
    c.justify(h_justify::centre, v_justify::top);
    for (int band = smallest; band <= largest; ++band) {
        const std::string text = std::to_string(band);
        const float scores[2] = {static_cast<float>(band) * 113.0f / -12.0f + rating + 0.5f,
                                 static_cast<float>(band) * 113.0f / 26.0f + rating + 0.5f};
        const int xs[2] = {74, 606};
        for (int side = 0; side < 2; ++side) {
            const int y = 725 - 5 * static_cast<int>(scores[side]);
            if (y >= 79 && y <= 421)
                c.text(xs[side], y, text);
        }
    }
}

void draw_grid_and_cross(const round_record& round)
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::black;
    for (int v = 70; v <= 120; v += 10)
        c.line(60, 725 - 5 * v, 620, 725 - 5 * v);
    for (int s = 105; s <= 135; s += 5)
        c.line(14 * s - 1340, 75, 14 * s - 1340, 425);
    c.colour = canvas_colour::white;
    const int y = 725 - 5 * round.adjusted_score;
    const int x = round.slope != 0 ? 14 * round.slope - 1340 : 242;
    if (round.slope != 0)
        for (int d = -1; d <= 1; ++d)
            c.line(x + d, y + 30, x + d, y - 30);
    for (int d = -1; d <= 1; ++d)
        c.line(x - 30, y + d, x + 30, y + d);
}

// The key help, and "F2=Save" in the blanks between its two halves.
void draw_key_help()
{
    canvas& c = graph_canvas();
    c.colour = canvas_colour::yellow;
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, 470, key_help);
    const int left = 320 - c.text_width(key_help) / 2;
    const int gap = static_cast<int>(std::strstr(key_help, ".  ") - key_help) + 2;
    c.justify(h_justify::left, v_justify::top);
    c.text(left + 8 * gap, 470, "F2=Save");
}

// The initial letters typed until Enter or a key that leaves the screen,
// which it returns; F2 saves the picture meanwhile.
int16_t read_search_text(char typed[course_name_length + 1], int& typed_count)
{
    for (;;) {
        const int16_t code = wait_graph_key();
        if (code == key::enter || leaves_screen(code))
            return code;
        if (code >= 32 && code <= 126 && typed_count < course_name_length)
            typed[typed_count++] = static_cast<char>(code);
        else if (code == key::f2)
            save_graph("SLOPE");
    }
}

}   // namespace

void draw_slope_graph(int shown)
{
    const round_record& round = round_at(shown);
    const float rating = rating_in_strokes(round);
    draw_heading();
    canvas& c = graph_canvas();
    c.colour = canvas_colour::yellow;
    c.justify(h_justify::centre, v_justify::top);
    c.text(320, 41, round_line(round, rating));
    c.text(320, 57, "It effectively changes the course rating by the amount shown below!");
    draw_axes();
    int smallest = 0, largest = 0;
    draw_map(rating, smallest, largest);
    draw_band_labels(rating, smallest, largest);
    draw_grid_and_cross(round);
    draw_key_help();
    c.justify(h_justify::right, v_justify::top);   // for the clock
}

// Back from the round shown to the latest earlier round whose course begins
// with the typed letters, or to the first round; from the first, nowhere.
int slope_search(int shown, const char* typed, int typed_count)
{
    if (shown <= 0)
        return 0;
    --shown;
    while (shown > 0 &&
           std::strncmp(round_at(shown).course, typed, static_cast<size_t>(typed_count)) != 0)
        --shown;
    return shown;
}

int16_t slope_graph()
{
    if (!start_graphics())
        return key::main_menu;
    int shown = program.rounds_on_file().count - 1;
    for (;;) {
        draw_slope_graph(shown);
        show_graph();
        char typed[course_name_length + 1] = {};
        int typed_count = 0;
        if (leaves_screen(read_search_text(typed, typed_count)))
            break;
        shown = slope_search(shown, typed, typed_count);
    }
    close_graphics();
    return key::main_menu;
}

}   // namespace graphs
