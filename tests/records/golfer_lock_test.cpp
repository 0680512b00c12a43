// The golfer's lock: one lock file NAME.TVL beside the file the save writes
// into, shared by every name the golfer is reached by and left in place
// after the run; any two runs exclude each other whoever made the lock file,
// a lock file that cannot serve is refused and named for what it is, and a
// folder that takes no lock file has the golfer file itself locked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/file_ops.h"
#include "records/golfer_lock.h"
#include "test_support.h"

namespace {

// What a lock comes to, in words: "taken", "no lock file", "none there", or
// the refusal as a start says it.
std::string said_of(const golfer_lock& lock, const std::string& golfer)
{
    if (lock.result == lock_result::taken)
        return "taken";
    if (lock.result == lock_result::no_lock_file)
        return "no lock file";
    if (lock.result == lock_result::none_there)
        return "none there";
    return lock_refusal(lock, golfer);
}

// What a lock taken in another process comes to (said_of), as this user or
// as the other one.
std::string lock_elsewhere(const std::function<golfer_lock()>& take, const std::string& golfer,
                           bool as_other_user = false)
{
    int said[2];
    if (pipe(said) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        const std::string text =
            as_other_user && !become_other_user() ? "not the other user" : said_of(take(), golfer);
        _exit(::write(said[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0
                                                                                              : 1);
    }
    close(said[1]);
    std::string text;
    char block[256];
    for (ssize_t n; (n = read(said[0], block, sizeof block)) > 0;)
        text.append(block, static_cast<size_t>(n));
    close(said[0]);
    waitpid(child, nullptr, 0);
    return text;
}

class golfer_lock_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = make_scratch_folder("lock");
        chmod(dir.c_str(), 0755);
        golf = dir + "/golf";
        mkdir(golf.c_str(), 0755);
        golfer = golf + "/SMITH.TVG";
        lock_file = golf + "/SMITH.TVL";
        std::ofstream(golfer) << std::string(24, ' ');
        chmod(golfer.c_str(), 0644);
    }
    void TearDown() override
    {
        set_file_ops(nullptr);
        release_golfer_lock();
        chmod(golf.c_str(), 0755);
        remove_scratch_folder(dir);
    }

    std::string asked_elsewhere(bool as_other_user = false)
    {
        return lock_elsewhere([&] { return lock_golfer(golfer); }, golfer, as_other_user);
    }
    std::string in_use_by(long process) const
    {
        return golfer + " is in use by another TARVIK (process " + std::to_string(process) + ").";
    }
    bool there(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }

    std::string dir, golf, golfer, lock_file;
};

TEST_F(golfer_lock_test, every_name_of_the_golfer_shares_one_lock_file_that_stays)
{
    ASSERT_EQ(symlink("golf/SMITH.TVG", (dir + "/SMITH.TVG").c_str()), 0);
    ASSERT_EQ(symlink("golf/SMITH.TVG", (dir + "/JONES.TVG").c_str()), 0);
    const std::string names[] = {golf + "/SMITH.TVG", dir + "/SMITH.TVG", dir + "/JONES.TVG"};
    for (const std::string& held_by : names) {
        ASSERT_EQ(lock_golfer(held_by).result, lock_result::taken) << held_by;
        for (const std::string& other : names)
            EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(other); }, other),
                      other + " is in use by another TARVIK (process " + std::to_string(getpid()) +
                          ").")
                << held_by << " held";
        release_golfer_lock();
        EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(held_by); }, held_by), "taken");
    }
    struct stat info {};
    ASSERT_EQ(lstat(lock_file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(there(dir + "/SMITH.TVL"));
    EXPECT_FALSE(there(dir + "/JONES.TVL"));
}

// Root's lock file, mode 0644, is one the other user may only read: every
// pair of runs still excludes each other, the other user's two included.
TEST_F(golfer_lock_test, any_two_runs_exclude_each_other_whoever_made_the_lock_file)
{
    if (!can_play_another_user())
        GTEST_SKIP() << "needs root to play another user";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);   // the lock file is root's
    release_golfer_lock();
    struct pair_case {
        const char* name;
        bool holder_other, asker_other;
    };
    const pair_case cases[] = {
        {"root holds, the other user asks", false, true},
        {"the other user holds, the other user asks", true, true},
        {"the other user holds, root asks", true, false},
    };
    for (const pair_case& c : cases) {
        SCOPED_TRACE(c.name);
        lock_held_elsewhere holder(golfer, c.holder_other);
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(asked_elsewhere(c.asker_other), in_use_by(holder.pid()));
        holder.end();
        EXPECT_EQ(asked_elsewhere(c.asker_other), "taken");
    }
}

