// The fields of a round editor list row, and finding the field that holds
// a column. Navigation, typing, reading and error placement all use them.
#include "editor/editor_internal.h"

namespace editor {

const field_descriptor field_columns[field_count] = {
    {1, 2},   {4, 5},   {7, 8},   {10, 32}, {34, 37}, {39, 41},
    {43, 45}, {47, 48}, {50, 50}, {52, 54}, {56, 56},
};

int field_at(int col)
{
    for (int f = 0; f < field_count; ++f)
        if (field_columns[f].last >= col)
            return f;
    return tournament_field;
}

bool is_first_column(int col)
{
    return field_columns[field_at(col)].first == col;
}

bool is_last_column(int col)
{
    return field_columns[field_at(col)].last == col;
}

}   // namespace editor
