// The golfer file: names, the length check, the read that returns what the
// file holds, and its save, which is the safe save of its bytes.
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
    // The base class sets up the shared program state first. Passing the scratch folder in the
    // argument makes build_file_names() put the golfer, backup and report names inside it, here
    // dir/SMITH.TVG. The ASSERT stops a case whose names were not set, since the cases write to
    // program.golfer_path directly.
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("golfer");
        ASSERT_TRUE(build_file_names(dir + "/smith").empty());
    }
    // The file operations are reset first, because a noted_file_ops is a local of its test and is
    // gone by now. The lock is released while its folder still stands, then the folder goes, and
    // the base class ends last, the reverse of SetUp().
    void TearDown() override
    {
        set_file_ops(nullptr);
        release_golfer_lock();
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    // Opens, checks and reads the golfer file as start-up does, what it holds
    // kept in `read`; the failure text, empty when it was read. The library
    // says nothing to the user.
    std::string open_and_read()
    {
        read = open_and_read_golfer_file(program.golfer_path);
        EXPECT_EQ(keys.plain_output + keys.question_output, "");
        return read.failure;
    }

    std::string dir;
    // Holds the result of the latest open_and_read(); the next call replaces it, so a case looks
    // at the contents before it reads again.
    golfer_file_read read;
};

TEST_F(golfer_file_test, file_names_follow_the_name_rules)
{
    struct name_case {
        const char* argument;
        const char *golfer, *backup, *report;
    };
    // Only the last part of the path is put in capitals: golf/Data keeps its case while jo_b-2
    // becomes JO_B-2. A .tvg ending, in either case, is taken off before the three endings are put
    // on, so smith and smith.tvg name the same files.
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
    // Relies on the loop's last case, whose names are still set in program; the display name is
    // the golfer path without its folder.
    EXPECT_EQ(golfer_file_display_name(), "JO_B-2.TVG");
}

TEST_F(golfer_file_test, names_the_rules_refuse_get_a_message)
{
    // Each argument breaks the rule in its own way: nothing at all, nothing left before .tvg, 11
    // letters, a blank, a dot inside the name, a folder with no name after it, and a character
    // outside the allowed set.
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
    // A length is accepted when it is 24 + 33 * n: a header and whole round records. So 24 loads
    // with no rounds and 57 with one, while 56 and 58 are a byte off either way. An empty file has
    // a message of its own, told apart from a damaged one.
    const length_case cases[] = {
        {0, " is a zero length file.", 0},
        {10, " is not a TARVIK data file or is corrupted.", 0},
        {24, "", 0},
        {56, " is not a TARVIK data file or is corrupted.", 0},
        {57, "", 1},
        {58, " is not a TARVIK data file or is corrupted.", 0},
    };
    for (const length_case& c : cases) {
        write_file(program.golfer_path, std::string(c.length, ' '));
        const std::string failure = open_and_read();
        EXPECT_EQ(failure, *c.failure == '\0' ? "" : program.golfer_path + c.failure) << c.length;
        EXPECT_EQ(read.contents.rounds.size(), static_cast<size_t>(c.rounds));
        EXPECT_EQ(read_file(program.golfer_path).size(), c.length) << "the file was written to";
    }
}

TEST_F(golfer_file_test, too_many_rounds_are_refused)
{
    // 1985 rounds make 24 + 65505 = 65529 bytes. One record more still has a well-formed length,
    // so it is the count that is refused, with a message that gives it, and no rounds are handed
    // back.
    write_file(program.golfer_path, std::string(24 + 1985 * 33, ' '));
    EXPECT_EQ(open_and_read(), "");
    EXPECT_EQ(read.contents.rounds.size(), 1985u);
    write_file(program.golfer_path, std::string(24 + 1986 * 33, ' '));
    EXPECT_EQ(open_and_read(),
              program.golfer_path + " holds 1986 rounds; TARVIK keeps at most 1985.");
    EXPECT_TRUE(read.contents.rounds.empty());
}

// A missing file is told apart from one that cannot be opened, and a new
// golfer is created only where nothing stands.
TEST_F(golfer_file_test, a_missing_file_is_told_apart_and_created_only_where_nothing_stands)
{
    const opened_golfer_file missing = open_golfer_file(program.golfer_path);
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.file, nullptr);

    EXPECT_EQ(create_golfer_file(program.golfer_path), "");
    EXPECT_EQ(open_and_read(), "");
    EXPECT_FALSE(read.missing);
    EXPECT_EQ(read_file(program.golfer_path), std::string(24, ' '));

    // The file now there differs from what create_golfer_file() writes, 24 blanks, so an overwrite
    // would show in the bytes and not just in the message.
    write_file(program.golfer_path, "JO SMITH               M");
    EXPECT_EQ(create_golfer_file(program.golfer_path),
              "Can't create new golfer " + program.golfer_path + ": File exists.");
    EXPECT_EQ(read_file(program.golfer_path), "JO SMITH               M");

    // The folder itself is absent here, so creating fails with another system error, which the
    // message passes on.
    const std::string nowhere = dir + "/no/such/dir/SMITH.TVG";
    EXPECT_EQ(create_golfer_file(nowhere),
              "Can't create new golfer " + nowhere + ": No such file or directory.");
    EXPECT_EQ(keys.plain_output + keys.question_output, "");
}

