// Every way out of a run keeps what passed its checks and loses nothing on
// disk: a run that changed nothing writes nothing, a hang-up saves as F10
// does, a failed save keeps the program on the main menu, a second TARVIK on
// the same golfer is refused for the whole run, and what is not a regular
// file is never opened. (What a save cut short leaves: recovery_test.cpp.)
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_ops.h"
#include "platform/signals.h"
#include "program/run_fixture.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/golfer_save.h"
#include "screen/screen.h"

namespace {

const std::string new_golfer = std::string(24, ' ');
const std::string jo_smith = "JO SMITH               M";

// The 33 bytes of the round that type_round keys: 21 March 1991 at Pine
// Valley, 6500 yards, 90 and 88, rating 71.5, slope 125.
std::string pine_valley_round()
{
    return std::string("\x75\x0c", 2) + "PINE VALLEY            " +
           std::string("\x64\x19\x5a\x58\xcb\x02\x7d ", 8);
}

// A round as an older file may hold it: no date, but a course and scores.
std::string undated_round()
{
    return std::string("\0\0", 2) + "OLD COURSE             " +
           std::string("\x64\x19\x5a\x58\xcb\x02\x7d ", 8);
}

// The same round a day later, on 22 March 1991.
std::string a_day_later_round()
{
    return std::string("\x76\x0c", 2) + pine_valley_round().substr(2);
}

void type_round(headless_backend& keys)
{
    keys.type_text("032191pine valley");
    keys.push_key(key::tab);
    keys.type_text("6500 90 88715125");
}

using safe_end_test = run_test;

TEST_F(safe_end_test, a_run_that_changed_nothing_writes_nothing)
{
    write(jo_smith);
    chmod(path.c_str(), 0640);
    struct stat before {};
    stat(path.c_str(), &before);
    keys.push_keys({key::f1, key::f10, key::f10});
    EXPECT_EQ(run({dir + "/smith"}), 0);

    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(read_file(path), jo_smith);
    EXPECT_NE(access((dir + "/SMITH.TVQ").c_str(), F_OK), 0);
}

// A hang-up ends the run as F10 would: the row under edit is kept when it
// passes its checks, in its date's place when it is a new round typed below
// a later one, a new blank row is dropped, and the exit code is 1.
TEST_F(safe_end_test, a_hang_up_keeps_the_rounds_that_passed_their_checks)
{
    struct hang_up_case {
        const char* name;
        void (*keys_before)(headless_backend&);
        std::string file_after;
        std::string file_before = jo_smith;
    };
    const hang_up_case cases[] = {
        {"during the edit of a round",
         [](headless_backend& k) {
             k.push_key(key::f1);
             type_round(k);
         },
         jo_smith + pine_valley_round()},
        {"after a new blank row",
         [](headless_backend& k) {
             k.push_key(key::f1);
             type_round(k);
             k.push_keys({key::enter, key::alt_f1});
         },
         jo_smith + pine_valley_round()},
        {"with a new round typed below a later one",
         [](headless_backend& k) {
             k.push_keys({key::f1, key::alt_f1});
             type_round(k);
         },
         jo_smith + pine_valley_round() + a_day_later_round(), jo_smith + a_day_later_round()},
        {"with a row that fails its checks",
         [](headless_backend& k) {
             k.push_key(key::f1);
             k.type_text("0321");
         },
         jo_smith},
        {"with a round on file that has no date",
         [](headless_backend& k) {
             k.push_key(key::f1);
             k.type_text("0321");
         },
         jo_smith + undated_round(), jo_smith + undated_round()},
        {"with a name typed on the main menu", [](headless_backend& k) { k.type_text("JOE"); },
         "JOESMITH               M"},
    };
    for (const hang_up_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove((dir + "/SMITH.TVQ").c_str());
        write(c.file_before);
        forget_ending_signal();
        c.keys_before(keys);
        keys.push_signal(SIGHUP);
        EXPECT_EQ(run({dir + "/smith"}), 1);
        EXPECT_EQ(read_file(path), c.file_after);
        EXPECT_EQ(access((dir + "/SMITH.TVQ").c_str(), F_OK) == 0, c.file_after != c.file_before);
    }
}

// File operations whose first writes of a new file fail as on a full disk.
class full_disk_ops : public file_operations {
public:
    explicit full_disk_ops(int failing_writes) : left(failing_writes) {}
    bool write_new_file(const std::string& file, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        if (left-- > 0) {
            note_system_error(ENOSPC);
            return false;
        }
        return file_operations::write_new_file(file, bytes, mode);
    }

private:
    int left;
};

TEST_F(safe_end_test, a_failed_save_stays_on_the_main_menu_and_f10_tries_again)
{
    write(new_golfer);
    full_disk_ops full(1);
    set_file_ops(&full);
    keys.type_text("jo");
    keys.push_keys({key::tab, 'm', key::f10, key::f10});
    EXPECT_EQ(run({dir + "/smith"}), 0);
    set_file_ops(nullptr);
    EXPECT_EQ(read_file(path), "JO                     M");
    bool said = false;
    for (const std::string& m : keys.messages_shown)
        said = said || m.rfind("Save failed (" + path + ".tmp: No space", 0) == 0;
    EXPECT_TRUE(said);
}

TEST_F(safe_end_test, when_the_save_fails_again_the_user_may_leave_without_saving)
{
    write(new_golfer);
    full_disk_ops full(100);
    set_file_ops(&full);
    keys.type_text("jo");
    keys.push_keys({key::tab, 'm', key::f10, key::f10, 'n', key::f10, 'y'});
    EXPECT_EQ(run({dir + "/smith"}), 1);
    set_file_ops(nullptr);
    EXPECT_EQ(read_file(path), new_golfer);
    int questions = 0;
    for (const std::string& m : keys.messages_shown)
        questions += m == "Leave without saving? (Y/N)";
    EXPECT_EQ(questions, 2);
}

TEST_F(safe_end_test, a_second_tarvik_on_the_same_file_is_refused)
{
    write(jo_smith);
    lock_held_elsewhere other(path);
    ASSERT_TRUE(other.held());
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 1);
    const long other_process = other.pid();
    other.end();
    EXPECT_EQ(keys.plain_output, path + " is in use by another TARVIK (process " +
                                     std::to_string(other_process) + ").\n");

