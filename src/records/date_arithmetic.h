// Day arithmetic on packed dates: day numbers and days between dates, for the
// playing history graph's windows and the handicap engine's year before a
// round. Day numbers count from 1 January 1985 (day 1) and are held in 32
// bits, so that every date the program accepts (to 2084) and the windows
// after it work.
#pragma once

#include <cstdint>

int32_t day_number(uint16_t date);
int32_t days_between(uint16_t a, uint16_t b);   // day_number(a) - day_number(b)
// The packed date k days after date (k may be negative); results before
// 1 January 1985 are held at that day.
uint16_t add_days(uint16_t date, int32_t k);
