// The import of rounds into the golfer file: each new round in its date's
// place, rounds already on file skipped, counted, so that a second import
// adds nothing and a text's own repeats are kept, the rows that repeat or
// stand beside a round on file named, what was done said in one line, and
// all or nothing: on any error,
// on too many rounds, under the lock of a running TARVIK, beside what a save
// cut short left of the golfer file or the tee table, and on a dry run the
// golfer's files stay as they were.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "records/golfer_file.h"
#include "records/golfer_import.h"
#include "records/golfer_lock.h"
#include "records/tee_csv.h"
#include "test_support.h"

namespace {

// Asks the system directly and not through the file operations, so lock_file_watch can call it
// from its own file_exists() without being called again itself.
bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// A round of the tests: a date as YYYY-MM-DD (empty for none) and a name.
struct named_round {
    const char* date;
    const char* name;
};

// An undated round packs to 0. Otherwise the fields are cut out by position, so the text must have
// the full YYYY-MM-DD width: 2024-05-01 gives 2024, 5 and 1.
uint16_t packed(const char* date)
{
    if (*date == '\0')
        return 0;
    const std::string text = date;
    return pack_date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                     std::stoi(text.substr(8, 2)));
}

// Builds the 33 bytes a round takes in the golfer file. The name is copied over the blank course
// without its ending zero, so the blanks after it stay; it must fit the course field.
std::string image_of(const named_round& r)
{
    round_record round = blank_round();
    round.date = packed(r.date);
    std::copy(r.name, r.name + std::strlen(r.name), round.course);
    // These two figures match the "88,71.2" that csv_of() writes, 712 being 71.2 in tenths. A
    // named_round put on file and the same one in the text are therefore one and the same round to
    // the import, which is how the cases make rows that are already on file.
    round.adjusted_score = 88;
    round.rating = 712;
    uint8_t image[round_record_size];
    encode_round(round, image);
    return std::string(reinterpret_cast<const char*>(image), round_record_size);
}

const std::string jo_smith = "JO SMITH               M";

std::string golfer_file_of(const std::vector<named_round>& rounds)
{
    std::string file = jo_smith;
    for (const named_round& r : rounds)
        file += image_of(r);
    return file;
}

// Gives only the four columns below; image_of() leaves the other fields as blank_round() has them,
// so both describe the same round.
std::string csv_of(const std::vector<named_round>& rounds)
{
    std::string text = "date,course,adjusted_score,rating\n";
    for (const named_round& r : rounds)
        text += std::string(r.date) + "," + r.name + ",88,71.2\n";
    return text;
}

// The course names of a golfer file's rounds, in file order, joined by " ".
std::string names_in(const std::string& file)
{
    std::string names;
    // Steps from the end of the 24-byte header one whole record at a time; a piece shorter than a
    // record at the end would not be read.
    for (size_t at = golfer_header_size; at + round_record_size <= file.size();
         at += round_record_size) {
        // The course follows the two bytes of the date. A course of blanks only is cut to nothing,
        // since find_last_not_of() then gives npos and npos + 1 is 0.
        std::string course = file.substr(at + 2, course_name_length);
        course.erase(course.find_last_not_of(' ') + 1);
        names += (names.empty() ? "" : " ") + course;
    }
    return names;
}

