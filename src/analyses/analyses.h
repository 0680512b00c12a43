// The course analyses of the main menu's ALT-F keys: the effect of the next
// course played (ALT-F1), the best rounds (ALT-F2), the course playing
// frequency, lengths, ratings and slopes (ALT-F3 .. ALT-F6), the course
// difficulties (ALT-F7) and the obstacle ratings by date and by rating
// (ALT-F8, ALT-F9). Each reads the rounds, shows its list until F10 or Esc,
// changes nothing, and returns the main menu.
#pragma once

#include <cstdint>

namespace analyses {

int16_t effect_of_next_course();
int16_t best_rounds();
int16_t course_frequency();
int16_t course_lengths();
int16_t course_ratings();
int16_t course_slopes();
int16_t course_difficulties();
int16_t obstacle_ratings_by_date();
int16_t obstacle_ratings_by_rating();

}   // namespace analyses