    keys.plain_output.clear();   // with the other one gone, the start goes on
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);

    // The lock taken at the start is still held once the start is done.
    std::string argument = dir + "/smith";
    char* argv[] = {const_cast<char*>("tarvik"), argument.data()};
    start_up(2, argv);
    const pid_t probe = fork();
    ASSERT_GE(probe, 0);
    if (probe == 0) {
        const golfer_lock second = lock_golfer(path);
        _exit(second.result == lock_result::in_use && second.holder == getppid() ? 0 : 1);
    }
    int status = -1;
    waitpid(probe, &status, 0);
    release_golfer_lock();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// File operations under which the rename onto the golfer name fails: the
// last step of a save.
class last_rename_fails : public file_operations {
public:
    explicit last_rename_fails(std::string golfer) : golfer_path(std::move(golfer)) {}
    bool rename_file(const std::string& from, const std::string& to) override
    {
        if (to != golfer_path)
            return file_operations::rename_file(from, to);
        note_system_error(EIO);
        return false;
    }

private:
    std::string golfer_path;
};

// The lock is the golfer's, not the file's that stands under the name: a
// second TARVIK stays refused after a save whose last rename failed and after
// another program put a new file under the golfer name, and is refused before
// anything at its start touches the golfer's files.
TEST_F(safe_end_test, a_second_tarvik_stays_refused_whatever_becomes_of_the_file)
{
    struct during_case {
        const char* name;
        void (*during)(const std::string& golfer);
    };
    const during_case cases[] = {
        {"a save whose last rename failed",
         [](const std::string& golfer) {
             last_rename_fails failing(golfer);
             set_file_ops(&failing);
             program.golfer_name[0] = 'X';
             program.golfer_modified = true;
             EXPECT_NE(save_golfer_file_of_run().failure, "");
             set_file_ops(nullptr);
         }},
        {"the file replaced by another program",
         [](const std::string& golfer) {
             std::ofstream(golfer + ".other", std::ios::binary) << jo_smith;
             EXPECT_EQ(std::rename((golfer + ".other").c_str(), golfer.c_str()), 0);
         }},
    };
    for (const during_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        write(jo_smith);
        std::vector<std::string> arguments{dir + "/smith"};
        std::vector<char*> argv = argv_of(arguments);
        start_up(static_cast<int>(argv.size()), argv.data());
        c.during(path);
        const std::string left = read_file(path + ".new");
        const other_run second = run_in_other_process({dir + "/smith"}, [&] {
            keys.push_plain_key('y');
            keys.push_key(key::f10);
        });
        release_golfer_lock();
        EXPECT_EQ(second.code, 1);
        EXPECT_EQ(second.plain_output, path + " is in use by another TARVIK (process " +
                                           std::to_string(getpid()) + ").\n");
        EXPECT_EQ(read_file(path), jo_smith);
        EXPECT_EQ(read_file(path + ".new"), left);
    }
}