class golfer_import_test : public program_test {
protected:
    // The backup's name is spelled out here and not taken from program, so the cases also check
    // that the import uses the .TVQ file beside the golfer's.
    void SetUp() override
    {
        program_test::SetUp();
        dir = make_scratch_folder("import");
        ASSERT_TRUE(build_file_names(dir + "/smith").empty());
        path = program.golfer_path;
        backup = dir + "/SMITH.TVQ";
    }
    void TearDown() override
    {
        release_golfer_lock();
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    // "rounds.csv" is only the name that complaints start with; the text itself is passed in, and
    // no such file is made.
    import_outcome import(const std::string& csv, bool dry_run = false)
    {
        return import_rounds(csv, "rounds.csv", path, program.today, dry_run);
    }

    std::string dir, path, backup;
};

TEST_F(golfer_import_test, each_new_round_goes_after_the_last_round_dated_on_or_before_it)
{
    struct place_case {
        const char* name;
        std::vector<named_round> on_file, read;
        const char* after;
    };
    // With A on 05-01 and B on 05-10, C of 05-05 goes after A, E of 05-10 after B, and D, with
    // nothing on or before it, to the front. In the third case B, dated 05-01, is the last round
    // on file, so C goes behind it although A is later than C. In the last, U packs to 0, below
    // any date; were it compared like the others, C would land behind U and not before it.
    const place_case cases[] = {
        {"between, before all, after the same date, after all",
         {{"2024-05-01", "A"}, {"2024-05-10", "B"}},
         {{"2024-05-05", "C"}, {"2024-04-01", "D"}, {"2024-05-10", "E"}, {"2024-05-20", "F"}},
         "D A C B E F"},
        {"new rounds of one place in date order, of one date in their order",
         {{"2024-05-01", "A"}, {"2024-05-10", "B"}},
         {{"2024-05-08", "X"}, {"2024-05-06", "Y"}, {"2024-05-08", "Z"}},
         "A Y X Z B"},
        {"rounds out of order on file keep their places",
         {{"2024-05-10", "A"}, {"2024-05-01", "B"}},
         {{"2024-05-05", "C"}, {"2024-05-12", "D"}, {"2024-04-01", "E"}},
         "E A B C D"},
        {"a round without a date is passed over",
         {{"", "U"}, {"2024-05-01", "A"}},
         {{"2024-04-01", "C"}},
         "C U A"},
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path, golfer_file_of(c.on_file));
        const import_outcome outcome = import(csv_of(c.read));
        EXPECT_EQ(outcome.complaints, std::vector<std::string>{});
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(names_in(read_file(path)), c.after);
        // The golfer's name and sex must come through a rewrite of the rounds untouched.
        EXPECT_EQ(read_file(path).substr(0, golfer_header_size), jo_smith);
    }
}

TEST_F(golfer_import_test, what_was_done_is_said_and_the_file_saved_with_its_backup)
{
    const std::vector<named_round> two = {{"2024-05-01", "A"}, {"2024-05-10", "B"}};
    const std::string two_on_file = golfer_file_of(two);
    struct summary_case {
        const char* name;
        bool on_file;   // SMITH.TVG holds A and B, else there is none
        std::vector<named_round> read;
        bool dry_run;
        std::string summary;
        std::string after;   // SMITH.TVG afterwards, empty for none
    };
    // The summary's wording follows the count and the run: "round" or "rounds", "was already on
    // file" after an import but "is" in a dry run. The brackets vanish when there is nothing to
    // put in them. A new golfer's file gets a header of 24 blanks, and with no rounds to import no
    // file is made.
    const summary_case cases[] = {
        {"new rounds beside one on file",
         true,
         {{"2024-05-01", "A"}, {"2024-05-20", "C"}, {"2024-05-21", "D"}},
         false,
         "Imported 2 rounds into " + path + " (1 was already on file; the earlier file is " +
             backup + ").",
         golfer_file_of({two[0], two[1], {"2024-05-20", "C"}, {"2024-05-21", "D"}})},
        {"one new round",
         true,
         {{"2024-05-20", "C"}},
         false,
         "Imported 1 round into " + path + " (the earlier file is " + backup + ").",
         golfer_file_of({two[0], two[1], {"2024-05-20", "C"}})},
        {"nothing new", true, two, false,
         "No rounds imported into " + path + " (2 already on file).", two_on_file},
        {"a text of no rounds",
         true,
         {},
         false,
         "No rounds imported into " + path + ".",
         two_on_file},
        {"a dry run",
         true,
         {{"2024-05-01", "A"}, {"2024-05-20", "C"}, {"2024-05-21", "D"}},
         true,
         "2 rounds would be imported into " + path + " (1 is already on file).",
         two_on_file},
        {"a dry run with nothing new", true, two, true,
         "No rounds would be imported into " + path + " (2 are already on file).", two_on_file},
        {"a new golfer",
         false,
         {{"2024-05-20", "C"}},
         false,
         "Imported 1 round into " + path + " (a new golfer file).",
         std::string(24, ' ') + image_of({"2024-05-20", "C"})},
        {"a dry run for a new golfer", false, two, true,
         "2 rounds would be imported into " + path + " (a new golfer file).", ""},
        {"nothing for a new golfer", false, {}, false, "No rounds imported into " + path + ".", ""},
    };
    for (const summary_case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the files of the case before must go, or its backup would
        // be taken for this one's.
        std::remove(path.c_str());
        std::remove(backup.c_str());
        if (c.on_file) {
            write_file(path, two_on_file);
            // Sets a mode of its own on the file, to see below that the saved file has it too.
            chmod(path.c_str(), 0640);
        }
        const import_outcome outcome = import(csv_of(c.read), c.dry_run);
        EXPECT_EQ(outcome.complaints, std::vector<std::string>{});
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.summary, c.summary);
        EXPECT_EQ(exists(path) ? read_file(path) : "", c.after);
        // A case saves when the expected file differs from what stood before; dry runs and texts
        // with nothing new come out false. A backup is expected only where there also was an
        // earlier file to keep, so a new golfer has none.
        const bool saved = c.after != (c.on_file ? two_on_file : "");
        EXPECT_EQ(exists(backup), saved && c.on_file);
        if (saved && c.on_file) {
            EXPECT_EQ(read_file(backup), two_on_file);
            // The save puts a new file in the old one's place; the mode must be carried over to
            // it.
            struct stat info {};
            stat(path.c_str(), &info);
            EXPECT_EQ(info.st_mode & 0777, 0640u);
        }
        // The same text again adds nothing.
        if (saved) {
            // The rounds just saved are now on file, so the same text finds nothing to add.
            // rfind() with position 0 tests that the summary starts with these words.
            const std::string once = read_file(path);
            EXPECT_EQ(import(csv_of(c.read)).summary.rfind("No rounds imported into", 0), 0u);
            EXPECT_EQ(read_file(path), once);
        }
    }
}

