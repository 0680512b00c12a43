// The golfer's lock: one lock file NAME.TVL beside the file the save writes
// into, shared by every name the golfer is reached by and left in place
// after the run; another user's lock file is locked for reading, and a
// folder that takes no lock file has the golfer file itself locked.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "records/golfer_lock.h"
#include "test_support.h"

namespace {

// What a lock taken in another process comes to, as one character: t taken,
// u in use by the process `holder` (the parent), n no lock file, f failed.
char lock_elsewhere(const std::function<golfer_lock()>& take, long holder, uid_t as_user = 0)
{
    int said[2];
    if (pipe(said) != 0)
        return '?';
    const pid_t child = fork();
    if (child == 0) {
        if (as_user != 0 && setuid(as_user) != 0)
            _exit(1);
        const golfer_lock lock = take();
        const char result = lock.result == lock_result::taken                             ? 't'
                            : lock.result == lock_result::in_use && lock.holder == holder ? 'u'
                            : lock.result == lock_result::no_lock_file                    ? 'n'
                                                                                          : 'f';
        _exit(::write(said[1], &result, 1) == 1 ? 0 : 1);
    }
    close(said[1]);
    char result = '?';
    if (read(said[0], &result, 1) != 1)
        result = '?';
    close(said[0]);
    waitpid(child, nullptr, 0);
    return result;
}

class golfer_lock_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = make_scratch_folder("lock");
        chmod(dir.c_str(), 0755);
        golf = dir + "/golf";
        mkdir(golf.c_str(), 0755);
        std::ofstream(golf + "/SMITH.TVG") << std::string(24, ' ');
        chmod((golf + "/SMITH.TVG").c_str(), 0644);
    }
    void TearDown() override
    {
        release_golfer_lock();
        chmod(golf.c_str(), 0755);
        remove_scratch_folder(dir);
    }
    std::string dir, golf;
};

TEST_F(golfer_lock_test, every_name_of_the_golfer_shares_one_lock_file_that_stays)
{
    ASSERT_EQ(symlink("golf/SMITH.TVG", (dir + "/SMITH.TVG").c_str()), 0);
    ASSERT_EQ(symlink("golf/SMITH.TVG", (dir + "/JONES.TVG").c_str()), 0);
    const std::string names[] = {golf + "/SMITH.TVG", dir + "/SMITH.TVG", dir + "/JONES.TVG"};
    for (const std::string& held_by : names) {
        ASSERT_EQ(lock_golfer(held_by).result, lock_result::taken) << held_by;
        for (const std::string& other : names)
            EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(other); }, getpid()), 'u')
                << held_by << " held, " << other << " asked";
        release_golfer_lock();
        EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(held_by); }, getpid()), 't');
    }
    struct stat info {};
    ASSERT_EQ(lstat((golf + "/SMITH.TVL").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_NE(access((dir + "/SMITH.TVL").c_str(), F_OK), 0);
    EXPECT_NE(access((dir + "/JONES.TVL").c_str(), F_OK), 0);
}

TEST_F(golfer_lock_test, a_lock_file_that_cannot_serve_is_refused_with_a_message)
{
    ASSERT_EQ(symlink("elsewhere", (golf + "/SMITH.TVL").c_str()), 0);
    const golfer_lock lock = lock_golfer(golf + "/SMITH.TVG");
    EXPECT_EQ(lock.result, lock_result::failed);
    EXPECT_EQ(lock.failure, "Can't open the lock file " + golf +
                                "/SMITH.TVL: Too many levels of symbolic links.");
}

// The cases of another user need a user whose rights the file system
// checks: a test run as root plays one by giving its rights away in a child.
constexpr uid_t other_user = 65534;

TEST_F(golfer_lock_test, another_users_lock_file_is_locked_for_reading)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    const std::string golfer = golf + "/SMITH.TVG";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);   // the lock file is root's
    EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(golfer); }, getpid(), other_user), 'u');
    release_golfer_lock();
    EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(golfer); }, getpid(), other_user), 't');
}

TEST_F(golfer_lock_test, a_folder_that_takes_no_lock_file_has_the_golfer_file_locked)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    const std::string golfer = golf + "/SMITH.TVG";
    ASSERT_EQ(chmod(golf.c_str(), 0555), 0);
    EXPECT_EQ(lock_elsewhere([&] { return lock_golfer(golfer); }, getpid(), other_user), 'n');
    ASSERT_EQ(lock_golfer_file_itself(golfer).result, lock_result::taken);
    EXPECT_EQ(lock_elsewhere([&] { return lock_golfer_file_itself(golfer); }, getpid(), other_user),
              'u');
    EXPECT_NE(access((golf + "/SMITH.TVL").c_str(), F_OK), 0);
}

}   // namespace