// A holder whose process its lock cannot name (a flock alone) is named as
// "another TARVIK"; a record lock alone, as a TARVIK takes that locks by
// record locks only, keeps out a run that opens the lock file for reading.
TEST_F(golfer_lock_test, the_holder_is_named_by_its_process_where_that_can_be_told)
{
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    release_golfer_lock();
    const std::string path = lock_file;
    lock_held_elsewhere flock_only([&] {
        const int fd = open(path.c_str(), O_RDONLY);
        return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    });
    ASSERT_TRUE(flock_only.held());
    EXPECT_EQ(asked_elsewhere(), golfer + " is in use by another TARVIK.");
    flock_only.end();

    if (!can_play_another_user())
        GTEST_SKIP() << "needs root to play another user for a run that opens for reading";
    lock_held_elsewhere record_lock_only([&] {
        const int fd = open(path.c_str(), O_RDONLY);
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        return fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0;
    });
    ASSERT_TRUE(record_lock_only.held());
    EXPECT_EQ(asked_elsewhere(true), in_use_by(record_lock_only.pid()));
}

// A flock that fails for another reason than a holder (as some network file
// systems refuse it on a descriptor open for reading) refuses the run; a
// mode that cannot be set on the new lock file is warned of, and the run
// goes on under the lock.
TEST_F(golfer_lock_test, a_lock_call_that_fails_refuses_or_warns)
{
    const passwd* me = getpwuid(geteuid());
    ASSERT_NE(me, nullptr);
    file_call_fails no_flock("lock_exclusively", EBADF);
    set_file_ops(&no_flock);
    EXPECT_EQ(said_of(lock_golfer(golfer), golfer),
              lock_file + " cannot be locked here (Bad file descriptor); its owner is " +
                  me->pw_name + ".");
    EXPECT_FALSE(golfer_lock_held(golfer));
    set_file_ops(nullptr);
    EXPECT_EQ(asked_elsewhere(), "taken");

    std::remove(lock_file.c_str());
    file_call_fails no_mode("change_mode", EIO);
    set_file_ops(&no_mode);
    const golfer_lock lock = lock_golfer(golfer);
    EXPECT_EQ(lock.result, lock_result::taken);
    EXPECT_EQ(lock.warning, "warning: can't make " + lock_file +
                                " readable by other users (Input/output error); their TARVIK "
                                "may be refused on SMITH.");
    EXPECT_TRUE(golfer_lock_held(golfer));
    EXPECT_EQ(asked_elsewhere(), in_use_by(getpid()));
    release_golfer_lock();
    EXPECT_EQ(lock_golfer(golfer).warning, "");   // an existing lock file's mode is left alone
}

TEST_F(golfer_lock_test, a_lock_file_that_is_no_file_is_refused_and_named_for_what_it_is)
{
    struct kind_case {
        char kind;   // see make_other_than_a_file
        std::string link_target;
        const char* is;
    };
    const kind_case cases[] = {
        {'l', "nowhere", "a symbolic link"},
        {'l', golfer, "a symbolic link"},
        {'d', "", "a directory"},
        {'f', "", "a FIFO"},
        {'s', "", "a socket"},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " " + c.link_target);
        std::system(("rm -rf '" + lock_file + "'").c_str());
        ASSERT_TRUE(make_other_than_a_file(c.kind, lock_file, c.link_target));
        for (missing_lock_file missing : {missing_lock_file::made, missing_lock_file::left_missing})
            EXPECT_EQ(said_of(lock_golfer(golfer, missing), golfer),
                      lock_file + " is " + c.is + ", not a lock file.");
    }
}