// A golfer file made at the start's "create?" holds no rounds: its backup is
// not worth naming.
TEST_F(golfer_import_test, the_first_rounds_of_an_empty_golfer_file_name_no_backup)
{
    write_file(path, std::string(golfer_header_size, ' '));
    const import_outcome outcome = import(csv_of({{"2024-05-20", "C"}}));
    // The whole sentence is compared, so neither "a new golfer file" nor the backup may be
    // mentioned, though the file stood before the import.
    EXPECT_EQ(outcome.summary, "Imported 1 round into " + path + ".");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(read_file(path),
              std::string(golfer_header_size, ' ') + image_of({"2024-05-20", "C"}));
}

// The golfer's files as they stand: each file's bytes and change time.
std::string files_in(const std::string& dir)
{
    std::string listing;
    // A file that is absent adds nothing to the listing, so one that appears or goes shows as a
    // change. The change time catches a rewrite with the same bytes. The lock file is not among
    // the names and does not count here.
    for (const char* name : {"SMITH.TVG", "SMITH.TVQ", "SMITH.TVG.new"}) {
        const std::string file = dir + "/" + name;
        struct stat info {};
        if (stat(file.c_str(), &info) == 0)
            listing += std::string(name) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
                       std::to_string(info.st_mtim.tv_nsec) + " " + read_file(file) + "\n";
    }
    return listing;
}

TEST_F(golfer_import_test, any_error_writes_nothing_and_names_the_first_20_bad_lines)
{
    write_file(path, golfer_file_of({{"2024-05-01", "A"}}));
    std::string csv = "date,course,adjusted_score,rating\n2024-05-02,GOOD,88,71.2\n";
    for (int i = 0; i < 25; ++i)
        csv += "2024-05-03,BAD,88,95.0\n";
    const std::string before = files_in(dir);
    for (bool dry_run : {false, true}) {
        const import_outcome outcome = import(csv, dry_run);
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_EQ(outcome.summary, "");
        // 20 named lines, 3 to 22, and one more entry that counts the other 5.
        ASSERT_EQ(outcome.complaints.size(), 21u);
        EXPECT_EQ(outcome.complaints[0], "rounds.csv:3: rating \"95.0\": Rating not 50.0 - 90.0");
        EXPECT_EQ(outcome.complaints[19].substr(0, 14), "rounds.csv:22:");
        EXPECT_EQ(outcome.complaints[20], "... and 5 more");
        EXPECT_EQ(files_in(dir), before);
    }
}

