// The worked computation of a WHS index as lines of plain text: each score of
// the record with its reduction, then the lowest that count, the average, the
// table's adjustment, the low index, the caps and the 54.0 limit written out
// as arithmetic. Nothing here draws; the computation screen lays them out.
#pragma once

#include <string>
#include <vector>

#include "handicap/whs.h"

namespace displays {

// The heading of the record's lines and one score of the record, numbered
// from 1 (oldest): date, differential, the reduction it carries, the value
// that counts, `*` when it counts and `E` when it set off a reduction.
extern const char whs_record_heading[];
std::string whs_record_line(int number, const whs_record_entry& entry, const golfer_rounds& golfer,
                            const std::vector<whs_round>& history);

// The arithmetic of an index that has a value, line by line. Values in it
// are written with a minus sign below zero, as arithmetic reads them.
std::vector<std::string> whs_working_lines(const whs_index& index, const golfer_rounds& golfer);

}   // namespace displays
