// Whole runs with the golfer's tee table NAME.TVC beside the golfer file: a
// table found wrong is shown read-only and never written while the rounds
// work; every way out saves the golfer file first, then the tees, and a
// failed save of either keeps the run until F10 saves what is left; the file
// is made with the first tee and keeps its two first lines without tees; and
// a save of it cut short is offered back after the golfer file's left-overs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/file_ops.h"
#include "platform/signals.h"
#include "program/run_fixture.h"
#include "records/golfer_file.h"
#include "records/tee_csv.h"
#include "records/tee_table.h"

namespace {

const std::string jo_smith = "JO SMITH               M";
const std::string joe_smith = "JOESMITH               M";   // "JOE" typed on the main menu

// The keys of a run, with the tees changed once the run reads its first key,
// as a screen of the tees changes them.
class tee_changing_keys : public headless_backend {
public:
    std::function<void()> before_first_key;
    int16_t read_key(int timeout_ms) override
    {
        if (before_first_key) {
            const std::function<void()> change = std::move(before_first_key);
            before_first_key = nullptr;
            change();
        }
        return headless_backend::read_key(timeout_ms);
    }
};

// File operations that note every new file written, and fail with ENOSPC
// the first write of a file of one name, or the rename onto one.
class noted_writes : public file_operations {
public:
    std::string failing_write, failing_rename;
    std::vector<std::string> written;   // each new file, by its name without the folder
    bool write_new_file(const std::string& path, const std::vector<uint8_t>& bytes,
                        mode_t mode) override
    {
        const std::string name = path.substr(path.rfind('/') + 1);
        written.push_back(name);
        if (name == failing_write) {
            failing_write.clear();
            note_system_error(ENOSPC);
            return false;
        }
        return file_operations::write_new_file(path, bytes, mode);
    }
    bool rename_file(const std::string& from, const std::string& to) override
    {
        if (!failing_rename.empty() && to.size() >= failing_rename.size() &&
            to.compare(to.size() - failing_rename.size(), failing_rename.size(), failing_rename) ==
                0) {
            note_system_error(EIO);
            return false;
        }
        return file_operations::rename_file(from, to);
    }
};

class tee_run_test : public run_test {
protected:
    void SetUp() override
    {
        run_test::SetUp();
        set_platform(&tee_keys);
        tees = dir + "/SMITH.TVC";
        tees_backup = dir + "/SMITH.TVD";
    }
    bool there(const std::string& file) { return access(file.c_str(), F_OK) == 0; }
    void remove_files() { std::system(("rm -f '" + dir + "'/SMITH.*").c_str()); }
    // Whether the message line showed this message, as much of it as the
    // line holds.
    bool shown(const std::string& message)
    {
        for (const std::string& m : tee_keys.messages_shown)
            if (!m.empty() && message.compare(0, m.size(), m) == 0)
                return true;
        return false;
    }

    tee_changing_keys tee_keys;
    std::string tees, tees_backup;
    const tee_record pine = tee_of("PINE VALLEY", "BLUE", 'M');
    const tee_record oak = tee_of("OAK HILL", "WHITE", 'F');
};

// A newer file, one that is no tee file and one with a line that fails a
// check: the rounds load and a run that changes them saves them, the
// message stands on the main menu, the tees that passed are shown, and the
// file is never written.
TEST_F(tee_run_test, a_wrong_tee_file_is_read_only_and_never_written)
{
    std::string bad_line = tee_file_text({oak, pine, tee_of("PINE VALLEY", "RED", 'F')});
    const size_t line_4 = bad_line.find("PINE VALLEY,BLUE");
    bad_line.replace(bad_line.find(",129,", line_4), 5, ",200,");
    struct wrong_case {
        const char* name;
        std::string file, message;
        size_t tees_kept;
    };
    const wrong_case cases[] = {
        {"of a newer TARVIK", "TARVIK TEES 2\r\nanything at all\n",
         "SMITH.TVC is of a newer TARVIK (format 2); its tees are not shown", 0},
        {"not a tee file", "course,tee,gender\nPINE,BLUE,M\n", "SMITH.TVC is not a TARVIK tee file",
         0},
        {"a line that fails a check", bad_line,
         "SMITH.TVC line 4: slope 200 is not 55 - 155; tees read-only", 2},
    };
    for (const wrong_case& c : cases) {
        for (bool rounds_changed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rounds_changed ? ", rounds changed" : ""));
            remove_files();
            write(jo_smith);
            write_file(tees, c.file);
            tee_keys.messages_shown.clear();
            if (rounds_changed)
                tee_keys.type_text("JOE");
            tee_keys.push_key(key::f10);
            EXPECT_EQ(run({dir + "/smith"}), 0);
            EXPECT_TRUE(shown(c.message));
            EXPECT_FALSE(program.tees.writable());
            EXPECT_EQ(program.tees.tees.size(), c.tees_kept);
            EXPECT_EQ(read_file(path), rounds_changed ? joe_smith : jo_smith);
            EXPECT_EQ(read_file(tees), c.file);
            EXPECT_FALSE(there(tees_backup));
            EXPECT_FALSE(there(tees + ".new"));
        }
    }
}

