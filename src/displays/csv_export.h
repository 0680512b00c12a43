// The golfer's rounds as CSV text for a spreadsheet or another program: the
// eight fields of each round in file order, then the classic differential
// and index as the history display (F2) shows them and the WHS differential
// and index as the WHS index history (F8) shows them, from the same engines.
#pragma once

#include <string>

struct golfer_rounds;

namespace displays {

// The header row and one row per round of `golfer`, comma separated, LF
// line ends, UTF-8 without a byte order mark. Numbers with tenths have one
// decimal and a '-' when below zero, so that they stay numbers in a
// spreadsheet; a course name that a spreadsheet would run as a formula gets
// a ' in front (see guarded_name).
std::string rounds_as_csv(const golfer_rounds& golfer);

}   // namespace displays
