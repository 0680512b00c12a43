// The golfer file, the key runs and the least bytes per key of the
// pseudo-terminal benchmark (see bench_support.h).
#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "codepage/cp437.h"
#include "platform/headless.h"
#include "program/program.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

// A man's rounds from 1987 on, in date order, on forty courses.
void fill_rounds()
{
    reset_run_state();
    allocate_round_arrays();
    std::memcpy(program.golfer_name, "BENCH GOLFER           ", golfer_name_length);
    program.golfer_sex = 'M';
    program.round_count = bench_round_count;
    for (int i = 0; i < bench_round_count; ++i) {
        round_record round = blank_round();
        round.date = pack_date(1987 + i / 60, 1 + (i / 5) % 12, 1 + i % 5 * 5);
        const std::string name = "COURSE " + std::to_string(i % 40);
        std::memcpy(round.course, name.data(), name.size());
        round.yardage = static_cast<int16_t>(6000 + (i * 37) % 700);
        round.adjusted_score = static_cast<uint8_t>(75 + (i * 13) % 20);
        round.raw_score = static_cast<uint8_t>(round.adjusted_score + i % 4);
        round.rating = static_cast<int16_t>(690 + (i * 7) % 40);
        round.slope = static_cast<uint8_t>(110 + (i * 5) % 30);
        round.tournament = i % 9 == 0 ? 'T' : ' ';
        program.round_array[static_cast<size_t>(i)] = round;
    }
}

bench_key key_of(int16_t code, const char* sequence)
{
    return {code, sequence};
}

const bench_key f1 = key_of(key::f1, "\033OP"), f2 = key_of(key::f2, "\033OQ"),
                f10 = key_of(key::f10, "\033[21~"), pgdn = key_of(key::pgdn, "\033[6~"),
                pgup = key_of(key::pgup, "\033[5~"), home = key_of(key::home, "\033OH"),
                end = key_of(key::end, "\033OF"), down = key_of(key::down, "\033OB");

// The frames the program showed, one for each key it waited for.
class frame_recorder : public headless_backend {
public:
    struct frame {
        std::vector<screen_cell> cells;
        int col, row;
    };
    std::vector<frame> frames;

    int16_t read_key(int timeout_ms) override
    {
        frames.push_back({std::vector<screen_cell>(shown, shown + screen_cell_count),
                          shown_cursor_col, shown_cursor_row});
        return headless_backend::read_key(timeout_ms);
    }
};

