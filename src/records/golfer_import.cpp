// The import of rounds from a CSV text (see golfer_import.h), in the order a
// start takes: the text read and checked first, so that a bad one touches
// nothing; then the golfer's lock and the refusal of anything a save cut
// short left (import_outcome.h), the load, the merge, and the program's own
// save.
#include "records/golfer_import.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "records/csv_round_fields.h"
#include "records/csv_rounds.h"
#include "records/golfer_file.h"
#include "records/golfer_save.h"
#include "records/round_placing.h"

namespace {

struct merge {
    std::vector<round_record> added;   // not on file before, in the text's order
    int already_on_file = 0;
    int on_a_date_and_course_on_file = 0;     // added, beside a round on file with other figures
    std::vector<csv_line_message> warnings;   // in line order
};

std::string date_and_course(const round_record& round)
{
    return std::to_string(round.date) + std::string(round.course, course_name_length);
}

std::string other_figures_warning(const round_record& round, const std::string& path)
{
    return path + " already holds a round at " + course_name_utf8(round.course) + " on " +
           csv_date_text(round.date) + " with other figures; imported as another round";
}

// The rows of the text equal to one round, as far as the rows go.
struct equal_rows {
    int count = 0;
    size_t last_line = 0;
    bool last_imported = false;
};

std::string repeat_warning(const equal_rows& earlier)
{
    const std::string line = std::to_string(earlier.last_line);
    return earlier.last_imported ? "the same round as line " + line + "; both imported"
                                 : "the same round as line " + line +
                                       ", which was already on file; imported as another round";
}

// A row is skipped while the file holds as many rounds equal to it as the
// text has rows equal to it up to that row: the same text imported twice
// adds nothing, and a text's own repeats (two equal rounds of a day, as an
// export writes them) are all kept. A row imported beside an equal row of
// the text, or on the date and at the course of a round on file with other
// figures (a corrected score, a rating added), is named with a warning.
merge sort_out(const csv_rounds& read, const std::vector<round_record>& rounds,
               const std::string& path)
{
    std::unordered_map<std::string, int> on_file;
    std::unordered_set<std::string> dates_and_courses;
    for (const round_record& round : rounds) {
        ++on_file[round_image(round)];
        dates_and_courses.insert(date_and_course(round));
    }
    merge result;
    std::unordered_map<std::string, equal_rows> rows;
    for (size_t i = 0; i < read.rounds.size(); ++i) {
        const round_record& round = read.rounds[i];
        const std::string image = round_image(round);
        const auto held = on_file.find(image);
        const int equal_on_file = held == on_file.end() ? 0 : held->second;
        equal_rows& earlier = rows[image];
        const bool repeat = earlier.count > 0;
        ++earlier.count;
        const bool imported = earlier.count > equal_on_file;
        if (!imported) {
            ++result.already_on_file;
        } else {
            result.added.push_back(round);
            if (equal_on_file == 0 && dates_and_courses.count(date_and_course(round)) != 0) {
                ++result.on_a_date_and_course_on_file;
                result.warnings.push_back({read.lines[i], other_figures_warning(round, path)});
            }
            if (repeat)
                result.warnings.push_back({read.lines[i], repeat_warning(earlier)});
        }
        earlier.last_line = read.lines[i];
        earlier.last_imported = imported;
    }
    return result;
}

// Each new round in its date's place, in the text's order; the count was
// checked against the capacity before.
void put_in_place(std::vector<round_record>& rounds, const std::vector<round_record>& added)
{
    auto count = static_cast<int16_t>(rounds.size());
    bool changed = false;
    rounds.resize(rounds.size() + added.size());
    const rounds_to_change places{rounds.data(), count, static_cast<int16_t>(rounds.size()),
                                  changed};
    for (const round_record& round : added)
        place_new_round(places, round);
}

// "1 has the date and course of a round on file", or nothing.
void add_dates_and_courses_on_file(std::vector<std::string>& parts, const merge& m)
{
    const int n = m.on_a_date_and_course_on_file;
    if (n > 0)
        parts.push_back(std::to_string(n) + (n == 1 ? " has" : " have") +
                        " the date and course of a round on file");
}

std::string dry_run_summary(const merge& m, bool missing, const std::string& path)
{
    std::vector<std::string> parts;
    if (m.already_on_file > 0)
        parts.push_back(std::to_string(m.already_on_file) +
                        (m.already_on_file == 1 ? " is" : " are") + " already on file");
    add_dates_and_courses_on_file(parts, m);
    if (missing && !m.added.empty())
        parts.push_back("a new golfer file");
    const std::string what =
        m.added.empty() ? "No rounds would be imported"
                        : rounds_text(static_cast<long>(m.added.size())) + " would be imported";
    return what + " into " + path + in_brackets(parts) + ".";
}

std::string import_summary(const merge& m, bool missing, const std::string& path,
                           size_t rounds_after)
{
    if (m.added.empty())
        return "No rounds imported into " + path +
               (m.already_on_file > 0
                    ? " (" + std::to_string(m.already_on_file) + " already on file)."
                    : ".");
    std::vector<std::string> parts;
    if (m.already_on_file > 0)
        parts.push_back(std::to_string(m.already_on_file) +
                        (m.already_on_file == 1 ? " was" : " were") + " already on file");
    add_dates_and_courses_on_file(parts, m);
    // A golfer file of no rounds (made at the start's "create?") is not worth
    // naming as the backup.
    const bool had_rounds = rounds_after > m.added.size();
    if (missing)
        parts.push_back("a new golfer file");
    else if (had_rounds)
        parts.push_back("the earlier file is " + golfer_save_names(path).backup);
    return "Imported " + rounds_text(static_cast<long>(m.added.size())) + " into " + path +
           in_brackets(parts) + ".";
}

// "SMITH.TVG would hold 1986 rounds with the 6 new ones; ...".
std::string too_many_rounds(size_t total, size_t added, const std::string& path)
{
    const std::string new_ones =
        added == 1 ? "the new one" : "the " + std::to_string(added) + " new ones";
    return path + " would hold " + std::to_string(total) + " rounds with " + new_ones +
           "; TARVIK keeps at most " + std::to_string(max_rounds_capacity) +
           ". Nothing was imported.";
}

// Everything after the lock is taken; `saved` once the golfer file is written.
import_outcome import_under_lock(import_outcome outcome, const csv_rounds& read,
                                 const std::string& csv_name, const std::string& path, bool dry_run,
                                 const golfer_lock& lock, bool& saved)
{
    // A golfer not yet on file reads as a new golfer: a blank name and sex.
    golfer_file_read golfer = open_and_read_golfer_file(path);
    if (!golfer.failure.empty())
        return refused_import(outcome, golfer.failure);
    const bool missing = golfer.missing;
    std::vector<round_record>& rounds = golfer.contents.rounds;
    // After the file is closed: closing any descriptor of it would let go of the lock.
    const std::string not_locked = lock_after_load(lock, path);
    if (!not_locked.empty())
        return refused_import(outcome, not_locked);
    const merge m = sort_out(read, rounds, path);
    const size_t total = rounds.size() + m.added.size();
    if (total > static_cast<size_t>(max_rounds_capacity))
        return refused_import(outcome, too_many_rounds(total, m.added.size(), path));
    add_message_lines(outcome.complaints, in_line_order(read.warnings, m.warnings), csv_name,
                      "warning: ");
    if (dry_run) {
        outcome.summary = dry_run_summary(m, missing, path);
        return outcome;
    }
    if (!m.added.empty()) {
        put_in_place(rounds, m.added);
        if (!save_said(outcome, save_golfer_file(path, golfer.contents.golfer, rounds), path))
            return outcome;
        saved = true;
    }
    outcome.summary = import_summary(m, missing, path, rounds.size());
    return outcome;
}

}   // namespace

import_outcome import_rounds(std::string_view csv, const std::string& csv_name,
                             const std::string& path, uint16_t today, bool dry_run)
{
    import_outcome outcome;
    const csv_rounds read = read_csv_rounds(csv, today);
    if (!text_may_be_imported(outcome, csv_name, read.errors, read.unused_columns, read.warnings))
        return outcome;
    return import_with_golfer_locked(
        std::move(outcome), path, dry_run,
        [&](import_outcome locked, const golfer_lock& lock, bool& saved) {
            return import_under_lock(std::move(locked), read, csv_name, path, dry_run, lock, saved);
        });
}
