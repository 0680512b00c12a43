// The history report (F5): the golfer's whole handicap history written to
// the text file NAME.TVX, the older rounds first, then the last 20 rounds
// with their star marks as on the history display, then the worked
// computation of the present handicap. Row 25 shows the progress.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "displays/classic_history_rows.h"
#include "displays/displays.h"
#include "displays/report_computation.h"
#include "platform/file_ops.h"
#include "platform/owned_file.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace displays {

namespace {

double tenths(int value)
{
    return value / 10.0;
}

// The report is written under a new name beside NAME.TVX and renamed over
// it when complete, so that a link planted at either name is never written
// through and a failed write leaves the old report as it was.
std::string new_report_path()
{
    return program.report_path + ".new";
}

owned_file open_report()
{
    const std::string fresh = new_report_path();
    remove_if_there(fresh);
    return owned_file(create_new_text_file(fresh, file_mode_or(program.report_path, 0644)));
}

// Empty when the complete report stands under its name, else the reason.
std::string finish_report(std::FILE* file)
{
    const std::string fresh = new_report_path();
    if (finish_text_file(file) && file_ops().rename_file(fresh, program.report_path))
        return "";
    const std::string why = system_error_text(last_system_error());
    remove_if_there(fresh);
    return why;
}

int16_t report_failure(const std::string& why)
{
    show_message("Can't write " + program.report_path + ": " + why + ".  Strike a key.", true);
    wait_key();
    return key::main_menu;
}

// What the report shows of a name: bytes outside printable ASCII become
// blanks, so that the text file never carries control bytes.
std::string plain_ascii(std::string text)
{
    for (char& c : text)
        if (c < 32 || c > 126)
            c = ' ';
    return text;
}

void write_header(std::FILE* file)
{
    std::fprintf(file,
                 "%s                          T A R V I K%35s\n%s        HANDICAP HISTORY%31s\n\n"
                 "%33sYARD RAW ADJ RAT- SL-   SLOPE       NON-SLOPE +\n"
                 "DATE     COURSE%18s-AGE SCR SCR ING  OPE T DIFF INDEX  DIFF HCP  -\n",
                 program.today_text.c_str(), keyboard.clock_text.c_str(),
                 plain_ascii(program.golfer_name).c_str(),
                 plain_ascii(golfer_file_display_name()).c_str(), "", "");
}

// The round's own data, from the line break before it up to its slope; a
// NUL in the course name ends it early and blanks fill its 23 places.
void write_round_fields(std::FILE* file, const round_record& round, int rating)
{
    std::string course(round.course, course_name_length);
    course = plain_ascii(course.substr(0, course.find('\0')));
    std::fprintf(file, "\n%s %-23s", mmddyy_text(round.date).c_str(), course.c_str());
    if (round.yardage != 0)
        std::fprintf(file, "%5d", round.yardage);
    else
        std::fputs("     ", file);
    std::fprintf(file, "%4d%4d%5.1f%c", round.raw_score, round.adjusted_score, tenths(rating),
                 round.rating != 0 ? ' ' : 'y');
    if (round.slope != 0)
        std::fprintf(file, "%3d", round.slope);
    else
        std::fputs("   ", file);
}

long per_cent_done(long rounds_done)
{
    const long count = program.round_count;
    return (rounds_done * 100 + count / 2) / count;
}

// Row 25 shows how far the writing is after every round; the display is
// brought up to date only when the per cent shown changes.
void show_progress(int rounds_done, const char* format)
{
    const long per_cent = per_cent_done(rounds_done);
    char text[160];
    std::snprintf(text, sizeof text, format, program.report_path.c_str(), per_cent);
    show_message(text, false);
    if (rounds_done == 1 || per_cent != per_cent_done(rounds_done - 1))
        show_screen();
}

// A tournament flag outside printable ASCII (a NUL, a control byte) is
// written as a blank, so that the report stays plain text.
char flag_of(const round_record& round)
{
    return round.tournament >= 32 && round.tournament <= 126 ? round.tournament : ' ';
}

// The change column against the non-slope handicap of the line written last.
void write_change(std::FILE* file, int handicap, int previous_handicap)
{
    if (handicap != previous_handicap)
        std::fprintf(file, "%+3d", handicap - previous_handicap);
}

// The line of round j before the last 20, from its own window: the window
// position of round j is the window's last. `previous_handicap` is the
// handicap of the line before, and becomes this line's.
void write_older_line(std::FILE* file, int j, const round_digest& digest, int& previous_handicap)
{
    const classic_round_standing after =
        classic_standing_after(program.rounds_on_file(), j, digest);
    const handicap_results& results = after.results;
    const classic_history_row& standing = after.row;
    const int p = after.position;
    const round_record& round = round_at(j);
    write_round_fields(file, round, results.rating_used[p]);
    std::fprintf(file, " %c%5.1f", flag_of(round), tenths(results.differential[p]));
    if (standing.has_index)
        std::fprintf(file, "%6.1f%c", tenths(standing.index), standing.reduced_mark);
    else
        std::fputs("       ", file);
    std::fprintf(file, "%5.1f", tenths(results.ns_differential[p]));
    if (standing.has_index)
        std::fprintf(file, "%4d", standing.ns_handicap);
    // Here the change is written from the seventh round on (the display and
    // the last rounds below write it from the sixth).
    if (standing.has_index && j > fewest_rounds_for_index)
        write_change(file, standing.ns_handicap, previous_handicap);
    previous_handicap = standing.ns_handicap;
}

// The line of list row k of the last rounds, with its star marks; the first
// part's index and handicap fields are one narrower here to make room.
void write_last_line(std::FILE* file, int k, const classic_history_page& page,
                     int& previous_handicap)
{
    const handicap_results& results = page.bottom;
    const classic_history_row& standing = page.row[k];
    const int r = page.top + k;
    const round_record& round = round_at(r);
    write_round_fields(file, round, results.rating_used[k]);
    std::fprintf(file, " %c%5.1f%c", flag_of(round), tenths(results.differential[k]),
                 page.slope_mark[k]);
    if (standing.has_index)
        std::fprintf(file, "%5.1f%c", tenths(standing.index), standing.reduced_mark);
    else
        std::fputs("      ", file);
    std::fprintf(file, "%5.1f%c", tenths(results.ns_differential[k]), page.ns_mark[k]);
    if (standing.has_index)
        std::fprintf(file, "%3d", standing.ns_handicap);
    if (r >= fewest_rounds_for_index)
        write_change(file, standing.ns_handicap, previous_handicap);
    previous_handicap = standing.ns_handicap;
}

// Every round before the last 20, oldest first.
void write_older_rounds(std::FILE* file, int& previous_handicap)
{
    const round_digest digest = digest_rounds(program.rounds_on_file(), true);
    for (int j = 0; j < program.round_count - 20; ++j) {
        write_older_line(file, j, digest, previous_handicap);
        show_progress(j + 1, "Writing history to %s,%3ld%% complete. Please wait...");
    }
}

// The last 20 rounds (all when there are fewer), as the history display
// shows them when it starts.
classic_history_page write_last_rounds(std::FILE* file, int& previous_handicap)
{
    const classic_history_page page =
        run_classic_history_page(std::max(program.round_count - 20, 0));
    for (int k = 0; k < page.rows; ++k) {
        write_last_line(file, k, page, previous_handicap);
        show_progress(page.top + k + 1, "Writing history to %s,%3ld%% complete.  Please wait...");
    }
    return page;
}

// The file's full folder, cut from the left to fit the message line.
std::string folder_that_fits(const std::string& folder, size_t room)
{
    char full[PATH_MAX];
    std::string shown = realpath(folder.c_str(), full) != nullptr ? std::string(full) : folder;
    if (shown.size() > room)
        shown = "..." + shown.substr(shown.size() - (room - 3));
    return shown;
}

}   // namespace

