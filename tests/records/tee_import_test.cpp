// The import of tees into the golfer's tee table: new tees added, equal ones
// skipped, others replaced with a warning, what was done said in one line
// and the table saved with its backup; and all or nothing: on a bad row, for
// a golfer not on file, a tee table found wrong, a running TARVIK or what a
// save cut short left, and on a dry run, the golfer's files stay as they were
// and no lock file is made.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/golfer_lock.h"
#include "records/program_state.h"
#include "records/tee_csv.h"
#include "records/tee_import.h"
#include "test_support.h"

namespace {

const char* const header = "course,tee,gender,par,course_rating,slope,yardage\n";
const char* const pine_blue = "Pine Valley,Blue,M,72,71.1,129,6500\n";
const char* const oak_white = "Oak Hill,White,F,70,69.5,118,\n";

std::vector<tee_record> tees_of(const std::string& rows)
{
    return read_tee_csv(header + rows).tees;
}

// Every file of the folder with its change time and bytes, sorted by name.
std::string files_in(const std::string& dir)
{
    std::string listing;
    for (const std::string& name : names_in_folder(dir)) {
        struct stat info {};
        stat((dir + "/" + name).c_str(), &info);
        listing += name + " " + std::to_string(info.st_mtim.tv_nsec) + " " +
                   read_file(dir + "/" + name) + "\n";
    }
    return listing;
}

class tee_import_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("tee-import");
        ASSERT_TRUE(build_file_names(dir + "/smith").empty());
        golfer = program.golfer_path;
        tees = dir + "/SMITH.TVC";
        backup = dir + "/SMITH.TVD";
    }
    void TearDown() override
    {
        release_golfer_lock();
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    import_outcome import(const std::string& rows, bool dry_run = false)
    {
        return import_tees(header + rows, "tees.csv", golfer, dry_run);
    }

    std::string dir, golfer, tees, backup;
};

TEST_F(tee_import_test, what_was_done_is_said_and_the_table_saved_with_its_backup)
{
    const std::string pine_new_figures = "pine valley,blue,m,72,71.3,130,6500\n";
    struct import_case {
        const char* name;
        std::string on_file;   // SMITH.TVC before; "-" when there is none
        std::string rows;
        bool dry_run;
        std::vector<std::string> complaints;
        std::string summary;
        std::string after;   // SMITH.TVC after: the tees of these rows, "-" for none
        bool backup_made;
    };
    const import_case cases[] = {
        {"the first tees of the golfer",
         "-",
         std::string(pine_blue) + oak_white,
         false,
         {},
         "Imported 2 tees into " + tees + ".",
         std::string(pine_blue) + oak_white,
         false},
        {"an equal tee and two new ones",
         tee_file_text(tees_of(pine_blue)),
         std::string(oak_white) + pine_blue + "Pine Valley,Red,F,72,73,130,\n",
         false,
         {},
         "Imported 2 tees into " + tees + " (1 was already on file; the earlier file is " + backup +
             ").",
         std::string(pine_blue) + oak_white + "Pine Valley,Red,F,72,73,130,\n",
         true},
        {"a tee with other figures",
         tee_file_text(tees_of(pine_blue)),
         pine_new_figures,
         false,
         {"tees.csv:2: warning: replaces PINE VALLEY BLUE M"},
         "Imported 1 tee into " + tees + " (1 replaces a tee; the earlier file is " + backup + ").",
         pine_new_figures,
         true},
        {"nothing new",
         tee_file_text(tees_of(pine_blue)),
         pine_blue,
         false,
         {},
         "Imported 0 tees into " + tees + " (1 was already on file).",
         pine_blue,
         false},
        {"a dry run",
         tee_file_text(tees_of(pine_blue)),
         pine_new_figures,
         true,
         {"tees.csv:2: warning: replaces PINE VALLEY BLUE M"},
         "1 tee would be imported into " + tees + " (1 would replace a tee).",
         pine_blue,
         false},
        {"into a table of no tees, which is not named as the earlier file",
         tee_file_text({}),
         oak_white,
         false,
         {},
         "Imported 1 tee into " + tees + ".",
         oak_white,
         true},
    };
    for (const import_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        write_file(golfer, "JO SMITH               M");
        if (c.on_file != "-")
            write_file(tees, c.on_file);
        const import_outcome outcome = import(c.rows, c.dry_run);
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.complaints, c.complaints);
        EXPECT_EQ(outcome.summary, c.summary);
        EXPECT_EQ(read_file(tees), c.after == "-" ? "" : tee_file_text(tees_of(c.after)));
        EXPECT_EQ(access(backup.c_str(), F_OK) == 0, c.backup_made);
        if (c.backup_made) {
            EXPECT_EQ(read_file(backup), c.on_file);
        }
        // An import that wrote the table leaves the lock file, as every run does.
        const bool written = read_file(tees) != (c.on_file == "-" ? "" : c.on_file);
        EXPECT_EQ(access((dir + "/SMITH.TVL").c_str(), F_OK) == 0, written);
        EXPECT_FALSE(golfer_lock_held(golfer));
    }
}

