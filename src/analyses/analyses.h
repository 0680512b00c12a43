// The course analyses of the main menu's ALT-F keys: the effect of the next
// course played (ALT-F1), the best rounds (ALT-F2), the course playing
// frequency, lengths, ratings and slopes (ALT-F3 .. ALT-F6), the course
// difficulties (ALT-F7) and the obstacle ratings by date and by rating
// (ALT-F8, ALT-F9, told apart by `command_key`). Each reads the rounds,
// shows its list until F10 and changes nothing.
#pragma once

void effect_of_next_course();
void best_rounds();
void course_frequency();
void course_lengths();
void course_ratings();
void course_slopes();
void course_difficulties();
void obstacle_ratings();