// A directory, a FIFO, a socket or a link to nothing under the golfer
// file's or a text file's name gets its own message at once; nothing blocks
// on the FIFO, and nothing is offered to be created.
TEST_F(safe_end_test, what_is_not_a_regular_file_is_refused_at_the_start)
{
    const std::string nowhere = dir + "/gone/SMITH.TVG";
    struct refused_case {
        const char* name;
        std::string made, said;
        char kind;   // d: directory, f: FIFO, s: socket, l: a link to nothing
    };
    const refused_case cases[] = {
        {"golfer file a directory", path, path + " is a directory, not a golfer file.\n", 'd'},
        {"golfer file a FIFO", path, path + " is a FIFO, not a golfer file.\n", 'f'},
        {"golfer file a socket", path, path + " is a socket, not a golfer file.\n", 's'},
        {"golfer file a link to nothing", path,
         path + " is a link to " + nowhere + ", which does not exist.\n", 'l'},
        {"rules file a FIFO", dir + "/TARVIK.RUL",
         dir + "/TARVIK.RUL is a FIFO, not a text file.\n", 'f'},
        {"help file a directory", dir + "/TARVIK.HLP",
         dir + "/TARVIK.HLP is a directory, not a text file.\n", 'd'},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -rf '" + dir + "'/*").c_str());
        if (c.made != path)
            write(jo_smith);
        for (const char* name : {"TARVIK.RUL", "TARVIK.HLP", "TARVIK.ABO"})
            std::ofstream(dir + "/" + name) << "text\n";
        std::remove(c.made.c_str());
        ASSERT_TRUE(make_other_than_a_file(c.kind, c.made, nowhere));
        set_text_file_folders({dir});
        keys.plain_output.clear();
        keys.question_output.clear();
        keys.push_plain_key('y');
        EXPECT_EQ(run({dir + "/smith"}), 1);
        EXPECT_EQ(keys.plain_output, c.said);
        EXPECT_EQ(keys.question_output, "");
    }
}

TEST_F(safe_end_test, a_system_clock_outside_1985_to_2084_is_refused)
{
    write(jo_smith);
    keys.set_clock(1970, 1, 1, 0, 0, 0);
    EXPECT_EQ(run({dir + "/smith"}), 1);
    EXPECT_EQ(keys.plain_output,
              "The system date 01/01/1970 is outside 1985 to 2084. Set the clock and start TARVIK "
              "again.\n");
    keys.plain_output.clear();
    keys.set_clock(2085, 1, 1, 0, 0, 0);
    EXPECT_EQ(run({dir + "/smith"}), 1);
    keys.plain_output.clear();
    keys.set_clock(2084, 12, 31, 0, 0, 0);
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
}

}   // namespace

namespace {

// A hang-up saves as F10 does; where the folder could not be synced after
// the save, standard error says so.
TEST_F(safe_end_test, an_abrupt_end_says_when_the_folder_was_not_synced)
{
    const std::string not_synced = path + " is saved, but the folder was not synced (Input/output "
                                          "error): a power cut now could lose it.\n";
    file_call_fails failing("sync_directory_of", EIO);

    write(jo_smith);
    forget_ending_signal();
    set_file_ops(&failing);
    keys.type_text("JOE");
    keys.push_signal(SIGHUP);
    EXPECT_EQ(run({dir + "/smith"}), 1);
    set_file_ops(nullptr);
    EXPECT_EQ(read_file(path), "JOESMITH               M");
    EXPECT_EQ(keys.plain_output, not_synced);
}

}   // namespace