// F10 and a hang-up alike save the golfer file, then the tee table; F10
// leaves a line for each file it saved.
TEST_F(tee_run_test, every_way_out_saves_the_golfer_file_then_the_tees)
{
    for (bool hang_up : {false, true}) {
        SCOPED_TRACE(hang_up ? "a hang-up" : "F10");
        remove_files();
        write(jo_smith);
        forget_ending_signal();
        tee_keys.plain_output.clear();
        tee_keys.before_first_key = [&] { put_tee(program.tees, pine); };
        tee_keys.type_text("JOE");
        if (hang_up)
            tee_keys.push_signal(SIGHUP);
        else
            tee_keys.push_key(key::f10);
        noted_writes noted;
        set_file_ops(&noted);
        EXPECT_EQ(run({dir + "/smith"}), hang_up ? 1 : 0);
        set_file_ops(nullptr);
        EXPECT_EQ(noted.written, (std::vector<std::string>{"SMITH.TVG.tmp", "SMITH.TVC.tmp"}));
        EXPECT_EQ(read_file(path), joe_smith);
        EXPECT_EQ(read_file(tees), tee_file_text({pine}));
        EXPECT_EQ(tee_keys.plain_output,
                  hang_up ? "" : "Saved 0 rounds to " + path + ".\nSaved 1 tee to " + tees + ".\n");
    }

    // Tees alone; the table before is the earlier file.
    forget_ending_signal();
    tee_keys.plain_output.clear();
    tee_keys.before_first_key = [&] { put_tee(program.tees, oak); };
    tee_keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_EQ(read_file(tees), tee_file_text({oak, pine}));
    EXPECT_EQ(read_file(tees_backup), tee_file_text({pine}));
    EXPECT_EQ(tee_keys.plain_output,
              "Saved 2 tees to " + tees + " (the earlier file is " + tees_backup + ").\n");
}

// A failed save of either file keeps the run on the main menu with its
// message; the next F10 saves only the file that failed.
TEST_F(tee_run_test, a_failed_save_keeps_the_run_and_f10_saves_only_what_failed)
{
    struct failed_case {
        const char* failing;
        std::vector<std::string> written;
        std::string message;
    };
    const failed_case cases[] = {
        {"SMITH.TVG.tmp",
         {"SMITH.TVG.tmp", "SMITH.TVC.tmp", "SMITH.TVG.tmp"},
         "Save failed (" + path + ".tmp: No space left on device); " + path + " unchanged"},
        {"SMITH.TVC.tmp",
         {"SMITH.TVG.tmp", "SMITH.TVC.tmp", "SMITH.TVC.tmp"},
         "Save failed (" + tees + ".tmp: No space left on device); " + tees + " was not made"},
    };
    for (const failed_case& c : cases) {
        SCOPED_TRACE(c.failing);
        remove_files();
        write(jo_smith);
        tee_keys.messages_shown.clear();
        tee_keys.plain_output.clear();
        tee_keys.before_first_key = [&] { put_tee(program.tees, pine); };
        tee_keys.type_text("JOE");
        tee_keys.push_keys({key::f10, key::f10});
        noted_writes noted;
        noted.failing_write = c.failing;
        set_file_ops(&noted);
        EXPECT_EQ(run({dir + "/smith"}), 0);
        set_file_ops(nullptr);
        EXPECT_EQ(noted.written, c.written);
        EXPECT_TRUE(shown(c.message));
        EXPECT_EQ(read_file(path), joe_smith);
        EXPECT_EQ(read_file(tees), tee_file_text({pine}));
        EXPECT_EQ(tee_keys.plain_output,
                  "Saved 0 rounds to " + path + ".\nSaved 1 tee to " + tees + ".\n");
    }
}

// No tees, no file: a tee that came and went writes nothing. The file is
// made with the first tee and keeps its two first lines once the last tee
// goes; a table of no tees is not named as the earlier file.
TEST_F(tee_run_test, the_file_comes_with_the_first_tee_and_keeps_its_first_lines)
{
    const std::string hand_edited =
        "TARVIK TEES 1\r\ncourse,tee,gender,par,rating,slope\r\n"
        "Pine Valley,Blue,M,72,71.1,129\r\nOak Hill,White,F,72,71.1,129\r\n";
    struct file_case {
        const char* name;
        std::string before;   // "-": no file
        std::function<void()> change;
        std::string after, said;
    };
    const file_case cases[] = {
        {"a tee put and deleted", "-",
         [&] {
             put_tee(program.tees, pine);
             delete_tee(program.tees, 0);
         },
         "-", ""},
        {"a table that a hand edited, unchanged", hand_edited,
         [&] {
             delete_tee(program.tees, 0);
             put_tee(program.tees, oak);
         },
         hand_edited, ""},
        {"the last tee deleted", tee_file_text({pine}), [&] { delete_tee(program.tees, 0); },
         tee_file_text({}),
         "Saved 0 tees to " + tees + " (the earlier file is " + tees_backup + ").\n"},
        {"a tee put into a table of none", tee_file_text({}), [&] { put_tee(program.tees, oak); },
         tee_file_text({oak}), "Saved 1 tee to " + tees + ".\n"},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_files();
        write(jo_smith);
        if (c.before != "-")
            write_file(tees, c.before);
        tee_keys.plain_output.clear();
        tee_keys.before_first_key = c.change;
        tee_keys.push_key(key::f10);
        EXPECT_EQ(run({dir + "/smith"}), 0);
        EXPECT_EQ(there(tees), c.after != "-");
        EXPECT_EQ(read_file(tees), c.after == "-" ? "" : c.after);
        EXPECT_EQ(there(tees_backup), c.after != c.before);
        EXPECT_EQ(tee_keys.plain_output, c.said);
    }
}

