// The day arithmetic the graphs count their windows with; it lives with the
// packed dates in records, where the handicap engine reads it too.
#pragma once

#include "records/date_arithmetic.h"
