// The columns of a tee table's CSV text (see tee_csv_columns.h): the
// course's seven, the two nines' three each, then a par and a stroke index
// for each of the 18 holes, numbered from 1.
#include "records/tee_csv_columns.h"

namespace {

static_assert(tee_csv::column_count == 49);

std::vector<csv_column> make_columns()
{
    // clang-format off
    std::vector<csv_column> columns = {
        {{"course", "course_name"}, true},
        {{"tee", "tee_name"}, true},
        {{"gender"}, true},
        {{"par"}, true},
        {{"course_rating", "rating"}, true},
        {{"slope", "slope_rating"}, true},
        {{"yardage"}, false},
        {{"front_par"}, false}, {{"front_rating"}, false}, {{"front_slope"}, false},
        {{"back_par"}, false}, {{"back_rating"}, false}, {{"back_slope"}, false},
    };
    // clang-format on
    for (int hole = 1; hole <= tee_hole_count; ++hole)
        columns.push_back({{"par_" + std::to_string(hole)}, false});
    for (int hole = 1; hole <= tee_hole_count; ++hole)
        columns.push_back({{"stroke_index_" + std::to_string(hole)}, false});
    return columns;
}

}   // namespace

const std::vector<csv_column>& tee_csv_columns()
{
    static const std::vector<csv_column> columns = make_columns();
    return columns;
}

const std::vector<std::string>& tee_computed_columns()
{
    static const std::vector<std::string> computed = {"course_handicap_exact", "course_handicap"};
    return computed;
}