// A lock file that stands but cannot be opened (mode 000, another user's)
// may be a running TARVIK's: the run is refused. Only where none stands and
// none can be made is the golfer file itself locked.
TEST_F(golfer_lock_test, a_lock_file_that_cannot_be_opened_refuses_the_run)
{
    if (!can_play_another_user())
        GTEST_SKIP() << "needs root to play another user";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    release_golfer_lock();
    ASSERT_EQ(chmod(lock_file.c_str(), 0), 0);
    const std::string refused = lock_file +
                                " is there but cannot be opened (Permission denied): another "
                                "TARVIK may be running on SMITH.";
    for (bool read_only_folder : {false, true}) {
        SCOPED_TRACE(read_only_folder ? "in a read-only folder" : "in a folder of root's");
        ASSERT_EQ(chmod(golf.c_str(), read_only_folder ? 0555 : 0755), 0);
        EXPECT_EQ(asked_elsewhere(true), refused);
    }
}

TEST_F(golfer_lock_test, a_folder_that_takes_no_lock_file_has_the_golfer_file_locked)
{
    if (!can_play_another_user())
        GTEST_SKIP() << "needs root to play another user";
    ASSERT_EQ(chmod(golf.c_str(), 0555), 0);
    EXPECT_EQ(asked_elsewhere(true), "no lock file");
    ASSERT_EQ(lock_golfer_file_itself(golfer).result, lock_result::taken);
    EXPECT_EQ(lock_elsewhere([&] { return lock_golfer_file_itself(golfer); }, golfer, true),
              in_use_by(getpid()));
    EXPECT_FALSE(there(lock_file));
}

// A dry run's lock makes no lock file: where none stands nothing is locked;
// one that stands is locked as for any run.
TEST_F(golfer_lock_test, a_lock_that_leaves_a_missing_lock_file_missing_makes_none)
{
    const auto dry_run_lock = [&] { return lock_golfer(golfer, missing_lock_file::left_missing); };
    EXPECT_EQ(said_of(dry_run_lock(), golfer), "none there");
    EXPECT_FALSE(golfer_lock_held(golfer));
    EXPECT_FALSE(there(lock_file));

    lock_held_elsewhere other(golfer);
    ASSERT_TRUE(other.held());
    EXPECT_EQ(said_of(dry_run_lock(), golfer), in_use_by(other.pid()));
    other.end();
    EXPECT_EQ(said_of(dry_run_lock(), golfer), "taken");
}

// File operations that take the new lock file's name away between its
// making and its lock (at the setting of its mode), the first time only:
// removed, or replaced by another run's that holds it.
class lock_file_taken_away : public file_operations {
public:
    lock_file_taken_away(std::string lock, std::string golfer, bool replace)
        : lock_path(std::move(lock)), golfer_path(std::move(golfer)), replaced(replace)
    {
    }
    bool change_mode(int fd, mode_t mode) override
    {
        if (!done) {
            done = true;
            std::remove(lock_path.c_str());
            if (replaced)
                holder = std::make_unique<lock_held_elsewhere>(golfer_path);
        }
        return file_operations::change_mode(fd, mode);
    }
    std::unique_ptr<lock_held_elsewhere> holder;

private:
    std::string lock_path, golfer_path;
    bool replaced;
    bool done = false;
};

// Once locked, the lock file must still be the one under NAME.TVL: a lock
// on a file removed in between would keep nobody out.
TEST_F(golfer_lock_test, a_lock_file_removed_while_it_was_locked_is_locked_again)
{
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by another run's" : "removed");
        std::remove(lock_file.c_str());
        lock_file_taken_away taking(lock_file, golfer, replaced);
        set_file_ops(&taking);
        const golfer_lock lock = lock_golfer(golfer);
        set_file_ops(nullptr);
        if (replaced) {
            ASSERT_TRUE(taking.holder && taking.holder->held());
            EXPECT_EQ(said_of(lock, golfer), in_use_by(taking.holder->pid()));
            continue;
        }
        EXPECT_EQ(said_of(lock, golfer), "taken");
        EXPECT_EQ(asked_elsewhere(), in_use_by(getpid()));
        release_golfer_lock();
    }
}

// A run that wrote nothing takes away the lock file it made, while it still
// holds it; one that stood before stays.
TEST_F(golfer_lock_test, the_lock_file_made_by_a_run_that_wrote_nothing_goes)
{
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    release_golfer_lock_leaving_no_file();
    EXPECT_FALSE(there(lock_file));
    EXPECT_FALSE(golfer_lock_held(golfer));

    std::ofstream(lock_file) << "";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    release_golfer_lock_leaving_no_file();
    EXPECT_TRUE(there(lock_file));
    EXPECT_EQ(asked_elsewhere(), "taken");
}

}   // namespace
