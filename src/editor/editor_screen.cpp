// The round editor's screen: the frame drawn once on entry (title, column
// header, colours, key legend) and the 21 list rows drawn from the rounds.
// List rows change characters only; the colours come from the frame.
#include <cstring>

#include "editor/editor_internal.h"
#include "screen/palette.h"

namespace editor {

namespace {

// Columns 1 to 56 of a row with no round.
const char blank_row[] = "  /  /                                          .       ";

struct legend_line {
    int row;
    const char* text;
};
const legend_line legend[] = {
    {5, "ALT-F1=Add New Round"},     {7, "ALT-F2=Insert Round"},  {9, "ALT-F3=Delete Round"},
    {11, "ALT-F4=Copy Course"},      {13, "ALT-F5=Find Course"},  {15, "ALT-F6=Find Next"},
    {17, "ALT-F7=Yesterday's Date"}, {19, "ALT-F8=Today's Date"}, {21, "ALT-F9=Tee Ratings"},
    {23, "F10=Exit this screen"},
};

void paint_list_row(int row)
{
    paint(1, row, tournament_col, palette::page);
    paint(1, row, 8, palette::field);
    for (int f = course_field; f < field_count; ++f) {
        const field_descriptor field = field_columns[f];
        paint(field.first, row, field.last - field.first + 1, palette::field);
    }
    paint(49, row, 1, palette::field);
    paint(tournament_col + 1, row, 80 - tournament_col, palette::legend);
}

void draw_round_row(int row, const round_record& round)
{
    put_text(1, row, blank_row, 0, 0);
    put_date(1, row, round.date, 0);
    draw_course_fields(row, round);
    put_number(39, row, static_cast<int16_t>(round.raw_score), number_format::whole3, ' ', 0);
    put_number(43, row, static_cast<int16_t>(round.adjusted_score), number_format::whole3, ' ', 0);
    put_char(tournament_col, row, static_cast<uint8_t>(round.tournament));
}

}   // namespace

void draw_editor_frame()
{
    put_text(33, 2, "ROUND EDITING", 0, 0);
    paint(1, 3, 80, palette::highlight);
    put_text(1, 3, "DATE     COURSE NAME             YARD RAW ADJ RATE SLP T", 0, 0);
    for (int row = first_list_row; row <= last_list_row; ++row) {
        paint_list_row(row);
        put_text(1, row, blank_row, 0, 0);
    }
    for (const legend_line& line : legend)
        put_text(58, line.row, line.text, 0, 0);
    paint(1, 25, 80, palette::message);
}

// The course name (up to a NUL byte, blank-padded), yardage, rating and
// slope of a round, written into a row as the list draws them.
void draw_course_fields(int row, const round_record& round)
{
    char course[course_name_length + 1];
    std::memset(course, ' ', course_name_length);
    course[course_name_length] = '\0';
    for (int i = 0; i < course_name_length && round.course[i] != '\0'; ++i)
        course[i] = round.course[i];
    put_text(10, row, course, course_name_length, 0);
    draw_yardage(row, round.yardage);
    draw_rating_and_slope(row, round.rating, round.slope);
}

void draw_yardage(int row, int16_t yardage)
{
    put_number(34, row, yardage, number_format::whole4, ' ', 0);
}

void draw_rating_and_slope(int row, int16_t rating, uint8_t slope)
{
    put_number(47, row, rating, number_format::tenths4, '.', 0);
    put_number(52, row, static_cast<int16_t>(slope), number_format::whole3, ' ', 0);
}

void draw_list(rounds_to_change rounds)
{
    for (int row = first_list_row; row <= last_list_row; ++row) {
        const int index = state.list_top + row - first_list_row;
        if (index < rounds.count)
            draw_round_row(row, rounds[index]);
        else
            put_text(1, row, blank_row, 0, 0);
    }
}

}   // namespace editor
