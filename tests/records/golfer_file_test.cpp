// The golfer file: names, the length check, loading, and the save that keeps
// the previous file under the golfer name or the backup name at every step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/golfer_save.h"
#include "test_support.h"

namespace {

// A scratch folder of its own for every case.
class golfer_file_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("golfer");
        ASSERT_TRUE(build_file_names(dir + "/smith").empty());
    }
    void TearDown() override
    {
        set_file_ops(nullptr);
        release_golfer_lock();
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    // Opens, checks and loads the golfer file as start-up does; the failure
    // text, empty when it loaded. The library says nothing to the user.
    std::string open_and_load()
    {
        const opened_golfer_file opened = open_golfer_file(program.golfer_path);
        if (opened.file == nullptr)
            return opened.failure;
        const golfer_file_check check = check_golfer_file(opened.file.get(), program.golfer_path);
        if (!check.failure.empty())
            return check.failure;
        program.round_count = static_cast<int16_t>(check.rounds);
        const std::string failure = load_golfer_file(opened.file.get(), program.golfer_path);
        EXPECT_EQ(keys.plain_output + keys.question_output, "");
        return failure;
    }

    std::string dir;
};

TEST_F(golfer_file_test, file_names_follow_the_name_rules)
{
    struct name_case {
        const char* argument;
        const char *golfer, *backup, *report;
    };
    const name_case cases[] = {
        {"smith", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"smith.tvg", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"SMITH.TvG", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"golf/Data/jo_b-2", "golf/Data/JO_B-2.TVG", "golf/Data/JO_B-2.TVQ",
         "golf/Data/JO_B-2.TVX"},
    };
    for (const name_case& c : cases) {
        EXPECT_EQ(build_file_names(c.argument), "") << c.argument;
        EXPECT_EQ(program.golfer_path, c.golfer);
        EXPECT_EQ(program.backup_path, c.backup);
        EXPECT_EQ(program.report_path, c.report);
    }
    EXPECT_EQ(golfer_file_display_name(), "JO_B-2.TVG");
}

TEST_F(golfer_file_test, names_the_rules_refuse_get_a_message)
{
    for (const char* argument : {"", ".tvg", "toolongname", "sm th", "a.b", "dir/", "x*y"}) {
        const std::string message = build_file_names(argument);
        EXPECT_NE(message.find("is not a golfer name (1 to 8 letters, digits, _ or -)"),
                  std::string::npos)
            << argument;
    }
    EXPECT_EQ(program.golfer_path, dir + "/SMITH.TVG");   // a refused name changes nothing
}

TEST_F(golfer_file_test, file_lengths_are_checked)
{
    struct length_case {
        size_t length;
        const char* failure;   // empty: loaded
        int rounds;
    };
    const length_case cases[] = {
        {0, " is a zero length file.", 0},
        {10, " is not a TARVIK data file or is corrupted.", 0},
        {24, "", 0},
        {56, " is not a TARVIK data file or is corrupted.", 0},
        {57, "", 1},
        {58, " is not a TARVIK data file or is corrupted.", 0},
    };
    for (const length_case& c : cases) {
        program.round_count = 0;
        write_file(program.golfer_path, std::string(c.length, ' '));
        const std::string failure = open_and_load();
        EXPECT_EQ(failure, *c.failure == '\0' ? "" : program.golfer_path + c.failure) << c.length;
        EXPECT_EQ(program.round_count, c.rounds);
        EXPECT_EQ(read_file(program.golfer_path).size(), c.length) << "the file was written to";
    }
}

TEST_F(golfer_file_test, too_many_rounds_are_refused)
{
    program.max_rounds = 2;
    write_file(program.golfer_path, std::string(24 + 3 * 33, ' '));
    EXPECT_EQ(open_and_load(), program.golfer_path + " holds 3 rounds; TARVIK keeps at most 2.");
}

// A missing file is told apart from one that cannot be opened, and a new
// golfer is created only where nothing stands.
TEST_F(golfer_file_test, a_missing_file_is_told_apart_and_created_only_where_nothing_stands)
{
    const opened_golfer_file missing = open_golfer_file(program.golfer_path);
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.file, nullptr);

    EXPECT_EQ(create_golfer_file(program.golfer_path), "");
    EXPECT_EQ(open_and_load(), "");
    EXPECT_EQ(read_file(program.golfer_path), std::string(24, ' '));

    write_file(program.golfer_path, "JO SMITH               M");
    EXPECT_EQ(create_golfer_file(program.golfer_path),
              "Can't create new golfer " + program.golfer_path + ": File exists.");
    EXPECT_EQ(read_file(program.golfer_path), "JO SMITH               M");

    const std::string nowhere = dir + "/no/such/dir/SMITH.TVG";
    EXPECT_EQ(create_golfer_file(nowhere),
              "Can't create new golfer " + nowhere + ": No such file or directory.");
    EXPECT_EQ(keys.plain_output + keys.question_output, "");
}

