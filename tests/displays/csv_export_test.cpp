// The rounds written as CSV: each round's eight fields as the file holds
// them (quoted where they must be, the code page as UTF-8), the computed
// columns equal to what the history display (F2) and the WHS index history
// (F8) show, course names that a spreadsheet would run guarded, and a round
// trip through the import that gives the same rounds, byte for byte, for a
// golfer of the most rounds there are, two equal rounds among them.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "displays/csv_export.h"
#include "displays/displays.h"
#include "records/csv.h"
#include "records/date_arithmetic.h"
#include "records/golfer_file.h"
#include "records/golfer_import.h"
#include "records/golfer_lock.h"
#include "test_support.h"

namespace {

std::string trimmed(const std::string& text)
{
    return std::string(trim_blanks(text));
}

// A value as the WHS screens write it ("+1.5" below zero, "NH" or "-----"
// for none), as the export writes it ("-1.5", empty).
std::string as_exported(const std::string& shown)
{
    const std::string text = trimmed(shown);
    if (text == "NH" || text == "-----")
        return "";
    return text[0] == '+' ? "-" + text.substr(1) : text;
}

class csv_export_test : public program_test {
protected:
    // The fields of the export's rows after its header.
    std::vector<std::vector<std::string>> exported_rows()
    {
        const csv_text read = read_csv(displays::rounds_as_csv(program.rounds_on_file()), ',');
        EXPECT_EQ(read.error, "");
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 1; i < read.rows.size(); ++i)
            rows.push_back(read.rows[i].fields);
        return rows;
    }

    // 25 rounds of this year: tournament rounds that lower the classic index
    // (the 't' of F2), scores below the rating (differentials below zero), a
    // round rated from its yardage and one without a slope (no WHS score).
    void add_rounds_of_every_kind()
    {
        for (int i = 0; i < 25; ++i) {
            const bool tournament = i == 20 || i == 22;
            const int adjusted = tournament ? 66 : i == 3 ? 68 : 90 + i % 7;
            add_round(pack_date(2026, 1 + i / 3, 1 + i % 3 * 9), adjusted, i == 5 ? 0 : 712,
                      i == 9 ? 0 : 125, 6500, "COURSE", tournament ? 'T' : ' ');
        }
    }
};

