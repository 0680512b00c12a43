// What a save cut short leaves is offered back at the next start, naming
// each file with its rounds and last date, and only whole files are ever
// offered: a new file cut off by a full disk or a kill is never taken for a
// complete one, and a restore that fails leaves nothing behind.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_ops.h"
#include "program/run_fixture.h"
#include "records/round_record.h"

namespace {

// A golfer file of JO SMITH with `rounds` rounds, the last one on `last`.
std::string golfer_with(int rounds, uint16_t last)
{
    std::string bytes = "JO SMITH               M";
    for (int i = 0; i < rounds; ++i) {
        round_record round = blank_round();
        round.date = i + 1 == rounds ? last : pack_date(2026, 1, 1 + i);
        round.adjusted_score = 90;
        round.rating = 712;
        uint8_t image[round_record_size];
        encode_round(round, image);
        bytes.append(reinterpret_cast<const char*>(image), round_record_size);
    }
    return bytes;
}

// A write of a new file cut off at a length a golfer file may have, as a
// full disk cuts one at a page boundary (the write then fails with ENOSPC)
// or a kill between two writes does (the process ends there).
class cut_off_write : public file_operations {
public:
    explicit cut_off_write(bool killed) : process_killed(killed) {}
    bool write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        const size_t cut = golfer_header_size + round_record_size;
        const bool cut_off =
            file_operations::write_new_file(path, {bytes.begin(), bytes.begin() + cut}, mode);
        if (process_killed)
            _exit(cut_off ? 137 : 1);
        EXPECT_TRUE(cut_off);
        note_system_error(ENOSPC);
        return false;
    }

private:
    bool process_killed;
};