TEST_F(golfer_file_test, loads_header_and_rounds_byte_for_byte)
{
    std::string bytes = "JOHN SMITH             M";
    const uint8_t record[33] = {0x75, 0x0c, 'P', 'I',  'N',  'E', ' ', ' ',  ' ',  ' ', ' ',
                                ' ',  ' ',  ' ', ' ',  ' ',  ' ', ' ', ' ',  ' ',  ' ', ' ',
                                ' ',  ' ',  ' ', 0x64, 0x19, 92,  88,  0xc8, 0x02, 125, 'T'};
    bytes.append(reinterpret_cast<const char*>(record), 33);
    write_file(program.golfer_path, bytes);
    ASSERT_EQ(open_and_load(), "");
    EXPECT_STREQ(program.golfer_name, "JOHN SMITH             ");
    EXPECT_EQ(program.golfer_sex, 'M');
    const round_record& round = program.round_array[0];
    EXPECT_EQ(round.date, 3189);   // 21 March 1991
    EXPECT_EQ(round.yardage, 6500);
    EXPECT_EQ(round.raw_score, 92);
    EXPECT_EQ(round.adjusted_score, 88);
    EXPECT_EQ(round.rating, 712);
    EXPECT_EQ(round.slope, 125);
    EXPECT_EQ(round.tournament, 'T');
    EXPECT_EQ(golfer_file_image(), bytes);
}

TEST(packed_date, packs_and_unpacks_its_fields)
{
    EXPECT_EQ(pack_date(1991, 3, 21), 3189);
    EXPECT_EQ(date_year(3189), 1991);
    EXPECT_EQ(date_month(3189), 3);
    EXPECT_EQ(date_day(3189), 21);
    const uint16_t later = pack_date(2026, 12, 22);
    EXPECT_EQ(date_year(later), 2026);
    EXPECT_GT(pack_date(2060, 1, 1), pack_date(2048, 12, 31));   // unsigned order past 2048
}