// For a golfer file given as a link, the tees stand beside the file it
// names, with its lock and backups, not beside the link.
TEST_F(tee_run_test, the_tees_of_a_golfer_file_given_as_a_link_stand_beside_its_target)
{
    const std::string elsewhere = dir + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    write_file(elsewhere + "/SMITH.TVG", jo_smith);
    ASSERT_EQ(symlink((elsewhere + "/SMITH.TVG").c_str(), path.c_str()), 0);
    tee_keys.before_first_key = [&] { put_tee(program.tees, pine); };
    tee_keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    EXPECT_EQ(program.tee_path, elsewhere + "/SMITH.TVC");
    EXPECT_EQ(read_file(elsewhere + "/SMITH.TVC"), tee_file_text({pine}));
    EXPECT_FALSE(there(tees));
}

// A save of the tees cut short after its new file was whole (the rename
// onto SMITH.TVC failed) keeps the run; the next start offers the new file
// back, after what the golfer file's save left, in the same words.
TEST_F(tee_run_test, a_tee_save_cut_short_is_offered_back_after_the_golfer_files)
{
    write(jo_smith);
    write_file(tees, tee_file_text({pine}));
    tee_keys.before_first_key = [&] { put_tee(program.tees, oak); };
    tee_keys.push_keys({key::f10, key::f10, 'y'});
    noted_writes noted;
    noted.failing_rename = "/SMITH.TVC";
    set_file_ops(&noted);
    EXPECT_EQ(run({dir + "/smith"}), 1);   // left without saving
    set_file_ops(nullptr);
    EXPECT_TRUE(shown("Save failed (" + tees + ": Input/output error): data in " + tees + ".new"));
    EXPECT_EQ(read_file(tees), tee_file_text({pine}));
    EXPECT_EQ(read_file(tees + ".new"), tee_file_text({oak, pine}));

    // What the golfer file's save left is offered first.
    write_file(path + ".new", joe_smith);
    tee_keys.question_output.clear();
    tee_keys.push_plain_key('y');
    tee_keys.push_plain_key('y');
    tee_keys.push_key(key::f10);
    EXPECT_EQ(run({dir + "/smith"}), 0);
    const auto offer = [](const std::string& fresh, const std::string& holds,
                          const std::string& file, const std::string& file_holds,
                          const std::string& backup) {
        return "A save that did not finish left a new file:\n  " + fresh + " holds " + holds +
               ";\n  " + file + " holds " + file_holds + ".\nPut it in place of " + file +
               " (which becomes " + backup + ")? (Y/N)\n";
    };
    EXPECT_EQ(tee_keys.question_output,
              offer(path + ".new", "no rounds", path, "no rounds", dir + "/SMITH.TVQ") +
                  offer(tees + ".new", "2 tees", tees, "1 tee", tees_backup));
    EXPECT_EQ(read_file(path), joe_smith);
    EXPECT_EQ(read_file(tees), tee_file_text({oak, pine}));
    EXPECT_EQ(read_file(tees_backup), tee_file_text({pine}));
    EXPECT_EQ(program.tees.tees.size(), 2u);
}

// With SMITH.TVC gone, its backup is offered to be restored as a golfer
// file's is, and a refusal ends the start.
TEST_F(tee_run_test, a_missing_tee_file_is_restored_from_its_backup)
{
    for (int answer : {'n', 'y'}) {
        SCOPED_TRACE(static_cast<char>(answer));
        remove_files();
        write(jo_smith);
        write_file(tees_backup, tee_file_text({pine}));
        tee_keys.question_output.clear();
        tee_keys.push_plain_key(answer);
        tee_keys.push_key(key::f10);
        EXPECT_EQ(run({dir + "/smith"}), answer == 'y' ? 0 : 1);
        EXPECT_EQ(tee_keys.question_output, tees + " does not exist, but " + tees_backup +
                                                " holds 1 tee.\nRestore it as " + tees +
                                                "? (Y/N)\n");
        EXPECT_EQ(read_file(tees), answer == 'y' ? tee_file_text({pine}) : "");
    }
}

}   // namespace
