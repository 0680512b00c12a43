// Finding a round by the start of its course name, as the course prompts of
// the round editor and of the tee form search the rounds: from newer rounds
// to older ones.
#pragma once

#include <string_view>

#include "records/round_record.h"

// The newest of rounds[0 .. from] whose course begins with `start`, byte for
// byte; -1 when there is none.
int find_course_back(const round_record* rounds, int from, std::string_view start);
