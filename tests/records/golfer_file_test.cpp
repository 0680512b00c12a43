// The golfer file: names, the length check, loading, and the save that keeps
// the previous file under the golfer name or the backup name at every step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/file_ops.h"
#include "records/golfer_file.h"
#include "test_support.h"

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A scratch folder of its own for every case.
class golfer_file_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        char pattern[] = "/tmp/tarvik-golfer.XXXXXX";
        dir = mkdtemp(pattern);
        ASSERT_TRUE(build_file_names(dir + "/smith").empty());
    }
    void TearDown() override
    {
        set_file_ops(nullptr);
        std::system(("rm -rf '" + dir + "'").c_str());
        program_test::TearDown();
    }

    // Opens, checks and loads the golfer file as start-up does; the exit code
    // when the program ends on the way, else -1.
    int open_and_load()
    {
        try {
            std::FILE* file = open_golfer_file();
            program.round_count = static_cast<int16_t>(check_golfer_file(file));
            load_golfer_file(file);
        } catch (const program_exit& exit) {
            return exit.code;
        }
        return -1;
    }

    std::string dir;
};

TEST_F(golfer_file_test, file_names_follow_the_name_rules)
{
    struct name_case {
        const char* argument;
        const char* golfer, *backup, *report;
    };
    const name_case cases[] = {
        {"smith", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"smith.tvg", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"SMITH.TvG", "SMITH.TVG", "SMITH.TVQ", "SMITH.TVX"},
        {"golf/Data/jo_b-2", "golf/Data/JO_B-2.TVG", "golf/Data/JO_B-2.TVQ", "golf/Data/JO_B-2.TVX"},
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
        EXPECT_NE(message.find("is not a golfer file name"), std::string::npos) << argument;
    }
}

TEST_F(golfer_file_test, file_lengths_are_checked)
{
    struct length_case {
        size_t length;
        int exit_code;   // -1: loaded
        const char* message;
        int rounds;
    };
    const length_case cases[] = {
        {0, 1, " is a zero length file.", 0},
        {10, 1, " is not a TARVIK data file or is corrupted.", 0},
        {24, -1, "", 0},
        {56, 1, " is not a TARVIK data file or is corrupted.", 0},
        {57, -1, "", 1},
        {58, 1, " is not a TARVIK data file or is corrupted.", 0},
    };
    for (const length_case& c : cases) {
        keys.plain_output.clear();
        program.round_count = 0;
        write_file(program.golfer_path, std::string(c.length, ' '));
        EXPECT_EQ(open_and_load(), c.exit_code) << c.length;
        if (c.exit_code == 1)
            EXPECT_EQ(keys.plain_output, program.golfer_path + c.message + "\n");
        else
            EXPECT_EQ(program.round_count, c.rounds);
        EXPECT_EQ(read_file(program.golfer_path).size(), c.length) << "the file was written to";
    }
}

TEST_F(golfer_file_test, too_many_rounds_are_refused)
{
    program.max_rounds = 2;
    write_file(program.golfer_path, std::string(24 + 3 * 33, ' '));
    EXPECT_EQ(open_and_load(), 1);
    EXPECT_NE(keys.plain_output.find("holds 3 rounds"), std::string::npos);
}

TEST_F(golfer_file_test, a_missing_file_is_created_on_y_and_left_alone_otherwise)
{
    keys.push_plain_key('n');
    EXPECT_EQ(open_and_load(), 1);
    EXPECT_NE(keys.plain_output.find(program.golfer_path + " does not exist, create? (Y/N)"),
              std::string::npos);
    EXPECT_NE(access(program.golfer_path.c_str(), F_OK), 0);

    keys.push_plain_key('y');
    EXPECT_EQ(open_and_load(), -1);
    EXPECT_EQ(read_file(program.golfer_path), std::string(24, ' '));
    EXPECT_EQ(program.round_count, 0);
}

TEST_F(golfer_file_test, a_file_that_cannot_be_created_ends_the_start)
{
    build_file_names(dir + "/no/such/dir/smith");
    keys.push_plain_key('Y');
    EXPECT_EQ(open_and_load(), 1);
    EXPECT_NE(keys.plain_output.find("\nCan't create new golfer " + program.golfer_path +
                                     ": No such file or directory.\n"),
              std::string::npos);
}

TEST_F(golfer_file_test, loads_header_and_rounds_byte_for_byte)
{
    std::string bytes = "JOHN SMITH             M";
    const uint8_t record[33] = {0x75, 0x0c, 'P', 'I', 'N', 'E', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                0x64, 0x19, 92, 88, 0xc8, 0x02, 125, 'T'};
    bytes.append(reinterpret_cast<const char*>(record), 33);
    write_file(program.golfer_path, bytes);
    ASSERT_EQ(open_and_load(), -1);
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

// File operations that fail at one chosen step of the save.
class failing_file_ops : public file_operations {
public:
    explicit failing_file_ops(int failing_step) : fail_at(failing_step) {}
    bool write_whole_file(const std::string& path, const std::vector<uint8_t>& bytes) override
    {
        return step() && file_operations::write_whole_file(path, bytes);
    }
    bool rename_file(const std::string& from, const std::string& to) override
    {
        return step() && file_operations::rename_file(from, to);
    }

private:
    bool step()
    {
        if (++steps != fail_at)
            return true;
        note_system_error(EIO);
        return false;
    }
    int fail_at, steps = 0;
};

TEST_F(golfer_file_test, save_keeps_the_previous_file_as_the_backup)
{
    write_file(program.golfer_path, std::string(24, ' '));
    write_file(program.backup_path, "an older backup");
    std::memcpy(program.golfer_name, "NEW NAME               ", 23);
    program.golfer_sex = 'F';
    add_round(pack_date(2026, 12, 1), 90, 712, 125);
    EXPECT_EQ(save_golfer_file(), "");
    EXPECT_EQ(read_file(program.backup_path), std::string(24, ' '));
    EXPECT_EQ(read_file(program.golfer_path), golfer_file_image());
    EXPECT_EQ(read_file(program.golfer_path).size(), 24u + 33u);
    EXPECT_NE(access((program.golfer_path + ".new").c_str(), F_OK), 0);
}

TEST_F(golfer_file_test, a_failed_save_loses_nothing_and_says_so)
{
    const std::string previous = "OLD GOLFER             M";
    for (int failing_step = 1; failing_step <= 3; ++failing_step) {
        write_file(program.golfer_path, previous);
        std::remove(program.backup_path.c_str());
        program.round_count = 0;
        add_round(pack_date(2026, 12, 1), 90, 712, 125);
        failing_file_ops failing(failing_step);
        set_file_ops(&failing);
        const std::string message = save_golfer_file();
        set_file_ops(nullptr);
        EXPECT_NE(message, "") << failing_step;
        const bool previous_kept = read_file(program.golfer_path) == previous ||
                                   read_file(program.backup_path) == previous;
        EXPECT_TRUE(previous_kept) << "step " << failing_step << ": " << message;
        if (failing_step == 3) {   // the new data waits in the written file
            EXPECT_EQ(read_file(program.golfer_path + ".new"), golfer_file_image());
            EXPECT_NE(message.find(program.golfer_path + ".new"), std::string::npos);
        }
    }
}

}  // namespace