TEST_F(golfer_import_test, more_than_1985_rounds_in_all_are_refused)
{
    // 1980 on file and 6 new ones make 1986, one over the limit. The new rounds have dates of
    // their own, 06-01 to 06-06, so that none is skipped as already on file.
    std::vector<named_round> on_file(1980, {"2024-05-01", "A"});
    write_file(path, golfer_file_of(on_file));
    const std::string before = files_in(dir);
    std::string csv = "date,course,adjusted_score,rating\n";
    for (int i = 0; i < 6; ++i)
        csv += "2024-06-0" + std::to_string(i + 1) + ",NEW,88,71.2\n";
    const import_outcome outcome = import(csv);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.complaints,
              std::vector<std::string>{path + " would hold 1986 rounds with the 6 new ones; "
                                              "TARVIK keeps at most 1985. Nothing was imported."});
    EXPECT_EQ(files_in(dir), before);

    // One fewer makes the most a golfer holds.
    csv.erase(csv.rfind("2024-06-06"));
    // Cutting the text at its last date drops the sixth row: 1980 + 5 = 1985 is accepted, which
    // puts the limit exactly between the two.
    EXPECT_EQ(import(csv).exit_code, 0);
    EXPECT_EQ(read_file(path).size(), 24u + 1985u * 33u);
}

TEST_F(golfer_import_test, a_running_tarvik_on_the_golfer_refuses_the_import_and_the_dry_run)
{
    write_file(path, jo_smith);
    // The lock is held by another process, whose number the complaint must give. The dry run is
    // refused as well, although it would write nothing.
    lock_held_elsewhere other(path);
    ASSERT_TRUE(other.held());
    const std::string csv = csv_of({{"2024-05-20", "C"}});
    for (bool dry_run : {false, true}) {
        const import_outcome outcome = import(csv, dry_run);
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_EQ(outcome.complaints,
                  std::vector<std::string>{path + " is in use by another TARVIK (process " +
                                           std::to_string(other.pid()) + ")."});
    }
    // Once the other process has let go, the same text goes in, so the lock alone was the reason
    // for the refusals.
    other.end();
    EXPECT_EQ(read_file(path), jo_smith);
    EXPECT_EQ(import(csv).exit_code, 0);   // with the other one gone
}

TEST_F(golfer_import_test, what_a_save_cut_short_left_is_refused_never_buried)
{
    const std::string one = golfer_file_of({{"2024-05-01", "A"}});
    const std::string two = golfer_file_of({{"2024-05-01", "A"}, {"2024-05-10", "B"}});
    struct leftover_case {
        const char* name;
        std::string golfer, fresh, backup_file;   // empty for none
        std::string said;
        std::string tees, tees_fresh;   // SMITH.TVC and SMITH.TVC.new, empty for none
    };
    // The name under which a save's new file waits before it is put in place; the tee table has
    // its own, built the same way.
    const std::string fresh = path + ".new";
    const std::string tees = dir + "/SMITH.TVC", tees_fresh = tees + ".new";
    const tee_record a = tee_of("A", "BLUE", 'M'), b = tee_of("B", "BLUE", 'M');
    // The advice depends on what is left. Without a golfer file the import must not start a new
    // one, as that would pass over the rounds in the backup or the new file. With the file or tee
    // table in place, the waiting new file has to be settled first. Each file is described by its
    // number of rounds and latest date, or its number of tees.
    const leftover_case cases[] = {
        {"a backup and no golfer file", "", "", one,
         path + " does not exist, but " + backup + " holds 1 round to 05/01/24.\nStart tarvik " +
             path + " to restore it first; nothing was imported.",
         "", ""},
        {"a new file and a backup and no golfer file", "", two, one,
         path + " does not exist, but\n  " + fresh + " holds 2 rounds to 05/10/24;\n  " + backup +
             " holds 1 round to 05/01/24.\nStart tarvik " + path +
             " to restore it first; nothing was imported.",
         "", ""},
        {"a new file beside the golfer file", one, two, "",
         "A save that did not finish left a new file:\n  " + fresh +
             " holds 2 rounds to 05/10/24;\n  " + path +
             " holds 1 round to 05/01/24.\nStart tarvik " + path +
             " first, which offers to put it in place; nothing was imported.",
         "", ""},
        {"a new file beside the tee table", one, "", "",
         "A save that did not finish left a new file:\n  " + tees_fresh + " holds 2 tees;\n  " +
             tees + " holds 1 tee.\nStart tarvik " + path +
             " first, which offers to put it in place; nothing was imported.",
         tee_file_text({a}), tee_file_text({a, b})},
    };
    for (const leftover_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the files of the case before, since an empty field in a case means that the file
        // must be absent, not empty.
        for (const std::string& file : {path, fresh, backup, tees, tees_fresh})
            std::remove(file.c_str());
        if (!c.tees.empty())
            write_file(tees, c.tees);
        if (!c.tees_fresh.empty())
            write_file(tees_fresh, c.tees_fresh);
        if (!c.golfer.empty())
            write_file(path, c.golfer);
        if (!c.fresh.empty())
            write_file(fresh, c.fresh);
        if (!c.backup_file.empty())
            write_file(backup, c.backup_file);
        const std::string before = files_in(dir);
        for (bool dry_run : {false, true}) {
            const import_outcome outcome = import(csv_of({{"2024-05-20", "C"}}), dry_run);
            EXPECT_EQ(outcome.exit_code, 1);
            // The message has several lines but is a single complaint, so it is compared as a
            // vector of one.
            EXPECT_EQ(outcome.complaints, std::vector<std::string>{c.said});
            EXPECT_EQ(files_in(dir), before);
        }
    }
}

