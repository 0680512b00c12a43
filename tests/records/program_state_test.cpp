// The run's shared state and the golfer file: what the read returned taken
// into the run byte for byte, and "anything to save" asking the golfer
// file's changed mark: edits that came back to what stands on disk save
// nothing, a save makes what it wrote the bytes on disk, and a failed one
// leaves the changes to save.
#include <gtest/gtest.h>

#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/safe_save.h"
#include "test_support.h"

namespace {

class program_state_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("state");
        ASSERT_EQ(build_file_names(dir + "/smith"), "");
    }
    void TearDown() override
    {
        release_golfer_lock();
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    std::string dir;
};

TEST_F(program_state_test, anything_to_save_asks_whether_the_golfer_file_changed_on_disk)
{
    golfer_file_contents contents;
    contents.golfer.name = "JO SMITH               ";
    contents.golfer.sex = 'F';
    contents.rounds.assign(3, blank_round());
    contents.rounds[2].date = pack_date(2026, 12, 1);
    const std::string on_disk = golfer_file_bytes(contents.golfer, contents.rounds);
    write_file(program.golfer_path, on_disk);

    take_golfer_file(contents);
    EXPECT_EQ(golfer_file_image(), on_disk);
    EXPECT_EQ(program.round_count, 3);
    EXPECT_EQ(program.golfer_sex, 'F');
    EXPECT_FALSE(anything_to_save());

    // An edit made and undone: marked, but nothing changed on disk.
    program.golfer_modified = true;
    program.golfer_sex = 'M';
    EXPECT_TRUE(anything_to_save());
    program.golfer_sex = 'F';
    EXPECT_FALSE(anything_to_save());

    add_round(pack_date(2026, 12, 2), 90, 712, 125);
    EXPECT_TRUE(anything_to_save());
    EXPECT_FALSE(save_golfer_file_of_run().written);   // not under the golfer's lock
    EXPECT_TRUE(anything_to_save());
    EXPECT_EQ(read_file(program.golfer_path), on_disk);

    ASSERT_EQ(lock_golfer(program.golfer_path).result, lock_result::taken);
    EXPECT_TRUE(save_golfer_file_of_run().written);
    EXPECT_EQ(read_file(program.golfer_path), golfer_file_image());
    EXPECT_EQ(read_file(program.backup_path), on_disk);
    EXPECT_FALSE(anything_to_save());
}

}   // namespace