int utf8_length(uint8_t ch)
{
    const char32_t u = cp437_to_unicode(ch);
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

int digits(int n)
{
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// The shortest move of the cursor from (col0, row0) to (col, row), 1-based:
// an absolute move, a move along the row, a return and line feeds with a
// move along the row, or the unchanged cells between written again where
// they are in the colours of the cell written last (`pen`), so that no
// colour must change for them (in any colours when `any_colour`).
int move_bytes(const screen_cell* cells, int col0, int row0, int col, int row, uint8_t pen,
               bool any_colour)
{
    if (col0 == col && row0 == row)
        return 0;
    int best = 3 + digits(row) + digits(col);   // ESC [ row ; col H
    if (row > row0 && row - row0 <= 4) {
        const int along = col == 1 ? 0 : col == 2 ? 3 : 3 + digits(col - 1);
        best = std::min(best, 1 + (row - row0) + along);
    }
    if (row0 == row) {
        const int n = std::abs(col - col0);
        best = std::min(best, n == 1 ? 3 : 3 + digits(n));   // ESC [ n C or D
        if (col > col0) {
            int rewrite = 0;
            bool same_colours = true;
            for (int c = col0; c < col; ++c) {
                const screen_cell& cell = cells[(row - 1) * screen_columns + c - 1];
                rewrite += utf8_length(cell.ch);
                same_colours = same_colours && cell.attr == pen;
            }
            if (same_colours || any_colour)
                best = std::min(best, rewrite);
        }
    }
    return best;
}

double floor_of(const frame_recorder::frame& before, const frame_recorder::frame& after,
                bool any_colour)
{
    int bytes = 0, col = before.col, row = before.row;
    uint8_t pen = 0xff;   // none yet
    for (int i = 0; i < screen_cell_count; ++i) {
        const screen_cell& a = before.cells[static_cast<size_t>(i)];
        const screen_cell& b = after.cells[static_cast<size_t>(i)];
        if (a.ch == b.ch && a.attr == b.attr)
            continue;
        const int c = i % screen_columns + 1, r = i / screen_columns + 1;
        bytes +=
            move_bytes(after.cells.data(), col, row, c, r, pen, any_colour) + utf8_length(b.ch);
        pen = b.attr;
        col = c + 1;
        row = r;
        if (col > screen_columns)
            col = screen_columns;   // the cursor stays in the last column
    }
    bytes += move_bytes(after.cells.data(), col, row, after.col, after.row, pen, any_colour);
    return bytes;
}

}   // namespace

void write_bench_golfer(const std::string& path)
{
    fill_rounds();
    std::ofstream(path, std::ios::binary) << golfer_file_image();
}

void write_rounds_text(const std::string& path)
{
    std::ofstream out(path);
    for (int i = 0; i < bench_round_count; ++i) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "%4d  %02d/%02d/%02d  COURSE %-15d  %5d  %3d  %3d  %4.1f  %3d  %c  %5.1f\n",
                      i + 1, 1 + (i / 5) % 12, 1 + i % 5 * 5, (87 + i / 60) % 100, i % 40,
                      6000 + (i * 37) % 700, 78 + (i * 13) % 20, 75 + (i * 13) % 20,
                      (690 + (i * 7) % 40) / 10.0, 110 + (i * 5) % 30, i % 9 == 0 ? 'T' : ' ',
                      (i % 300) / 10.0);
        out << line;
    }
}

std::vector<bench_key_run> bench_session()
{
    return {
        {"open the editor", {f1, home}, 1, false},
        {"editor PgDn", {pgdn}, 30, true},
        {"editor PgUp", {pgup}, 30, true},
        {"editor End, Home", {end, home}, 10, true},
        {"to the page's last row", {down}, 25, false},
        {"editor Down that scrolls", {down}, 30, true},
        {"open the history", {f10, f2}, 1, false},
        {"history PgUp", {pgup}, 30, true},   // the history opens at its end
        {"history PgDn", {pgdn}, 30, true},
        {"history End, Home", {end, home}, 10, true},
        {"history Down (scrolls by a row)", {down}, 30, true},
        {"back to the menu", {f10}, 1, false},
        {"idle", {}, 1, false},
        {"end", {f10}, 1, false},
    };
}

std::vector<bench_key_run> less_session()
{
    const bench_key space{0, " "}, back{0, "b"}, last{0, "G"}, first{0, "g"}, next{0, "j"};
    return {
        {"less PgDn", {pgdn}, 30, true},
        {"less PgUp", {pgup}, 30, true},
        {"less space, b", {space, back}, 15, true},
        {"less G, g", {last, first}, 10, true},
        {"to the page's last row", {next}, 25, false},
        {"less Down that scrolls", {next}, 30, true},
        {"end", {{0, "q"}}, 1, false},
    };
}

std::vector<double> floor_bytes_of_session(bool any_colour)
{
    frame_recorder recorder;
    set_platform(&recorder);
    fill_rounds();
    set_dates_of_today(2026, 12, 22);
    build_file_names("BENCH");
    size_t key_count = 0;
    for (const bench_key_run& run : bench_session()) {
        for (int i = 0; i < run.count; ++i) {
            for (const bench_key& k : run.keys)
                recorder.push_key(k.code);
        }
        key_count += static_cast<size_t>(run.count) * run.keys.size();
    }
    try {
        command_loop();
    } catch (const key_script_ended&) {
    } catch (const program_exit&) {
    }
    set_platform(nullptr);
    std::vector<double> floors;
    for (size_t k = 0; k < key_count; ++k) {
        const auto& frames = recorder.frames;
        floors.push_back(k + 1 < frames.size() ? floor_of(frames[k], frames[k + 1], any_colour)
                                               : 0);
    }
    return floors;
}