TEST_F(golfer_import_test, rows_that_repeat_or_stand_beside_a_round_on_file_are_named_and_counted)
{
    // PINE VALLEY on 2026-05-01 with 88 and 71.2, and its rows in the text.
    const named_round pine = {"2026-05-01", "PINE VALLEY"};
    // This row is equal in every field to the round that image_of() makes from pine, so it counts
    // as on file. The next has the same date and course but a score of 90, which makes it another
    // round.
    const std::string same = "2026-05-01,PINE VALLEY,88,71.2\n";
    const std::string other = "2026-05-01,PINE VALLEY,90,71.2\n";
    const std::string head = "date,course,adjusted_score,rating\n";
    const std::string held = "rounds.csv:2: warning: " + path +
                             " already holds a round at PINE VALLEY on 2026-05-01 with other "
                             "figures; imported as another round";
    struct warning_case {
        const char* name;
        std::vector<named_round> on_file;
        std::string csv;
        std::vector<std::string> said;   // on standard error, by the dry run and the import
        std::string would, did;          // the dry run's summary and the import's
        size_t rounds_after;
    };
    const warning_case cases[] = {
        {"a corrected score of a round on file",
         {pine},
         head + other,
         {held},
         "1 round would be imported into " + path +
             " (1 has the date and course of a round on file).",
         "Imported 1 round into " + path +
             " (1 has the date and course of a round on file; the earlier file is " + backup + ").",
         2},
        {"two equal rows into a new golfer",
         {},
         head + same + same,
         {"rounds.csv:3: warning: the same round as line 2; both imported"},
         "2 rounds would be imported into " + path + " (a new golfer file).",
         "Imported 2 rounds into " + path + " (a new golfer file).",
         2},
        {"three equal rows, one of them on file",
         {pine},
         head + same + same + same,
         {"rounds.csv:3: warning: the same round as line 2, which was already on file; imported "
          "as another round",
          "rounds.csv:4: warning: the same round as line 3; both imported"},
         "2 rounds would be imported into " + path + " (1 is already on file).",
         "Imported 2 rounds into " + path + " (1 was already on file; the earlier file is " +
             backup + ").",
         3},
        {"two other rows beside an equal one, a cut name and a column not used between",
         {pine},
         "Date,Course,Adjusted Score,Rating,Notes\n" + same + other +
             "2026-05-02,THE ROYAL AND ANCIENT GOLF CLUB,88,71.2\n" +
             "2026-05-01,PINE VALLEY,88,72.0,windy\n",
         {"rounds.csv: column Notes is not used",
          "rounds.csv:3: warning: " + path +
              " already holds a round at PINE VALLEY on 2026-05-01 with other figures; imported "
              "as another round",
          "rounds.csv:4: warning: the course name is cut to its first 23 characters, \"THE ROYAL "
          "AND ANCIENT G\"",
          "rounds.csv:5: warning: " + path +
              " already holds a round at PINE VALLEY on 2026-05-01 with other figures; imported "
              "as another round"},
         "3 rounds would be imported into " + path +
             " (1 is already on file; 2 have the date and course of a round on file).",
         "Imported 3 rounds into " + path +
             " (1 was already on file; 2 have the date and course of a round on file; the "
             "earlier file is " +
             backup + ").",
         4},
        {"a row repeated beside a round on file with other figures",
         {pine},
         head + other + other,
         {held,
          "rounds.csv:3: warning: " + path +
              " already holds a round at PINE VALLEY on 2026-05-01 with other figures; "
              "imported as another round",
          "rounds.csv:3: warning: the same round as line 2; both imported"},
         "2 rounds would be imported into " + path +
             " (2 have the date and course of a round on file).",
         "Imported 2 rounds into " + path +
             " (2 have the date and course of a round on file; the earlier file is " + backup +
             ").",
         3},
        {"another course or another day is no warning",
         {pine},
         head + "2026-05-01,PINE VALLEY 2,90,71.2\n2026-05-02,PINE VALLEY,90,71.2\n",
         {},
         "2 rounds would be imported into " + path + ".",
         "Imported 2 rounds into " + path + " (the earlier file is " + backup + ").",
         3},
    };
    for (const warning_case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : {path, backup})
            std::remove(file.c_str());
        if (!c.on_file.empty())
            write_file(path, golfer_file_of(c.on_file));
        const std::string before = files_in(dir);
        // The dry run comes first, on the untouched file, and must give the same warnings as the
        // import that follows, so the user can judge by it beforehand.
        const import_outcome dry = import(c.csv, true);
        EXPECT_EQ(dry.complaints, c.said);
        EXPECT_EQ(dry.summary, c.would);
        EXPECT_EQ(files_in(dir), before);
        const import_outcome done = import(c.csv);
        EXPECT_EQ(done.exit_code, 0);
        EXPECT_EQ(done.complaints, c.said);
        EXPECT_EQ(done.summary, c.did);
        const std::string after = read_file(path);
        // Checks the number of rounds by the size: 24 + 33 for each, so 4 rounds are 156 bytes.
        EXPECT_EQ(after.size(), golfer_header_size + c.rounds_after * round_record_size);
        // The same text again adds nothing, and names no row as imported.
        const import_outcome again = import(c.csv);
        EXPECT_EQ(again.summary.rfind("No rounds imported into", 0), 0u) << again.summary;
        // Warnings about a cut name or an unused column may come again, since they concern the
        // text. Those that say a row was imported may not, as this time no row was.
        for (const std::string& line : again.complaints)
            EXPECT_EQ(line.find("imported"), std::string::npos) << line;
        EXPECT_EQ(read_file(path), after);
    }
}

}   // namespace

