// The tests of the courses and tees run whole key scripts through the
// headless backend: the list runs until F10 returns it or the script ends
// while a screen waits for a key, and the screen, the cursor and the table
// are looked at. The table is set in the program state as the start would
// set it.
#pragma once

#include <string>

#include "records/date_arithmetic.h"
#include "records/tee_table.h"
#include "tees/tees.h"
#include "test_support.h"

class tee_screen_test : public program_test {
protected:
    // True when the list returned to the main menu, false when the script
    // ran out while a screen waited for the next key.
    bool run_list()
    {
        try {
            return tees::courses_and_tees(program.tees, program.rounds_on_file(),
                                          program.rounds_on_file_to_change()) == key::main_menu;
        } catch (const key_script_ended&) {
            return false;
        }
    }

    void put(const tee_record& tee) { put_tee(program.tees, tee); }
    void put_all(std::initializer_list<tee_record> tees)
    {
        for (const tee_record& tee : tees)
            put(tee);
        program.tees.changed = false;   // as the start leaves it
    }
    const tee_record& tee_at(int index) const
    {
        return program.tees.tees[static_cast<size_t>(index)];
    }
    int tee_count() const { return static_cast<int>(program.tees.tees.size()); }

    // Three scores of one differential on slope 113, dated from 1 March
    // 2026, the last on the 3rd: the WHS index of three scores is their
    // lowest differential less 2.0, so each is the index given + 2.0.
    void add_scores_for_whs_index(int index_tenths)
    {
        const int differential = index_tenths + 20;
        const int adjusted = 72 + (differential + 9) / 10;
        for (int k = 0; k < 3; ++k)
            add_round(pack_date(2026, 3, 1 + k), adjusted, adjusted * 10 - differential, 113, 6500,
                      "PINE VALLEY");
    }

    // A screen row without its trailing blanks.
    std::string trimmed_row(int row) const
    {
        std::string text = row_text(row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string message() const { return trimmed_row(25); }
    bool was_shown(const std::string& message_text) const
    {
        for (const std::string& shown : keys.messages_shown)
            if (shown.compare(0, message_text.size(), message_text) == 0)
                return true;
        return false;
    }
};

// A tee with every field given: par 72, rating 71.1, slope 129, 6,820
// yards, nines of 36 / 35.6 / 128 and 36 / 35.5 / 130, pars that add up,
// and stroke indexes 1 .. 18.
tee_record full_tee(const char* course, const char* name, char gender);
// The keys of that tee typed into a blank form from its first field, with
// the gender as the form opens with it.
std::string full_tee_keys(const char* course, const char* name);
