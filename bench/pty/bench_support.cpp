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
        // Five rounds a month on days 1, 6, 11, 16 and 21, and sixty a year, keep the dates
        // rising. The last round, i = 1984, is dated 21 January 2020. write_rounds_text repeats
        // this arithmetic, so change both together.
        round.date = pack_date(1987 + i / 60, 1 + (i / 5) % 12, 1 + i % 5 * 5);
        const std::string name = "COURSE " + std::to_string(i % 40);
        // Copies the name without its closing zero; the rest of the field stays as blank_round
        // left it.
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
                end = key_of(key::end, "\033OF"), down = key_of(key::down, "\033OB"),
                f8 = key_of(key::f8, "\033[19~");

// The frames the program showed, one for each key it waited for.
class frame_recorder : public headless_backend {
public:
    struct frame {
        std::vector<screen_cell> cells;
        int col, row;
    };
    std::vector<frame> frames;

    // Asking for a key means that the screen for the previous one is finished, so frame k is what
    // key k finds and frame k + 1 is what it leaves. The frame is stored before the base class is
    // called, because that call may throw when the script has run out.
    int16_t read_key(int timeout_ms) override
    {
        frames.push_back({std::vector<screen_cell>(shown, shown + screen_cell_count),
                          shown_cursor_col, shown_cursor_row});
        return headless_backend::read_key(timeout_ms);
    }
};

// No CP437 character lies above U+FFFF, so three bytes are the most: a letter takes one, an
// accented letter two, and a line-drawing character such as U+2500 three.
int utf8_length(uint8_t ch)
{
    const char32_t u = cp437_to_unicode(ch);
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

// Enough for rows, columns and distances from 1 to 999.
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
    // A return leads to column 1, each line feed goes one row down, and `along` is the move right
    // from there. From column 80 to column 1 of the next row this makes 1 + 1 + 0 = 2 bytes.
    if (row > row0 && row - row0 <= 4) {
        const int along = col == 1 ? 0 : col == 2 ? 3 : 3 + digits(col - 1);
        best = std::min(best, 1 + (row - row0) + along);
    }
    if (row0 == row) {
        const int n = std::abs(col - col0);
        best = std::min(best, n == 1 ? 3 : 3 + digits(n));   // ESC [ n C or D
        // Writing moves the cursor only to the right, so this way is open only for a target
        // further along the row.
        if (col > col0) {
            int rewrite = 0;
            bool same_colours = true;
            // Counts the cell under the cursor but not the target, which the caller counts itself.
            // From column 10 to 12 over two ASCII cells this costs 2 bytes, against 4 for ESC [ 2
            // C.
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

// Walks the cells in reading order and adds up, for each one that differs, the move to it and its
// character, keeping track of where the cursor and the colour would then be. A cell that changed
// only in colour still counts its character, since it must be written again.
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
        // From the index to 1-based places: with 80 columns, cell 165 is column 6 of row 3.
        const int c = i % screen_columns + 1, r = i / screen_columns + 1;
        // The cells passed are those of the new frame. Cells skipped on the way to the next change
        // are the same in both frames, so writing them again does no harm.
        bytes +=
            move_bytes(after.cells.data(), col, row, c, r, pen, any_colour) + utf8_length(b.ch);
        pen = b.attr;
        col = c + 1;
        row = r;
        if (col > screen_columns)
            col = screen_columns;   // the cursor stays in the last column
    }
    // The cursor must end where the program left it; for a key that changes no cell this move is
    // the whole cost.
    bytes += move_bytes(after.cells.data(), col, row, after.col, after.row, pen, any_colour);
    return bytes;
}

}   // namespace

// Overwrites the program state with the benchmark's rounds.
void write_bench_golfer(const std::string& path)
{
    fill_rounds();
    std::ofstream(path, std::ios::binary) << golfer_file_image();
}

std::string write_history_report(const std::string& golfer)
{
    headless_backend backend;
    set_platform(&backend);
    fill_rounds();
    set_dates_of_today(2026, 12, 22);
    build_file_names(golfer);
    backend.push_keys({key::f5, key::esc, key::f10});
    try {
        command_loop();
    } catch (const key_script_ended&) {
    } catch (const program_exit&) {
    }
    set_platform(nullptr);
    return program.report_path;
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
        {"open the WHS history", {f10, f8}, 1, false},
        {"WHS history PgUp", {pgup}, 30, true},
        {"WHS history PgDn", {pgdn}, 30, true},
        {"WHS history End, Home", {end, home}, 10, true},
        {"WHS history Down (scrolls by a row)", {down}, 30, true},
        {"F2's first frame (from the menu)", {f10, f2}, 12, true, true},
        {"F8's first frame (from the menu)", {f10, f8}, 12, true, true},
        {"back to the menu", {f10}, 1, false},
        {"idle", {}, 1, false},
        {"end", {f10}, 1, false},
    };
}

std::vector<bench_key_run> less_session()
{
    // The codes are 0 because these keys go only to `less`, which gets the sequence.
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

namespace {

// The frames the program shows through the session, one before each key.
std::vector<frame_recorder::frame> frames_of_session(size_t& key_count)
{
    frame_recorder recorder;
    set_platform(&recorder);
    fill_rounds();
    set_dates_of_today(2026, 12, 22);
    build_file_names("BENCH");
    key_count = 0;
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
    return std::move(recorder.frames);
}

// The least of one row: its changed cells' characters, 2 bytes to reach
// the row, and each gap before or between changed cells by the cheaper of a
// 3-byte move and the gap's cells.
double least_of_row(const screen_cell* before, const screen_cell* after)
{
    int bytes = 0, last = -1, gap = 0;
    for (int c = 0; c < screen_columns; ++c) {
        const bool same = before[c].ch == after[c].ch && before[c].attr == after[c].attr;
        const int length = utf8_length(after[c].ch);
        if (same) {
            gap += length;
            continue;
        }
        bytes += (last < 0 ? 2 : 0) + (gap > 0 ? std::min(3, gap) : 0) + length;
        last = c;
        gap = 0;
    }
    return bytes;
}

double least_of(const frame_recorder::frame& before, const frame_recorder::frame& after)
{
    double bytes = 0;
    for (int r = 0; r < screen_rows; ++r)
        bytes += least_of_row(before.cells.data() + r * screen_columns,
                              after.cells.data() + r * screen_columns);
    return bytes;
}

template <typename measure>
std::vector<double> per_key_of_session(measure of)
{
    size_t key_count = 0;
    const std::vector<frame_recorder::frame> frames = frames_of_session(key_count);
    std::vector<double> figures;
    for (size_t k = 0; k < key_count; ++k)
        figures.push_back(k + 1 < frames.size() ? of(frames[k], frames[k + 1]) : 0);
    return figures;
}

}   // namespace

std::vector<double> floor_bytes_of_session(bool any_colour)
{
    return per_key_of_session([any_colour](const auto& before, const auto& after) {
        return floor_of(before, after, any_colour);
    });
}

std::vector<double> least_bytes_of_session()
{
    return per_key_of_session(least_of);
}