TEST_F(golfer_file_test, loads_header_and_rounds_byte_for_byte)
{
    std::string bytes = "JOHN SMITH             M";
    // The record's layout, two-byte numbers low byte first: date 0x0c75, 23 characters of course,
    // yardage 0x1964 = 6500, raw and adjusted score, rating 0x02c8 = 712 (71.2 in tenths), slope,
    // and the tournament letter. That is 2 + 23 + 2 + 1 + 1 + 2 + 1 + 1 = 33 bytes.
    const uint8_t record[33] = {0x75, 0x0c, 'P', 'I',  'N',  'E', ' ', ' ',  ' ',  ' ', ' ',
                                ' ',  ' ',  ' ', ' ',  ' ',  ' ', ' ', ' ',  ' ',  ' ', ' ',
                                ' ',  ' ',  ' ', 0x64, 0x19, 92,  88,  0xc8, 0x02, 125, 'T'};
    bytes.append(reinterpret_cast<const char*>(record), 33);
    write_file(program.golfer_path, bytes);
    ASSERT_EQ(open_and_read(), "");
    EXPECT_EQ(read.contents.golfer.name, "JOHN SMITH             ");
    EXPECT_EQ(read.contents.golfer.sex, 'M');
    ASSERT_EQ(read.contents.rounds.size(), 1u);
    const round_record& round = read.contents.rounds[0];
    EXPECT_EQ(round.date, 3189);   // 21 March 1991
    EXPECT_EQ(round.yardage, 6500);
    EXPECT_EQ(round.raw_score, 92);
    EXPECT_EQ(round.adjusted_score, 88);
    EXPECT_EQ(round.rating, 712);
    EXPECT_EQ(round.slope, 125);
    EXPECT_EQ(round.tournament, 'T');
    // Writing back what was read must give the same bytes, so a load and save without a change
    // leaves the file's content as it was.
    EXPECT_EQ(golfer_file_bytes(read.contents.golfer, read.contents.rounds), bytes);
}

TEST(packed_date, packs_and_unpacks_its_fields)
{
    // 3189 is 6 * 512 + 3 * 32 + 21: the day in the low five bits, the month in the next four, and
    // the years since 1985 above them. With the year on top, packed dates compare in date order.
    EXPECT_EQ(pack_date(1991, 3, 21), 3189);
    EXPECT_EQ(date_year(3189), 1991);
    EXPECT_EQ(date_month(3189), 3);
    EXPECT_EQ(date_day(3189), 21);
    const uint16_t later = pack_date(2026, 12, 22);
    EXPECT_EQ(date_year(later), 2026);
    EXPECT_GT(pack_date(2060, 1, 1), pack_date(2048, 12, 31));   // unsigned order past 2048
}

// File operations that note each call of the save with its names, and
// which calls there were.
class noted_file_ops : public file_operations {
public:
    bool write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        // The bytes go into the note as well, so two saves compare equal only if they write the
        // same content under the same name. The call is then passed on, and the files really
        // change.
        calls += "write " + path + " " + std::string(bytes.begin(), bytes.end()) + "\n";
        return file_operations::write_new_file(path, bytes, mode);
    }
    bool link_file(const std::string& from, const std::string& to) override
    {
        calls += "link " + from + " " + to + "\n";
        return file_operations::link_file(from, to);
    }
    bool rename_file(const std::string& from, const std::string& to) override
    {
        calls += "rename " + from + " " + to + "\n";
        return file_operations::rename_file(from, to);
    }
    bool remove_file(const std::string& path) override
    {
        calls += "remove " + path + "\n";
        return file_operations::remove_file(path);
    }
    bool sync_directory_of(const std::string& path) override
    {
        calls += "sync " + path + "\n";
        return file_operations::sync_directory_of(path);
    }
    // One line for each noted call, in the order they were made; comparing two of these strings
    // compares the order too.
    std::string calls;
};

// The golfer file's save is the safe save of its bytes under its names
// (whose fault table is proved in safe_save_test.cpp): the same calls, the
// same files after it.
TEST_F(golfer_file_test, the_save_is_the_safe_save_of_the_golfer_files_bytes)
{
    const std::string& path = program.golfer_path;
    golfer_header golfer;
    golfer.name = "JO SMITH               ";
    golfer.sex = 'M';
    std::vector<round_record> rounds(2, blank_round());
    rounds[0].date = pack_date(2026, 12, 1);
    rounds[1].date = pack_date(2026, 12, 2);
    const std::string bytes = golfer_file_bytes(golfer, rounds);
    ASSERT_EQ(bytes.size(), 24u + 2u * 33u);
    ASSERT_EQ(lock_golfer(path).result, lock_result::taken);
    std::string calls[2], after[2];
    for (int way = 0; way < 2; ++way) {
        // Both ways start from the same 24 blanks and no backup, so that neither sees what the
        // other left.
        write_file(path, std::string(24, ' '));
        std::remove(program.backup_path.c_str());
        noted_file_ops noted;
        set_file_ops(&noted);
        const save_result saved = way == 0 ? save_golfer_file(path, golfer, rounds)
                                           : save_file_bytes(golfer_save_names(path), bytes);
        set_file_ops(nullptr);
        EXPECT_TRUE(saved.written) << saved.failure;
        calls[way] = noted.calls;
        after[way] = read_file(path) + "|" + read_file(program.backup_path);
    }
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_NE(calls[0].find("write " + path + ".tmp "), std::string::npos) << calls[0];
    // The new bytes are in place and the 24 blanks that stood before have become the backup.
    EXPECT_EQ(after[0], bytes + "|" + std::string(24, ' '));
    EXPECT_EQ(after[0], after[1]);
    EXPECT_EQ(golfer_save_names(path).backup, program.backup_path);
}

}   // namespace
