// The safe save of a file's bytes, which every data file of the golfer goes
// through: its names for any file, the previous file under the file's name
// or the backup name at every step of it whatever step fails, a file given
// as a link saved into its target, and nothing written without the golfer's
// lock.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/file_ops.h"
#include "records/golfer_lock.h"
#include "records/safe_save.h"
#include "test_support.h"

namespace {

class safe_save_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = make_scratch_folder("save");
        golfer = dir + "/SMITH.TVG";
    }
    void TearDown() override
    {
        set_file_ops(nullptr);
        release_golfer_lock();
        remove_scratch_folder(dir);
    }

    std::string dir, golfer;
};

TEST_F(safe_save_test, the_names_follow_for_any_file)
{
    struct names_case {
        const char* path;        // in the scratch folder
        const char* link_to;     // the file it links to, or null
        const char* extension;   // the backup's
        const char *target, *backup;
    };
    const names_case cases[] = {
        {"SMITH.TVG", nullptr, "TVQ", "SMITH.TVG", "SMITH.TVQ"},
        {"SMITH.TVC", nullptr, "TVD", "SMITH.TVC", "SMITH.TVD"},
        {"SMITH.TVG", "smith.tvg", "TVQ", "smith.tvg", "smith.tvq"},
        {"SMITH.TVG", "smith-golf", "TVQ", "smith-golf", "smith-golf.TVQ"},
    };
    for (const names_case& c : cases) {
        SCOPED_TRACE(c.path + std::string(c.link_to != nullptr ? " as a link" : ""));
        std::system(("rm -f '" + dir + "'/*").c_str());
        const std::string path = dir + "/" + c.path;
        if (c.link_to != nullptr) {
            write_file(dir + "/" + c.link_to, "bytes");
            ASSERT_EQ(symlink(c.link_to, path.c_str()), 0);
        }
        const save_names names = save_names_for(path, c.extension);
        // A link's target by its full name, the scratch folder's links resolved.
        char real[PATH_MAX];
        ASSERT_NE(realpath(dir.c_str(), real), nullptr);
        const std::string folder = c.link_to != nullptr ? std::string(real) : dir;
        const std::string target = folder + "/" + c.target, backup = folder + "/" + c.backup;
        EXPECT_EQ(names.failure, "");
        EXPECT_EQ(names.path, path);
        EXPECT_EQ(names.target, target);
        EXPECT_EQ(names.backup, backup);
        EXPECT_EQ(names.unfinished, target + ".tmp");
        EXPECT_EQ(names.fresh, target + ".new");
        EXPECT_EQ(names.backup_fresh, backup + ".new");
    }
}

// File operations that fail at one chosen step of the save, and check after
// every step that the file's name holds the old bytes or the new ones, that
// a backup is there, and that a file under the new file's name is the whole
// new file.
class failing_file_ops : public file_operations {
public:
    failing_file_ops(int failing_step, const save_names& names, std::string before,
                     std::string bytes)
        : fail_at(failing_step), file(names), previous(std::move(before)),
          new_bytes(std::move(bytes))
    {
    }
    bool write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        if (step()) {
            // A write that fails half way leaves half a file behind.
            EXPECT_TRUE(file_operations::write_new_file(
                path, {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}, mode));
            return checked(false);
        }
        return checked(file_operations::write_new_file(path, bytes, mode));
    }
    bool link_file(const std::string& from, const std::string& to) override
    {
        return !step() && checked(file_operations::link_file(from, to));
    }
    bool rename_file(const std::string& from, const std::string& to) override
    {
        return !step() && checked(file_operations::rename_file(from, to));
    }
    bool remove_file(const std::string& path) override
    {
        return !step() && checked(file_operations::remove_file(path));
    }

    int steps = 0;
    bool file_always_complete = true, backup_always_there = true, new_file_always_whole = true;

private:
    bool step()
    {
        if (++steps != fail_at)
            return false;
        note_system_error(EIO);
        return true;
    }
    bool checked(bool done)
    {
        const std::string now = read_file(file.target);
        if (now != previous && now != new_bytes)
            file_always_complete = false;
        if (access(file.backup.c_str(), F_OK) != 0)
            backup_always_there = false;
        struct stat info {};
        if (lstat(file.fresh.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            read_file(file.fresh) != new_bytes)
            new_file_always_whole = false;
        return done;
    }
    int fail_at;
    save_names file;
    std::string previous, new_bytes;
};