// The message names the report's folder when the report is not written to
// the current folder, so that it can be found from anywhere.
std::string report_written_message()
{
    const std::string written =
        std::to_string(program.round_count) + " rounds have been written to ";
    const std::string& path = program.report_path;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return written + path + ".  Strike a key.";
    const std::string name = path.substr(slash + 1);
    const std::string before = written + name + " in ", after = ".  Strike a key.";
    const size_t room = static_cast<size_t>(screen_columns) - before.size() - after.size();
    return before + folder_that_fits(slash == 0 ? "/" : path.substr(0, slash), room) + after;
}

int16_t history_report()
{
    owned_file report = open_report();
    std::FILE* file = report.get();
    if (file == nullptr)
        return report_failure(system_error_text(last_system_error()));
    int previous_handicap = 0;   // of the line written last, for the change column
    write_header(file);
    write_older_rounds(file, previous_handicap);
    if (program.round_count > 20)
        std::fprintf(file, "\n%s", std::string(80, '=').c_str());
    const classic_history_page page = write_last_rounds(file, previous_handicap);
    write_report_computation(file, page);
    const std::string failure = finish_report(report.release());
    if (!failure.empty())
        return report_failure(failure);
    show_message(report_written_message(), false);
    wait_key();
    return key::main_menu;
}

}   // namespace displays