namespace {

// File operations that note whether the lock file stands while the import
// looks for the golfer's files.
class lock_file_watch : public file_operations {
public:
    explicit lock_file_watch(std::string lock) : lock_path(std::move(lock)) {}
    // The import looks for the golfer's files through this call, which makes it a moment inside
    // the import at which the lock file can be seen. A check after it returns would miss one made
    // and taken away again.
    bool file_exists(const std::string& path) override
    {
        lock_file_seen = lock_file_seen || exists(lock_path);
        return file_operations::file_exists(path);
    }
    // Once true it stays true, however many files are looked for afterwards.
    bool lock_file_seen = false;

private:
    std::string lock_path;
};

// A dry run never makes the lock file, not even for a while; an import that
// wrote nothing (nothing new, or refused) takes away the one it made; one
// that stood before stays, and an import that saved leaves it, as every run
// does.
TEST_F(golfer_import_test, an_import_that_writes_nothing_leaves_no_lock_file)
{
    const std::string lock = dir + "/SMITH.TVL";
    const std::string one = golfer_file_of({{"2024-05-01", "A"}});
    const std::string new_round = csv_of({{"2024-05-20", "C"}});
    struct trace_case {
        const char* name;
        std::string golfer, fresh;   // SMITH.TVG and SMITH.TVG.new before, empty for none
        std::string csv;
        bool dry_run;
        int exit_code;
        bool saved;
    };
    // Covers the ways an import can end without saving: a dry run, nothing new, and refusals over
    // the count, a waiting new file and a golfer file of a wrong length ("JO SMITH" is 8 bytes).
    // Only the last case saves.
    const trace_case cases[] = {
        {"a dry run", one, "", new_round, true, 0, false},
        {"a dry run for a new golfer", "", "", new_round, true, 0, false},
        {"nothing new", one, "", csv_of({{"2024-05-01", "A"}}), false, 0, false},
        {"too many rounds", golfer_file_of(std::vector<named_round>(1985, {"2024-05-01", "A"})), "",
         new_round, false, 1, false},
        {"a save cut short waiting", one,
         golfer_file_of({{"2024-05-01", "A"}, {"2024-05-10", "B"}}), new_round, false, 1, false},
        {"a golfer file that does not load", "JO SMITH", "", new_round, false, 1, false},
        {"an import that saved", one, "", new_round, false, 0, true},
    };
    for (const trace_case& c : cases) {
        // Each case runs without and with a lock file standing beforehand, because what the import
        // may remove depends on whether it made the file.
        for (bool lock_there : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (lock_there ? ", a lock file there" : ""));
            // The folder is quoted for the shell but the pattern is not, so that it is still
            // expanded. It takes the lock file as well, which the case before may have left.
            std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
            if (!c.golfer.empty())
                write_file(path, c.golfer);
            if (!c.fresh.empty())
                write_file(path + ".new", c.fresh);
            if (lock_there)
                write_file(lock, "");
            lock_file_watch watch(lock);
            set_file_ops(&watch);
            EXPECT_EQ(import(c.csv, c.dry_run).exit_code, c.exit_code);
            set_file_ops(nullptr);
            // An import that may write has its lock file in place before it looks for the golfer's
            // files; a dry run shows one only if it stood there already.
            EXPECT_EQ(watch.lock_file_seen, lock_there || !c.dry_run);
            // With no lock file beforehand, one remains only after a save. One that stood before
            // remains in every case.
            EXPECT_EQ(exists(lock), lock_there || c.saved);
            // The file may stay but the lock may not: after the import returns, the golfer is free
            // for the next run.
            EXPECT_FALSE(golfer_lock_held(path));
        }
    }
}

