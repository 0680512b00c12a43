// What the screens of the courses and tees share among themselves: the
// questions on the message line, the WHS writing of a handicap, and the form
// and the handicaps screen that the list opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handicap/tee_handicaps.h"
#include "records/golfer_rounds.h"
#include "records/tee_table.h"

namespace tees {

// "SMITH.TVC is read-only in this run", with a beep.
void refuse_read_only();

// Asks on the message line with a beep; true for Y, false for N or Esc.
bool ask_yes_no(const std::string& question);

// The tee as its screens head it: "PINE VALLEY  BLUE  M    par 72   rating
// 71.1   slope 129   6,820 yards", its parts one blank apart where the
// names are too long for 80 columns.
std::string tee_line(const tee_record& tee);

// A rounded handicap as the WHS writes it: "31", "0", "+4" for -4.
std::string whs_handicap_text(int32_t handicap);

// The tee form (tee_form.cpp) on the tee at `index` of a writable table, or
// on a new tee for -1, until F10 keeps the tee or Esc leaves it; the index
// of the tee kept, -1 when none was.
int tee_form(tee_table& table, const golfer_rounds& rounds, int index);

// The handicaps of the tee at `index` (tee_handicaps_screen.cpp), Up and
// Down stepping through `tees`, S opening the tee's scorecard, until F10 or
// Esc; the index of the tee shown last. A round the scorecard posts into
// `changeable` is taken into `rounds` and `indexes` at once.
int tee_handicaps_screen(const std::vector<tee_record>& tees, int index, golfer_rounds& rounds,
                         present_indexes& indexes, rounds_to_change changeable);

}   // namespace tees