TEST_F(csv_export_test, a_round_is_written_as_the_file_holds_it)
{
    add_round(pack_date(2024, 5, 1), 88, 715, 125, 6500, "PEBBLE, \"OLD\"", 'T', 90);
    add_round(pack_date(2024, 5, 2), 88, 0, 0, 6000, " CAF\x82 \x01", ' ', 0);
    add_round(0, 0, 0, 0, 0, "");
    add_round(pack_date(2024, 5, 3), 70, 715, 125, 0, "-1.5 ON 10", ' ', 0);
    const std::string text = displays::rounds_as_csv(program.rounds_on_file());
    std::istringstream lines(text);
    std::string header, first, second, third, fourth;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    std::getline(lines, fourth);
    EXPECT_EQ(header, "date,course,yardage,raw_score,adjusted_score,rating,slope,tournament,"
                      "differential,handicap_index,whs_differential,whs_index");
    EXPECT_EQ(first, "2024-05-01,\"PEBBLE, \"\"OLD\"\"\",6500,90,88,71.5,125,T,14.9,,14.9,");
    // Rated from its yardage (a man's 6000 yards rate 68.2), on no slope.
    EXPECT_EQ(second, "2024-05-02, CAF\xc3\xa9 \xe2\x98\xba,6000,,88,,,,19.8,,,");
    EXPECT_EQ(third.substr(0, 9), ",,,,0,,,,");
    // A name a spreadsheet would run gets its ' in front; numbers stay numbers.
    EXPECT_EQ(fourth, "2024-05-03,'-1.5 ON 10,,,70,71.5,125,,-1.4,,-1.4,");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(csv_export_test, the_computed_columns_are_what_f2_and_f8_show)
{
    add_rounds_of_every_kind();
    const auto rows = exported_rows();
    ASSERT_EQ(rows.size(), 25u);
    const int top = 5;   // both screens open on the last 20 rounds

    keys.push_key(key::f10);
    displays::history_display();
    bool reduced = false, below_zero = false;
    for (int row = 4; row < 24; ++row) {
        const std::vector<std::string>& fields = rows[static_cast<size_t>(top + row - 4)];
        SCOPED_TRACE("F2 row " + std::to_string(row));
        EXPECT_EQ(fields[8], trimmed(row_text(row, 57, 61)));
        EXPECT_EQ(fields[9], trimmed(row_text(row, 64, 67)));
        reduced = reduced || row_text(row, 68, 68) == "t";
        below_zero = below_zero || fields[8][0] == '-';
    }
    EXPECT_TRUE(reduced);   // the case holds an index lowered for tournament scores
    EXPECT_TRUE(below_zero);

    keys.push_key(key::f10);
    displays::whs_history_display();
    for (int row = 4; row < 24; ++row) {
        const std::vector<std::string>& fields = rows[static_cast<size_t>(top + row - 4)];
        SCOPED_TRACE("F8 row " + std::to_string(row));
        EXPECT_EQ(fields[10], as_exported(row_text(row, 47, 51)));
        EXPECT_EQ(fields[11], as_exported(row_text(row, 58, 62)));
    }
    EXPECT_EQ(rows[9][10], "");   // no slope, no WHS score
    EXPECT_EQ(rows[0][9], "");    // no classic index before the fifth round
    EXPECT_EQ(rows[0][11], "");   // nor a WHS index before the third score
}

TEST_F(csv_export_test, an_import_of_the_export_gives_the_same_rounds_byte_for_byte)
{
    // clang-format off
    const char* courses[] = {
        "PINE VALLEY", "PEBBLE, \"OLD\" LINKS", " A LEADING BLANK", "CAF\x82 DU LAC \xe1",
        "A NAME OF 23 CHARACTERS", "", "SIGNS \x01\x7f\xb3", "SEMI;COLON",
        "=1+1", "+A", "-1.5", "@SUM(1)", "'QUOTED", "'=A", "=CMD|' /C CALC'!A0", "'",
    };
    // clang-format on
    // The second round is the first again: two equal rounds on one day.
    for (int i = 0; i < max_rounds_capacity; ++i) {
        const int r = i == 1 ? 0 : i;
        const int adjusted = 70 + r % 40;
        const bool rated = r % 5 != 0;
        add_round(add_days(pack_date(1990, 1, 1), r * 6), adjusted, rated ? 650 + r % 200 : 0,
                  r % 7 == 0 ? 0 : 55 + r % 101, rated && r % 3 == 0 ? 0 : 3000 + r % 4001,
                  courses[static_cast<size_t>(r) % std::size(courses)], r % 11 == 0 ? 'T' : ' ',
                  r % 4 == 0 ? 0 : adjusted + r % 9);
    }
    const std::string rounds = golfer_file_image().substr(golfer_header_size);
    const std::string csv = displays::rounds_as_csv(program.rounds_on_file());

    const std::string dir = make_scratch_folder("export");
    ASSERT_EQ(build_file_names(dir + "/copy"), "");
    const import_outcome outcome =
        import_rounds(csv, "export", program.golfer_path, program.today, false);
    EXPECT_EQ(
        outcome.complaints,
        std::vector<std::string>{"export:3: warning: the same round as line 2; both imported"});
    EXPECT_EQ(outcome.summary,
              "Imported 1985 rounds into " + program.golfer_path + " (a new golfer file).");
    std::ifstream in(program.golfer_path, std::ios::binary);
    const std::string copy(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(copy.substr(0, golfer_header_size), std::string(golfer_header_size, ' '));
    EXPECT_TRUE(copy.substr(golfer_header_size) == rounds);   // 65,505 bytes, not printed
    // Imported again, the export adds nothing: both equal rounds are on file.
    EXPECT_EQ(import_rounds(csv, "export", program.golfer_path, program.today, false).summary,
              "No rounds imported into " + program.golfer_path + " (1985 already on file).");
    remove_scratch_folder(dir);
}

}   // namespace
