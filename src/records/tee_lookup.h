// Finding the tees of a round's course in the golfer's table of tees, and
// the names of a course and a tee as the screens write them (code page
// bytes, the course without its trailing blanks) with a tee's yardage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/round_record.h"
#include "records/tee_table.h"

// A course field's characters without its trailing blanks: "PINE VALLEY".
std::string course_name_text(const char (&course)[course_name_length]);

// Whether two names (of courses or tees) are one: equal after their
// trailing blanks, ASCII letters of either case alike.
bool same_name(std::string_view a, std::string_view b);
bool same_course(const char (&a)[course_name_length], const char (&b)[course_name_length]);

// The places in the table of the tees of `course` rated for `gender` ('M' or
// 'F'; any other gender takes both), in the table's order.
std::vector<int> tees_of_course(const tee_table& table, const char (&course)[course_name_length],
                                char gender);

// A tee's key as the screens show it: "PINE VALLEY BLUE M".
std::string tee_key_shown(const tee_record& tee);

// A yardage as the tee screens and their messages write it: "6,820".
std::string yardage_text(int yards);