// File operations that fail at one chosen step of the save, and check after
// every step that a complete golfer file stands under its name, that a
// backup is there, and that a file under the new file's name is the whole
// new golfer file.
class failing_file_ops : public file_operations {
public:
    failing_file_ops(int failing_step, std::string golfer, std::string backup, std::string image)
        : fail_at(failing_step), golfer_path(std::move(golfer)), backup_path(std::move(backup)),
          new_image(std::move(image))
    {
    }
    bool write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        if (step()) {
            // A write that fails half way leaves half a file behind.
            EXPECT_TRUE(
                file_operations::write_new_file(path, {bytes.begin(), bytes.begin() + 10}, mode));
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
    bool golfer_always_complete = true, backup_always_there = true, new_file_always_whole = true;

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
        const std::string golfer = read_file(golfer_path);
        if (golfer.size() < 24 || (golfer.size() - 24) % 33 != 0)
            golfer_always_complete = false;
        if (access(backup_path.c_str(), F_OK) != 0)
            backup_always_there = false;
        struct stat info {};
        const std::string fresh = golfer_path + ".new";
        if (lstat(fresh.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            read_file(fresh) != new_image)
            new_file_always_whole = false;
        return done;
    }
    int fail_at;
    std::string golfer_path, backup_path, new_image;
};

// Every step of the save failing in turn, with links planted where the new
// file is written and where it is named when whole, and a golfer file of
// mode 600.
TEST_F(golfer_file_test, every_failing_step_of_the_save_loses_nothing)
{
    const std::string previous = "OLD GOLFER             M" + std::string(33, 'r');
    const std::string older_backup = "OLDER BACKUP           M";
    const std::string victim = dir + "/victim";
    const std::string fresh = program.golfer_path + ".new";
    const std::string unfinished = program.golfer_path + ".tmp";
    ASSERT_EQ(lock_golfer(program.golfer_path).result, lock_result::taken);
    bool completed = false;
    for (int failing_step = 1; !completed; ++failing_step) {
        SCOPED_TRACE("failing step " + std::to_string(failing_step));
        // Fresh files: a save leaves the backup as a second link of the old file.
        std::remove(program.golfer_path.c_str());
        std::remove(program.backup_path.c_str());
        write_file(program.golfer_path, previous);
        chmod(program.golfer_path.c_str(), 0600);
        write_file(program.backup_path, older_backup);
        write_file(victim, "not to be written");
        for (const std::string& planted : {fresh, unfinished}) {
            std::remove(planted.c_str());
            ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
        }
        program.round_count = 0;
        add_round(pack_date(2026, 12, 1), 90, 712, 125);
        add_round(pack_date(2026, 12, 2), 91, 712, 125);

        failing_file_ops failing(failing_step, program.golfer_path, program.backup_path,
                                 golfer_file_image());
        set_file_ops(&failing);
        const std::string message = save_golfer_file().failure;
        set_file_ops(nullptr);
        completed = failing.steps < failing_step;

        EXPECT_TRUE(failing.golfer_always_complete);
        EXPECT_TRUE(failing.backup_always_there);
        EXPECT_TRUE(failing.new_file_always_whole);
        struct stat info {};
        EXPECT_FALSE(lstat(unfinished.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            << "an unfinished file is left";
        EXPECT_EQ(read_file(victim), "not to be written");
        const std::string backup = read_file(program.backup_path);
        EXPECT_TRUE(backup == older_backup || backup == previous);
        ASSERT_EQ(stat(program.golfer_path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        if (completed) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(read_file(program.golfer_path), golfer_file_image());
            EXPECT_EQ(backup, previous);
            EXPECT_NE(access(fresh.c_str(), F_OK), 0);
            EXPECT_NE(access((program.backup_path + ".new").c_str(), F_OK), 0);
            continue;
        }
        EXPECT_NE(message, "");
        EXPECT_EQ(read_file(program.golfer_path), previous) << message;
        // Once the new file is whole, it is kept and the message says where.
        if (read_file(fresh) == golfer_file_image()) {
            EXPECT_NE(message.find(fresh), std::string::npos) << message;
        } else {
            EXPECT_NE(message.find(" unchanged"), std::string::npos) << message;
        }
    }
}

TEST_F(golfer_file_test, a_golfer_file_given_as_a_link_is_saved_into_its_target)
{
    const std::string target_dir = dir + "/elsewhere";
    ASSERT_EQ(mkdir(target_dir.c_str(), 0700), 0);
    const std::string target = target_dir + "/SMITH.TVG";
    write_file(target, std::string(24, ' '));
    ASSERT_EQ(symlink(target.c_str(), program.golfer_path.c_str()), 0);
    ASSERT_EQ(lock_golfer(program.golfer_path).result, lock_result::taken);
    add_round(pack_date(2026, 12, 1), 90, 712, 125);
    EXPECT_EQ(save_golfer_file().failure, "");
    struct stat info {};
    ASSERT_EQ(lstat(program.golfer_path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(read_file(target), golfer_file_image());
    EXPECT_EQ(read_file(target_dir + "/SMITH.TVQ"), std::string(24, ' '));
}

// A link whose target lies so deep that its full path is longer than
// PATH_MAX: the save cannot name the file it would write into, so it is
// refused, and the link is never replaced by a file of its own.
TEST_F(golfer_file_test, a_link_to_a_file_that_cannot_be_named_is_never_replaced)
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
    ASSERT_EQ(symlink(("half" + rest + "/SMITH.TVG").c_str(), program.golfer_path.c_str()), 0);
    ASSERT_EQ(read_file(program.golfer_path), std::string(24, ' '));

    add_round(pack_date(2026, 12, 1), 90, 712, 125);
    const std::string message = save_golfer_file().failure;
    EXPECT_NE(message.find(program.golfer_path), std::string::npos) << message;
    struct stat info {};
    ASSERT_EQ(lstat(program.golfer_path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(read_file(target), std::string(24, ' '));
    EXPECT_NE(access(program.backup_path.c_str(), F_OK), 0);
}

// Nothing writes the golfer's files without the golfer's lock: not a save
// after the lock was given back, nor one of another golfer's lock.
TEST_F(golfer_file_test, a_save_without_the_golfers_lock_writes_nothing)
{
    write_file(program.golfer_path, std::string(24, ' '));
    add_round(pack_date(2026, 12, 1), 90, 712, 125);
    for (const char* held : {"", "/jones"}) {
        SCOPED_TRACE(*held == '\0' ? "no lock" : "another golfer's lock");
        if (*held != '\0') {
            ASSERT_EQ(lock_golfer(dir + held + ".TVG").result, lock_result::taken);
        }
        EXPECT_EQ(save_golfer_file().failure, "Save failed (" + program.golfer_path +
                                                  " is not locked by this run); " +
                                                  program.golfer_path + " unchanged");
        EXPECT_EQ(read_file(program.golfer_path), std::string(24, ' '));
        EXPECT_NE(access(program.backup_path.c_str(), F_OK), 0);
        release_golfer_lock();
    }
    ASSERT_EQ(lock_golfer(program.golfer_path).result, lock_result::taken);
    EXPECT_TRUE(save_golfer_file().written);
}

TEST_F(golfer_file_test, a_save_into_a_folder_gone_does_not_claim_the_file_unchanged)
{
    write_file(program.golfer_path, std::string(24, ' '));
    ASSERT_EQ(lock_golfer(program.golfer_path).result, lock_result::taken);
    remove_scratch_folder(dir);
    const std::string message = save_golfer_file().failure;
    EXPECT_NE(message.find(program.golfer_path + " is gone"), std::string::npos) << message;
    EXPECT_EQ(message.find("unchanged"), std::string::npos);
}

}   // namespace