// Every step of the save failing in turn, for the golfer file and for a
// second data file of the golfer beside it, with links planted where the
// new file is written and where it is named when whole, and a file of mode
// 600.
TEST_F(safe_save_test, every_failing_step_of_the_save_loses_nothing)
{
    struct file_case {
        const char* name;
        const char* backup_extension;
        std::string previous, older_backup, bytes;
    };
    const file_case files[] = {
        {"SMITH.TVG", "TVQ", "OLD GOLFER             M" + std::string(33, 'r'),
         "OLDER BACKUP           M", "NEW GOLFER             M" + std::string(66, 'n')},
        {"SMITH.TVC", "TVD", "the file before\n", "the backup before\n",
         "the new bytes of a second file of the golfer\n"},
    };
    const std::string victim = dir + "/victim";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    for (const file_case& f : files) {
        const save_names names = save_names_for(dir + "/" + f.name, f.backup_extension);
        bool completed = false;
        for (int failing_step = 1; !completed; ++failing_step) {
            SCOPED_TRACE(f.name + std::string(", failing step ") + std::to_string(failing_step));
            // Fresh files: a save leaves the backup as a second link of the old file.
            std::remove(names.target.c_str());
            std::remove(names.backup.c_str());
            write_file(names.target, f.previous);
            chmod(names.target.c_str(), 0600);
            write_file(names.backup, f.older_backup);
            write_file(victim, "not to be written");
            for (const std::string& planted : {names.fresh, names.unfinished}) {
                std::remove(planted.c_str());
                ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
            }

            failing_file_ops failing(failing_step, names, f.previous, f.bytes);
            set_file_ops(&failing);
            const std::string message = save_file_bytes(names, f.bytes).failure;
            set_file_ops(nullptr);
            completed = failing.steps < failing_step;

            EXPECT_TRUE(failing.file_always_complete);
            EXPECT_TRUE(failing.backup_always_there);
            EXPECT_TRUE(failing.new_file_always_whole);
            struct stat info {};
            EXPECT_FALSE(lstat(names.unfinished.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                << "an unfinished file is left";
            EXPECT_EQ(read_file(victim), "not to be written");
            const std::string backup = read_file(names.backup);
            EXPECT_TRUE(backup == f.older_backup || backup == f.previous);
            ASSERT_EQ(stat(names.target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u);
            if (completed) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(read_file(names.target), f.bytes);
                EXPECT_EQ(backup, f.previous);
                EXPECT_NE(access(names.fresh.c_str(), F_OK), 0);
                EXPECT_NE(access(names.backup_fresh.c_str(), F_OK), 0);
                continue;
            }
            EXPECT_NE(message, "");
            EXPECT_EQ(read_file(names.target), f.previous) << message;
            // Once the new file is whole, it is kept and the message says where.
            if (read_file(names.fresh) == f.bytes) {
                EXPECT_NE(message.find(names.fresh), std::string::npos) << message;
            } else {
                EXPECT_NE(message.find(" unchanged"), std::string::npos) << message;
            }
        }
    }
}

TEST_F(safe_save_test, a_file_given_as_a_link_is_saved_into_its_target)
{
    const std::string target_dir = dir + "/elsewhere";
    ASSERT_EQ(mkdir(target_dir.c_str(), 0700), 0);
    const std::string target = target_dir + "/SMITH.TVG";
    write_file(target, std::string(24, ' '));
    ASSERT_EQ(symlink(target.c_str(), golfer.c_str()), 0);
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    const std::string bytes = "JO SMITH               M";
    EXPECT_EQ(save_file_bytes(save_names_for(golfer, "TVQ"), bytes).failure, "");
    struct stat info {};
    ASSERT_EQ(lstat(golfer.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(read_file(target), bytes);
    EXPECT_EQ(read_file(target_dir + "/SMITH.TVQ"), std::string(24, ' '));
}

// A link whose target lies so deep that its full path is longer than
// PATH_MAX: the save cannot name the file it would write into, so it is
// refused, and the link is never replaced by a file of its own.
TEST_F(safe_save_test, a_link_to_a_file_that_cannot_be_named_is_never_replaced)
{
    const std::string level = "/" + std::string(200, 'd');
    std::string half;   // twelve levels: the path of each one fits PATH_MAX
    for (int i = 0; i < 12; ++i) {
        half += level;
        ASSERT_EQ(mkdir((dir + half).c_str(), 0700), 0);
    }
    ASSERT_EQ(symlink((dir + half).c_str(), (dir + "/half").c_str()), 0);
    std::string rest;   // twelve more, reached through the link
    for (int i = 0; i < 12; ++i) {
        rest += level;
        ASSERT_EQ(mkdir((dir + "/half" + rest).c_str(), 0700), 0);
    }
    const std::string target = dir + "/half" + rest + "/SMITH.TVG";
    write_file(target, std::string(24, ' '));
    ASSERT_EQ(symlink(("half" + rest + "/SMITH.TVG").c_str(), golfer.c_str()), 0);
    ASSERT_EQ(read_file(golfer), std::string(24, ' '));

    const std::string message =
        save_file_bytes(save_names_for(golfer, "TVQ"), "JO SMITH               M").failure;
    EXPECT_NE(message.find("Save failed: can't find the file " + golfer + " links to ("),
              std::string::npos)
        << message;
    struct stat info {};
    ASSERT_EQ(lstat(golfer.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(read_file(target), std::string(24, ' '));
    EXPECT_NE(access((dir + "/SMITH.TVQ").c_str(), F_OK), 0);
}

// Nothing writes the golfer's files without the golfer's lock: not a save
// after the lock was given back, nor one under another golfer's lock, for
// the golfer file and a second file of the golfer alike.
TEST_F(safe_save_test, a_save_without_the_golfers_lock_writes_nothing)
{
    const std::string second = dir + "/SMITH.TVC";
    for (const std::string& file : {golfer, second}) {
        write_file(file, std::string(24, ' '));
        const save_names names = save_names_for(file, file == golfer ? "TVQ" : "TVD");
        for (const char* held : {"", "/jones"}) {
            SCOPED_TRACE(file + (*held == '\0' ? ", no lock" : ", another golfer's lock"));
            if (*held != '\0') {
                ASSERT_EQ(lock_golfer(dir + held + ".TVG").result, lock_result::taken);
            }
            EXPECT_EQ(save_file_bytes(names, "new bytes").failure,
                      "Save failed (" + file + " is not locked by this run); " + file +
                          " unchanged");
            EXPECT_EQ(read_file(file), std::string(24, ' '));
            EXPECT_NE(access(names.backup.c_str(), F_OK), 0);
            release_golfer_lock();
        }
        ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
        EXPECT_TRUE(save_file_bytes(names, "new bytes").written);
        EXPECT_EQ(read_file(file), "new bytes");
        release_golfer_lock();
    }
}

TEST_F(safe_save_test, a_save_into_a_folder_gone_does_not_claim_the_file_unchanged)
{
    write_file(golfer, std::string(24, ' '));
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    remove_scratch_folder(dir);
    const std::string message = save_file_bytes(save_names_for(golfer, "TVQ"), "bytes").failure;
    EXPECT_NE(message.find(golfer + " is gone"), std::string::npos) << message;
    EXPECT_EQ(message.find("unchanged"), std::string::npos);
}

// The first save of a data file that a failure cut off says that the file
// was not made, not that it is gone.
TEST_F(safe_save_test, a_first_save_that_failed_says_the_file_was_not_made)
{
    const std::string tees = dir + "/SMITH.TVC";
    ASSERT_EQ(lock_golfer(golfer).result, lock_result::taken);
    ASSERT_EQ(mkdir((tees + ".tmp").c_str(), 0700), 0);   // no new file can be made there
    const std::string message = save_file_bytes(save_names_for(tees, "TVD"), "bytes").failure;
    EXPECT_EQ(message.rfind("Save failed (" + tees + ".tmp: "), 0u) << message;
    EXPECT_NE(message.find("); " + tees + " was not made"), std::string::npos) << message;
    EXPECT_NE(access(tees.c_str(), F_OK), 0);
}

}   // namespace
