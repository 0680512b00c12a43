// The round editor's tests run whole key scripts through the headless
// backend: the editor runs until F10 returns it or the script ends while it
// waits for a key, and the screen, the cursor and the rounds are looked at.
#pragma once

#include <string>

#include "editor/editor_internal.h"
#include "editor/round_editor.h"
#include "test_support.h"

class editor_test : public program_test {
protected:
    // True when the editor returned (after F10), false when the script ran
    // out while it waited for the next key.
    bool run_editor()
    {
        try {
            editor::round_editor(program.rounds_on_file_to_change());
            return true;
        } catch (const key_script_ended&) {
            return false;
        }
    }

    // The message line without its trailing blanks.
    std::string message() const
    {
        std::string text = row_text(25);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The course name shown on a list row, without trailing blanks.
    std::string course_on(int row) const
    {
        std::string text = row_text(row, 10, 32);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // Where the cursor was put for the last key read.
    int cursor_col() const { return screen.cursor_col; }
    int cursor_row() const { return screen.cursor_row; }

    const round_record& round_at(int index) const
    {
        return program.round_array[static_cast<size_t>(index)];
    }

    // Rounds in date order from 1 January 1990 on (25 a month), named
    // COURSE 0, COURSE 1, ...; each has a yardage, an adjusted score, a
    // rating and a slope.
    void add_rounds(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string name = "COURSE " + std::to_string(i);
            add_round(pack_date(1990 + i / 300, 1 + i / 25 % 12, 1 + i % 25), 85, 700, 120, 6400,
                      name.c_str());
        }
    }
};