// A new lock file whose mode cannot be set, and a folder that cannot be
// synced after the save, are said on standard error; the import is done.
TEST_F(golfer_import_test, what_the_import_could_not_make_sure_of_is_said)
{
    struct said_case {
        // The name of the file operation that is made to fail, with EIO; the messages carry the
        // system's text for it, "Input/output error".
        const char* failing;
        std::string said;
    };
    const said_case cases[] = {
        {"change_mode", "warning: can't make " + dir +
                            "/SMITH.TVL readable by other users (Input/output error); their "
                            "TARVIK may be refused on SMITH."},
        {"sync_directory_of", path + " is saved, but the folder was not synced (Input/output "
                                     "error): a power cut now could lose it."},
    };
    for (const said_case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Takes away the lock file too, so that each import makes a new one; setting its mode, the
        // first case's failure, belongs to a lock file newly made.
        std::system(("rm -f '" + dir + "'/SMITH.*").c_str());
        write_file(path, jo_smith);
        file_call_fails failing(c.failing, EIO);
        set_file_ops(&failing);
        const import_outcome outcome = import(csv_of({{"2024-05-20", "C"}}));
        set_file_ops(nullptr);
        // Neither failure undoes the import: the exit code stays 0 and the round is on file, with
        // the warning as the only complaint. The summary names no backup because the earlier file
        // was a header without rounds.
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.complaints, std::vector<std::string>{c.said});
        EXPECT_EQ(outcome.summary, "Imported 1 round into " + path + ".");
        EXPECT_EQ(names_in(read_file(path)), "C");
    }
}

}   // namespace
