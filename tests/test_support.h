// Shared support of the tests: a fresh program state on the headless backend
// for every case, rounds made from a few numbers, the text and colours of
// screen cells read back, and scratch folders for the files a case writes.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/headless.h"
#include "records/program_state.h"
#include "records/tee_record.h"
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

    // Keys: characters one by one, or a key code n times.
    void type(const std::string& text) { keys.type_text(text); }
    void press(int16_t code, int times = 1)
    {
        for (int n = 0; n < times; ++n)
            keys.push_key(code);
    }

    // The characters of columns first..last of a row, as shown.
    std::string row_text(int row, int first = 1, int last = 80) const;
    uint8_t attr_at(int col, int row) const;

    headless_backend keys;   // the script of keys, the clock, the beeps
};

// A tee of par 72, rating 71.1 and slope 129 with nothing else given; the
// course is written into the blank-padded field as it stands.
tee_record tee_of(const char* course, const char* name, char gender);
// PINE VALLEY BLUE M of that rating with 18 holes of par 72: the front
// nine's stroke indexes odd, the back's even, a par 4 of stroke index 2 at
// hole 10; and 6,820 yards.
tee_record tee_with_holes();

// The characters of a whole screen row, a test's quick look at a screen.
std::string screen_row(int row);

// The argv of a run of the program: "tarvik", then the arguments; it points
// into arguments, which must outlive it.
std::vector<char*> argv_of(std::vector<std::string>& arguments);

// A file's bytes (empty when it cannot be read), and a file written with them.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// Another user, whose rights the file system checks: nobody. A test run as
// root plays one by giving its rights away in a child process; elsewhere
// the cases of two users are skipped.
constexpr uid_t other_user = 65534;
bool can_play_another_user();
// In a child: the other user's ids and no groups; false when refused.
bool become_other_user();

// Another process that holds the golfer's lock, as a running TARVIK does
// (of the other user, when asked), from its making until end() or its end;
// or that holds whatever lock `take` takes, true when taken.
class lock_held_elsewhere {
public:
    explicit lock_held_elsewhere(const std::string& golfer_path, bool as_other_user = false);
    explicit lock_held_elsewhere(const std::function<bool()>& take);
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

// File operations under which every call of one kind fails with the error
// given, for the calls whose failure is said but ends nothing: the mode of
// a new lock file ("change_mode"), the lock ("lock_exclusively"), the sync
// of the folder after a save ("sync_directory_of").
class file_call_fails : public file_operations {
public:
    file_call_fails(std::string failing, int failure) : call(std::move(failing)), error(failure) {}
    bool change_mode(int fd, mode_t mode) override
    {
        return !fails("change_mode") && file_operations::change_mode(fd, mode);
    }
    bool lock_exclusively(int fd) override
    {
        return !fails("lock_exclusively") && file_operations::lock_exclusively(fd);
    }
    bool sync_directory_of(const std::string& path) override
    {
        return !fails("sync_directory_of") && file_operations::sync_directory_of(path);
    }

private:
    bool fails(const char* name) const;
    std::string call;
    int error;
};

// Something other than a file under a name, made as the case asks: a
// directory (d), a FIFO (f), a socket (s), or a link (l) to link_target.
bool make_other_than_a_file(char kind, const std::string& where, const std::string& link_target);

// The names in a folder but . and .., sorted.
std::vector<std::string> names_in_folder(const std::string& folder);

// A folder of its own for one case, /tmp/tarvik-NAME.XXXXXX, and its removal
// with all it holds at the end of the case.
std::string make_scratch_folder(const std::string& name);
void remove_scratch_folder(const std::string& folder);