// A refused import says why in the words of a start, exits 1 and leaves
// every file of the golfer as it was, a dry run too.
TEST_F(tee_import_test, a_refused_import_writes_nothing)
{
    const std::string one_tee = tee_file_text(tees_of(pine_blue));
    const std::string bad_line = "TARVIK TEES 1\n" + std::string(header) +
                                 "Oak Hill,White,F,70,69.5,118,\nPine,Blue,M,72,71.1,200,\n";
    struct refusal_case {
        const char* name;
        std::string golfer_file, tee_file, rows;   // "-": no such file
        std::vector<std::string> complaints;
        std::string left_name = "", left_bytes = "";   // a file a save cut short left
    };
    const refusal_case cases[] = {
        {"a bad row and a missing column",
         "JO SMITH               M",
         "-",
         "Oak,White,F,70,69.5,200,\n,Red,F,70,69.5,118,\n",
         {"tees.csv:2: slope 200 is not 55 - 155", "tees.csv:3: course is missing"}},
        {"a golfer not on file", "-", "-", pine_blue, {golfer + " does not exist"}},
        {"a tee table of a newer TARVIK",
         "JO SMITH               M",
         "TARVIK TEES 2\nnew things\n",
         pine_blue,
         {tees + " is of a newer TARVIK (format 2); its tees are not shown"}},
        {"a tee table that is not one",
         "JO SMITH               M",
         "course,tee\nA,B\n",
         pine_blue,
         {tees + " is not a TARVIK tee file"}},
        {"a line of the tee table that fails a check",
         "JO SMITH               M",
         bad_line,
         pine_blue,
         {tees + " line 4: slope 200 is not 55 - 155; tees read-only"}},
        {"what a save of the golfer file cut short left",
         "JO SMITH               M",
         one_tee,
         pine_blue,
         {"A save that did not finish left a new file:\n  " + golfer + ".new holds no rounds;\n  " +
          golfer + " holds no rounds.\nStart tarvik " + golfer +
          " first, which offers to put it in place; nothing was imported."},
         "SMITH.TVG.new",
         "JO SMITH               M"},
    };
    for (const refusal_case& c : cases) {
        for (bool dry_run : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (dry_run ? ", a dry run" : ""));
            std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
            if (c.golfer_file != "-")
                write_file(golfer, c.golfer_file);
            if (c.tee_file != "-")
                write_file(tees, c.tee_file);
            if (!c.left_name.empty())
                write_file(dir + "/" + c.left_name, c.left_bytes);
            const std::string before = files_in(dir);
            const import_outcome outcome = import(c.rows, dry_run);
            EXPECT_EQ(outcome.exit_code, 1);
            EXPECT_EQ(outcome.complaints, c.complaints);
            EXPECT_EQ(outcome.summary, "");
            EXPECT_EQ(files_in(dir), before);
        }
    }
}

TEST_F(tee_import_test, a_running_tarvik_on_the_golfer_refuses_the_import)
{
    write_file(golfer, "JO SMITH               M");
    lock_held_elsewhere other(golfer);
    ASSERT_TRUE(other.held());
    for (bool dry_run : {false, true}) {
        const import_outcome outcome = import(pine_blue, dry_run);
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_EQ(outcome.complaints,
                  std::vector<std::string>{golfer + " is in use by another TARVIK (process " +
                                           std::to_string(other.pid()) + ")."});
    }
    other.end();
    EXPECT_NE(access(tees.c_str(), F_OK), 0);
    EXPECT_EQ(import(pine_blue).exit_code, 0);   // with the other one gone
    EXPECT_EQ(read_file(tees), tee_file_text(tees_of(pine_blue)));
}

}   // namespace
