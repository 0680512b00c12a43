// The obstacle ratings screen (ALT-F8 by the date first played, opening on
// the last page; ALT-F9 by obstacle rating, most obstacles first). Each row
// lies over a bar from LESS OBSTACLES to MORE OBSTACLES, one column per
// tenth of a stroke.
#include <cstdio>

#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "analyses/list_screen.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace analyses {

namespace {

// Columns 2 .. 79: cyan through column obstacle + 40, the rest grey; from
// +0.2 on, column 41 stays grey as the mark of the average.
std::vector<uint8_t> obstacle_bar(int obstacle)
{
    std::vector<uint8_t> attrs(80, 0);
    const int cyan_cells = obstacle + 39;
    for (int i = 0; i < 78; ++i)
        attrs[static_cast<size_t>(i) + 1] =
            i < cyan_cells ? palette::cyan_band : palette::grey_band;
    if (cyan_cells >= 41)
        attrs[40] = palette::grey_band;
    return attrs;
}

list_row obstacle_row(const golfer_rounds& golfer, const obstacle_list& list,
                      const course_entry& entry)
{
    const round_record& round = golfer[entry.round];
    const int16_t v = entry.value;
    list_row row;
    row.put_name(2, round.course);
    row.put_date(26, round.date);
    row.put_number(38, round.yardage, number_format::whole4, ' ');
    row.put_number(46, round.rating, number_format::tenths4, ' ');
    row.put_number(54, static_cast<int16_t>(round.rating - v), number_format::tenths4, ' ');
    char signed_value[16];
    std::snprintf(signed_value, sizeof signed_value, "%+4.1f", v / 10.0);
    row.put(62, signed_value);
    row.put(67, v == list.largest ? "Max Obstacles" : v == list.smallest ? "Min Obstacles" : "");
    row.attrs = obstacle_bar(v);
    return row;
}

// The one screen of both orders.
int16_t obstacle_ratings(obstacle_order order)
{
    const golfer_rounds golfer = program.rounds_on_file();
    const obstacle_list entries = obstacle_rows(golfer, order);
    list_screen list;
    list.title = "OBSTACLE RATINGS";
    list.title_col = 31;
    list.heading_rows = 2;
    list.legend_rows = 2;
    list.texts = {
        {26, 3, "FIRST     LENGTH  COURSE YARDAGE OBSTACLE RATING"},
        {2, 4, "COURSE NAME             PLAYED     YARDS  RATING  RATING (COURSE RTG-YARD RTG)"},
        {1, 24, " LESS OBSTACLES                AVERAGE OBSTACLES                 MORE OBSTACLES"},
        {1, 25, scroll_key_line},
    };
    list.count = static_cast<int>(entries.entries.size());
    // By date the list opens on its last page.
    list.first_top = order == obstacle_order::by_date ? list.count - list.page() : 0;
    list.row = [&](int position) {
        return obstacle_row(golfer, entries, entries.entries[static_cast<size_t>(position)]);
    };
    list.blank.attrs.assign(80, palette::grey_band);
    list.blank.attrs.front() = list.blank.attrs.back() = 0;
    return run_list_screen(list);
}

}   // namespace

int16_t obstacle_ratings_by_date()
{
    return obstacle_ratings(obstacle_order::by_date);
}

int16_t obstacle_ratings_by_rating()
{
    return obstacle_ratings(obstacle_order::by_rating);
}

}   // namespace analyses
