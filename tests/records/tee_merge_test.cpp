// Imported tees merged into the table: a new key added, a tee equal to the
// one on file left alone, one with other figures put in its place with a
// warning at its line; and the summary lines of an import and a dry run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/tee_csv.h"
#include "records/tee_merge.h"

namespace {

const char* const header = "course,tee,gender,par,course_rating,slope,yardage\n";

// Passes the rows through the same reader an import uses, so expected tables get its upper-casing
// and can be compared whole with a merged table.
std::vector<tee_record> tees_of(const std::string& rows)
{
    const tee_csv_reading read = read_tee_csv(header + rows);
    // The streamed text is evaluated only when the check fails, so errors[0] is not touched on an
    // empty list. An ASSERT cannot stand here, as it needs a function returning void.
    EXPECT_TRUE(read.errors.empty()) << read.errors[0].text;
    return read.tees;
}

TEST(tee_merge, adds_new_keys_skips_equal_tees_and_replaces_others)
{
    const std::vector<tee_record> on_file = tees_of("Pine Valley,Blue,M,72,71.1,129,6500\n"
                                                    "Oak Hill,White,F,70,69.5,118,\n"
                                                    "Pine Valley,Red,F,72,70.4,125,\n");
    // The whole reading is kept, not just its tees, because merge_tees also needs the line of each
    // row for its warnings.
    const tee_csv_reading read =
        read_tee_csv(std::string(header) + "Pine Valley,Red,F,72,70.4,125,\n"        // equal
                                           "Pine Valley,Blue,M,72,71.3,130,6500\n"   // new figures
                                           "Augusta,Gold,M,72,76.2,148,7500\n"       // new
                                           "oak hill,white,f,70,69.5,118,5400\n");   // yardage
    ASSERT_TRUE(read.errors.empty());
    const tee_merge merge = merge_tees(on_file, read);
    EXPECT_EQ(merge.added, 1);
    EXPECT_EQ(merge.replaced, 2);
    EXPECT_EQ(merge.already_on_file, 1);
    // Must stop the test on a wrong count, since the next checks index both warnings.
    ASSERT_EQ(merge.warnings.size(), 2u);
    EXPECT_EQ(csv_message_text("tees.csv", merge.warnings[0], "warning: "),
              "tees.csv:3: warning: replaces PINE VALLEY BLUE M");
    // Only the yardage differs, blank on file and 5400 in the import, and that is enough to
    // replace the tee. The lower-case spelling still finds OAK HILL WHITE F.
    EXPECT_EQ(csv_message_text("tees.csv", merge.warnings[1], "warning: "),
              "tees.csv:5: warning: replaces OAK HILL WHITE F");
    // Three tees on file and one added make four; a replacement does not raise the number.
    // Augusta, third in the import, comes first by its key.
    EXPECT_EQ(merge.tees, tees_of("Augusta,Gold,M,72,76.2,148,7500\n"
                                  "Oak Hill,White,F,70,69.5,118,5400\n"
                                  "Pine Valley,Blue,M,72,71.3,130,6500\n"
                                  "Pine Valley,Red,F,72,70.4,125,\n"));
}

TEST(tee_merge, into_an_empty_table_and_of_nothing_new)
{
    const std::vector<tee_record> tees = tees_of("B,X,M,72,71.1,129,\nA,X,M,72,71.1,129,\n");
    const tee_merge first = merge_tees(
        {}, read_tee_csv(std::string(header) + "B,X,M,72,71.1,129,\nA,X,M,72,71.1,129,\n"));
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(first.tees, tees);
    // The import names only A, yet B has to stay: a merge does not delete tees the import leaves
    // out.
    const tee_merge again =
        merge_tees(tees, read_tee_csv(std::string(header) + "A,X,M,72,71.1,129,\n"));
    EXPECT_EQ(again.added + again.replaced, 0);
    EXPECT_EQ(again.already_on_file, 1);
    EXPECT_TRUE(again.warnings.empty());
    EXPECT_EQ(again.tees, tees);
}

TEST(tee_merge, summaries_count_the_tees_added_or_replaced)
{
    // An empty earlier_file means there is none to name. The dry-run summary is not given one at
    // all.
    struct summary_case {
        int added, replaced, already;
        const char* earlier_file;
        const char* imported;
        const char* dry_run;
    };
    // The leading number is added plus replaced, so 2 and 1 give 3 tees; those already on file are
    // told apart. With 0 and 0 the earlier file goes unnamed even though SMITH.TVD is passed.
    const summary_case cases[] = {
        {2, 1, 2, "SMITH.TVD",
         "Imported 3 tees into SMITH.TVC (1 replaces a tee; 2 were already on file; the earlier "
         "file is SMITH.TVD).",
         "3 tees would be imported into SMITH.TVC (1 would replace a tee; 2 are already on file)."},
        {0, 0, 5, "SMITH.TVD", "Imported 0 tees into SMITH.TVC (5 were already on file).",
         "0 tees would be imported into SMITH.TVC (5 are already on file)."},
        {5, 0, 0, "SMITH.TVD", "Imported 5 tees into SMITH.TVC (the earlier file is SMITH.TVD).",
         "5 tees would be imported into SMITH.TVC."},
        {1, 0, 0, "", "Imported 1 tee into SMITH.TVC.", "1 tee would be imported into SMITH.TVC."},
        {0, 2, 1, "SMITH.TVD",
         "Imported 2 tees into SMITH.TVC (2 replace tees; 1 was already on file; the earlier file "
         "is SMITH.TVD).",
         "2 tees would be imported into SMITH.TVC (2 would replace tees; 1 is already on file)."},
    };
    for (const summary_case& c : cases) {
        SCOPED_TRACE(c.imported);
        // Only the three counts are filled in; the summaries have to come out right with no tees
        // or warnings in the merge.
        tee_merge merge;
        merge.added = c.added;
        merge.replaced = c.replaced;
        merge.already_on_file = c.already;
        EXPECT_EQ(tee_import_summary(merge, "SMITH.TVC", c.earlier_file), c.imported);
        EXPECT_EQ(tee_dry_run_summary(merge, "SMITH.TVC"), c.dry_run);
    }
}

}   // namespace
