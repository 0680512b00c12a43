// The golfer's table of tees as the run holds it: the tees in the table's
// order, whether the start found NAME.TVC as it must be (a table found wrong
// is shown but never changed or written in that run), and the table's own
// changed mark. Adding, changing and deleting a tee keep the order.
#pragma once

#include <string>
#include <vector>

#include "records/tee_csv.h"
#include "records/tee_record.h"

struct tee_table {
    std::vector<tee_record> tees;   // sorted by key (compare_tee_keys)
    tee_file_state state = tee_file_state::fine;
    std::string message;    // what the start found wrong (tee_file_reading's message), else empty
    bool changed = false;   // set by each change kept, cleared by the save

    // Only a table that the start found as it must be is ever changed.
    bool writable() const { return state == tee_file_state::fine; }
};

// The index of the tee of `key`'s course, tee and gender, or -1.
int find_tee(const tee_table& table, const tee_record& key);
// Puts `tee` in its key's place, in place of a tee of the same key; marks
// the table changed. Returns its index. The table must be writable.
int put_tee(tee_table& table, const tee_record& tee);
// Takes the tee at `index` out; marks the table changed.
void delete_tee(tee_table& table, int index);
