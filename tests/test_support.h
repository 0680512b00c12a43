// Shared support of the tests: a fresh program state on the headless backend
// for every case, rounds made from a few numbers, the text and colours of
// screen cells read back, and scratch folders for the files a case writes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "records/program_state.h"
#include "screen/screen.h"

// A run on 22 December 2026 at 10:30:00 for a man with no rounds, with the
// text screen blank and the headless backend in place.
class program_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a round to the round array.
    round_record& add_round(uint16_t date, int adjusted, int rating, int slope = 0,
                            int yardage = 6500, const char* course = "TEST COURSE",
                            char tournament = ' ', int raw = 0);

    // The characters of columns first..last of a row, as shown.
    std::string row_text(int row, int first = 1, int last = 80) const;
    uint8_t attr_at(int col, int row) const;

    headless_backend keys;   // the script of keys, the clock, the beeps
};

// The characters of a whole screen row, a test's quick look at a screen.
std::string screen_row(int row);

// The argv of a run of the program: "tarvik", then the arguments; it points
// into arguments, which must outlive it.
std::vector<char*> argv_of(std::vector<std::string>& arguments);

// A file's bytes (empty when it cannot be read), and a file written with them.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// Another process that holds the golfer's lock, as a running TARVIK does,
// from its making until end() or its end.
class lock_held_elsewhere {
public:
    explicit lock_held_elsewhere(const std::string& golfer_path);
    ~lock_held_elsewhere() { end(); }
    lock_held_elsewhere(const lock_held_elsewhere&) = delete;
    lock_held_elsewhere& operator=(const lock_held_elsewhere&) = delete;

    bool held() const { return holds; }   // the other process took the lock
    long pid() const { return holder; }
    void end();

private:
    long holder = -1;
    bool holds = false;
};

// A folder of its own for one case, /tmp/tarvik-NAME.XXXXXX, and its removal
// with all it holds at the end of the case.
std::string make_scratch_folder(const std::string& name);
void remove_scratch_folder(const std::string& folder);