class recovery_test : public run_test {
protected:
    void put(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    std::string in(const std::string& name) { return read_file(dir + "/" + name); }
    bool there(const std::string& name) { return access((dir + "/" + name).c_str(), F_OK) == 0; }
};

// Every kind of left-over with every answer: what is asked, and what stands
// after the start.
TEST_F(recovery_test, what_a_save_left_is_offered_with_its_rounds_and_last_date)
{
    const std::string older = golfer_with(2, pack_date(2026, 11, 3));
    const std::string newer = golfer_with(1, pack_date(2026, 12, 1));
    const std::string blank = std::string(24, ' ');
    const std::string jo_smith = golfer_with(0, 0);
    const std::string g = dir + "/SMITH.TVG", n = g + ".new", q = dir + "/SMITH.TVQ";
    const std::string missing = g + " does not exist, but ";
    const std::string restore_it = "Restore it as " + g + "? (Y/N)\n";
    const std::string both = g + " does not exist, but\n  " + n +
                             " holds 1 round to 12/01/26;\n  " + q +
                             " holds 2 rounds to 11/03/26.\nRestore which? N = " + n +
                             ", Q = " + q + ", any other key ends TARVIK\n";
    const std::string beside =
        "A save that did not finish left a new file:\n  " + n + " holds 1 round to 12/01/26;\n  " +
        g + " holds no rounds.\nPut it in place of " + g + " (which becomes " + q + ")? (Y/N)\n";
    struct recovery_case {
        const char* name;
        std::string golfer, backup, fresh;   // the files before the start; "-" when missing
        int answer;
        std::string asked;
        int exit_code;
        std::string golfer_after, backup_after, fresh_after;
    };
    const recovery_case cases[] = {
        {"backup only, restored", "-", older, "-", 'y',
         missing + q + " holds 2 rounds to 11/03/26.\n" + restore_it, 0, older, older, "-"},
        {"backup only, refused", "-", older, "-", 'n',
         missing + q + " holds 2 rounds to 11/03/26.\n" + restore_it, 1, "-", older, "-"},
        {"an empty backup", "-", blank, "-", 'y', missing + q + " holds no rounds.\n" + restore_it,
         0, blank, blank, "-"},
        {"new file only, restored", "-", "-", newer, 'y',
         missing + n + " holds 1 round to 12/01/26.\n" + restore_it, 0, newer, "-", "-"},
        {"new file and backup, N", "-", older, newer, 'n', both, 0, newer, older, "-"},
        {"new file and backup, Q", "-", older, newer, 'Q', both, 0, older, older, newer},
        {"new file and backup, another key", "-", older, newer, 'y', both, 1, "-", older, newer},
        {"new file beside the golfer file, put in place", jo_smith, "-", newer, 'y', beside, 0,
         newer, jo_smith, "-"},
        {"new file beside the golfer file, kept", jo_smith, "-", newer, 'n',
         beside + n + " is kept until the next save replaces it.\n", 0, jo_smith, "-", newer},
    };
    for (const recovery_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        for (const auto& [name, bytes] : {std::pair{"SMITH.TVG", c.golfer},
                                          {"SMITH.TVQ", c.backup},
                                          {"SMITH.TVG.new", c.fresh}})
            if (bytes != "-")
                put(name, bytes);
        keys.question_output.clear();
        keys.push_plain_key(c.answer);
        keys.push_key(key::f10);
        EXPECT_EQ(run({dir + "/smith"}), c.exit_code) << keys.plain_output;
        EXPECT_EQ(keys.question_output, c.asked);
        for (const auto& [name, bytes] : {std::pair{"SMITH.TVG", c.golfer_after},
                                          {"SMITH.TVQ", c.backup_after},
                                          {"SMITH.TVG.new", c.fresh_after}}) {
            EXPECT_EQ(there(name), bytes != "-") << name;
            if (bytes != "-") {
                EXPECT_EQ(in(name), bytes) << name;
            }
        }
    }
}

// What an unfinished save writes before its file is whole (the new file's
// own temporary name, the backup's) is never offered, and goes at the next
// start; a cut-off file under the new file's name is not offered either.
TEST_F(recovery_test, unfinished_files_are_never_offered_and_go_at_the_start)
{
    const std::string older = golfer_with(2, pack_date(2026, 11, 3));
    const std::string cut_off = golfer_with(1, pack_date(2026, 12, 1));
    struct unfinished_case {
        const char* name;
        bool golfer_there;
        std::string left_name;
        bool left_goes;
    };
    const unfinished_case cases[] = {
        {"a cut-off new file beside the golfer file", true, "SMITH.TVG.tmp", true},
        {"a cut-off new file, the golfer file missing", false, "SMITH.TVG.tmp", true},
        {"the backup's unfinished copy", true, "SMITH.TVQ.new", true},
        {"a new file of a length no golfer file has", true, "SMITH.TVG.new", false},
    };
    for (const unfinished_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        if (c.golfer_there)
            write(older);
        else
            put("SMITH.TVQ", older);
        put(c.left_name, c.left_name == "SMITH.TVG.new" ? cut_off.substr(0, 40) : cut_off);
        keys.question_output.clear();
        keys.push_plain_key('y');
        keys.push_key(key::f10);
        EXPECT_EQ(run({dir + "/smith"}), 0) << keys.plain_output;
        EXPECT_EQ(keys.question_output.find(c.left_name + " holds"), std::string::npos)
            << keys.question_output;
        EXPECT_EQ(there(c.left_name), !c.left_goes);
        EXPECT_EQ(read_file(path), older);
    }
}

// A restore that a full disk cuts off takes away what it wrote, so that the
// next start offers the backup again, not the part of it that was copied.
TEST_F(recovery_test, a_restore_that_fails_leaves_nothing_behind)
{
    const std::string backup = golfer_with(3, pack_date(2026, 11, 3));
    put("SMITH.TVQ", backup);
    cut_off_write full(false);
    set_file_ops(&full);
    keys.push_plain_key('y');
    EXPECT_EQ(run({dir + "/smith"}), 1);
    set_file_ops(nullptr);
    EXPECT_EQ(keys.plain_output,
              "Can't restore " + dir + "/SMITH.TVQ as " + path + ": No space left on device.\n");
    for (const std::string& name : names_in_folder(dir))
        EXPECT_TRUE(name == "SMITH.TVQ" || name == "SMITH.TVL") << name;

    keys.question_output.clear();
    keys.push_plain_key('y');
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_NE(keys.question_output.find("SMITH.TVQ holds 3 rounds to 11/03/26."), std::string::npos)
        << keys.question_output;
    EXPECT_EQ(read_file(path), backup);
}

// A restore whose folder could not be synced says so on standard error;
// the start goes on with the file restored.
TEST_F(recovery_test, a_restore_whose_folder_was_not_synced_says_so)
{
    const std::string backup = golfer_with(3, pack_date(2026, 11, 3));
    for (const char* left : {"SMITH.TVQ", "SMITH.TVG.new"}) {
        SCOPED_TRACE(left);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        put(left, backup);
        file_call_fails failing("sync_directory_of", EIO);
        set_file_ops(&failing);
        keys.plain_output.clear();
        keys.push_plain_key('y');
        keys.push_key(key::f10);
        EXPECT_EQ(run({dir + "/smith"}), 0);
        set_file_ops(nullptr);
        EXPECT_EQ(keys.plain_output, path +
                                         " is restored, but the folder was not synced "
                                         "(Input/output error): a power cut now could lose it.\n");
        EXPECT_EQ(read_file(path), backup);
    }
}

// A save killed half way through writing its new file: the next start finds
// nothing to offer and the golfer file as it was.
TEST_F(recovery_test, a_save_killed_while_it_writes_leaves_nothing_to_offer)
{
    const std::string before = golfer_with(3, pack_date(2026, 11, 3));
    write(before);
    cut_off_write killed(true);
    const other_run killed_run = run_in_other_process({dir + "/smith"}, [&] {
        set_file_ops(&killed);
        keys.type_text("x");
        keys.push_key(key::f10);
    });
    EXPECT_EQ(killed_run.code, 137);

    keys.push_plain_key('y');
    keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_EQ(keys.question_output, "");
    EXPECT_EQ(read_file(path), before);
    for (const std::string& name : names_in_folder(dir))
        EXPECT_TRUE(name == "SMITH.TVG" || name == "SMITH.TVL") << name;
}

}   // namespace
