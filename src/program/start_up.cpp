// Start-up, in its order: the display check, the command line, the golfer's
// lock, what a save cut short left, the golfer file, the tee table, the round
// arrays, the text-file tables and today's dates; and the end of the run,
// which saves the golfer file and the tee table when they changed. Only start-up talks to the user
// before the full screen: it asks the questions, and it alone ends a start that cannot go on, with
// the message of what went wrong.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "menu/main_menu.h"
#include "platform/file_ops.h"
#include "platform/owned_file.h"
#include "platform/platform.h"
#include "platform/signals.h"
#include "program/command_line.h"
#include "program/program.h"
#include "program/transfer.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "records/golfer_save.h"
#include "records/program_state.h"
#include "records/tee_file.h"
#include "records/tee_merge.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "viewer/text_file.h"

namespace {

// The one way a start (or an end) that cannot go on is reported: the message
// on standard error, then the end of the program with exit code 1.
[[noreturn]] void fail_start(const std::string& message)
{
    platform().print_plain(message + "\n");
    end_program(1);
}

void check_display()
{
    const display_check check = platform().check_display();
    if (!check.is_terminal)
        fail_start("TARVIK needs a terminal.\n" + check.found);
    if (!check.usable)
        fail_start("25x80 color mode not available on this system.\n" + check.found);
}

// The folders a text file was looked for in, one a line, the current one
// with its full name.
std::string folders_searched()
{
    std::string text = "It was looked for in:";
    for (const std::string& folder : text_file_folders()) {
        text += "\n  " + folder;
        char here[PATH_MAX];
        if (folder == "." && getcwd(here, sizeof here) != nullptr)
            text += std::string(" (the current folder, ") + here + ")";
    }
    return text;
}

void read_text_file_tables()
{
    for (text_file_kind kind : {rules_file, help_file, about_file}) {
        const std::string path = find_text_file(kind);
        std::string not_regular;
        const owned_file file(path.empty() ? nullptr : open_regular_file(path, not_regular));
        if (!not_regular.empty())
            fail_start(path + " is " + not_regular + ", not a text file.");
        if (file == nullptr)
            fail_start("Can't open " + text_file_name(kind) + ", re-copy it to your hard disk.\n" +
                       folders_searched());
        count_text_file(kind, file.get());
        program.text_file_path[kind] = path;
    }
}

// The day before today in packed-date fields, with February of the years
// divisible by 4 holding 29 days.
uint16_t day_before(int year_field, int month, int day)
{
    if (--day == 0) {
        if (--month == 0) {
            month = 12;
            --year_field;
        }
        day = days_in_month(month, year_field);
    }
    return pack_date_fields(year_field, month, day);
}

}   // namespace

// Dates are kept from 1985 to 2084 (two-digit years 85..99 and 00..84): a
// clock outside them would store dates that wrap or cannot be typed back.
std::string system_date_refusal(const clock_reading& now)
{
    if (now.year >= 1985 && now.year <= 2084)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.month, now.day, now.year);
    return std::string("The system date ") + text +
           " is outside 1985 to 2084. Set the clock and start TARVIK again.";
}

void set_dates_of_today(int year, int month, int day)
{
    program.today_text = mmddyy_text(month, day, year);
    program.this_year = static_cast<uint8_t>(year_field_of(year));
    program.today = pack_date_fields(program.this_year, month, day);
    program.yesterday = day_before(program.this_year, month, day);
}

namespace {

// --help, --version and a wrong command line are answered without a
// terminal and without touching a file; the rounds and the tees in and out
// as CSV and the handicaps of a tee run without a terminal too.
int answer_command_line(const command_line& line)
{
    if (line.action == command_action::usage_error) {
        std::fputs(usage_error_text(line.error).c_str(), stderr);
        return usage_error_exit;
    }
    if (runs_without_terminal(line.action))
        return run_transfer(line, platform().now());
    std::fputs((line.action == command_action::help ? usage_text() : version_text()).c_str(),
               stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Whether a file holds more than a golfer file's header: a backup of no
// rounds (the new golfer's empty file made at the start) is not worth a word.
bool holds_rounds(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_size > golfer_header_size;
}

// "Saved 80 rounds to SMITH.TVG (the earlier file is SMITH.TVQ)." for a
// file the run saved, the earlier file named when it held anything.
std::string saved_line(const std::string& what, const std::string& path, bool earlier_held,
                       const std::string& backup, const save_result& saved)
{
    std::string text = "Saved " + what + " to " + path;
    if (earlier_held)
        text += " (the earlier file is " + backup + ")";
    if (!saved.not_synced.empty())
        text += " but " + saved.not_synced;
    return text + ".\n";
}

// The lines left on the terminal after a run that saved: one for each file
// written, the golfer file first.
void tell_what_was_saved(const run_saves& saved)
{
    // A data file given as a link keeps its backup beside the file it names.
    if (saved.golfer.written) {
        const std::string backup = golfer_save_names(program.golfer_path).backup;
        platform().print_plain(saved_line(rounds_text(program.round_count), program.golfer_path,
                                          holds_rounds(backup), backup, saved.golfer));
    }
    if (saved.tees.written) {
        const std::string backup = tee_save_names(program.tee_path).backup;
        platform().print_plain(saved_line(tees_text(static_cast<long>(program.tees.tees.size())),
                                          program.tee_path, holds_tees(backup), backup,
                                          saved.tees));
    }
}

// The questions of the start, on the terminal; the answer upper-cased.
int ask(const std::string& question)
{
    platform().print_question(question);
    const int answer = platform().read_plain_key();
    platform().print_question("\n");
    return std::toupper(answer);
}

void restore_or_fail(const leftover& found, const file_summary& chosen)
{
    const save_result restored = restore_leftover(found, chosen);
    if (!restored.written)
        fail_start(restored.failure);
    if (!restored.not_synced.empty())
        platform().print_plain(not_synced_line(restored, found.target.path, "restored") + "\n");
}

// A whole new file beside the file: put in its place, or kept for the next
// save to replace.
void offer_new_file_in_place(const leftover& found)
{
    platform().print_question(leftover_text(found));
    if (ask("Put it in place of " + found.target.path + " (which becomes " + found.backup.path +
            ")? (Y/N)") == 'Y') {
        restore_or_fail(found, found.fresh);
        return;
    }
    platform().print_question(found.fresh.path + " is kept until the next save replaces it.\n");
}

// The file is missing but a whole new file or backup stands: which one is
// restored, or, when both stand, which of them. Any other answer ends the
// start and leaves both as they are.
void offer_restore(const leftover& found)
{
    platform().print_question(leftover_text(found));
    if (found.fresh.whole && found.backup.whole) {
        const int answer = ask("Restore which? N = " + found.fresh.path +
                               ", Q = " + found.backup.path + ", any other key ends TARVIK");
        if (answer != 'N' && answer != 'Q')
            end_program(1);
        restore_or_fail(found, answer == 'N' ? found.fresh : found.backup);
        return;
    }
    const file_summary& only = found.fresh.whole ? found.fresh : found.backup;
    if (ask("Restore it as " + found.names.path + "? (Y/N)") != 'Y')
        end_program(1);
    restore_or_fail(found, only);
}

// What a save cut short left of a data file is offered back before the file
// is opened, so that it is never passed over for a blank new one.
void offer_what_a_save_left(const save_names& names, const data_file_kind& data_file)
{
    remove_unfinished_files(names);
    const leftover found = find_leftover(names, data_file);
    if (found.kind == leftover_kind::new_file_beside_target)
        offer_new_file_in_place(found);
    else if (found.kind == leftover_kind::target_missing)
        offer_restore(found);
}

// The golfer file read into the run; a missing one is created as a new
// golfer when the user says so.
void load_golfer()
{
    const std::string& path = program.golfer_path;
    golfer_file_read read = open_and_read_golfer_file(path);
    if (read.missing) {
        if (ask(path + " does not exist, create? (Y/N)") != 'Y')
            end_program(1);
        const std::string failure = create_golfer_file(path);
        if (!failure.empty())
            fail_start(failure);
        read = open_and_read_golfer_file(path);
    }
    if (!read.failure.empty() || read.missing)
        fail_start(read.failure);
    take_golfer_file(read.contents);
}

// The tee table beside the golfer file: whatever is wrong with it, the
// rounds load and work, and what is wrong is said on the main menu.
void load_tee_table()
{
    take_tee_table(read_tee_table(program.tee_path, tee_file_display_name()));
    if (!program.tees.message.empty())
        menu::set_main_menu_notice(program.tees.message);
}

// Asks on the message line whether to end the run with its changes unsaved.
bool leave_without_saving()
{
    show_message("Leave without saving? (Y/N)", true);
    return wait_key() == 'Y';
}

bool save_failed_before = false;
run_saves saved_this_run;
int exit_code = 0;

// What each file's latest save came to: a file written once stays written,
// whatever a later save of the other file came to.
void keep_what_was_saved(const run_saves& saves)
{
    if (saves.golfer_tried)
        saved_this_run.golfer = saves.golfer;
    if (saves.tees_tried)
        saved_this_run.tees = saves.tees;
}

// F10 on the main menu ends the run once the golfer file and the tee table
// are safe: a failed save of either keeps the program on the main menu with
// its message, so that room can be made and F10 struck again, which saves
// only what is still to be saved; when that save fails too, the user may
// leave without saving.
bool may_leave()
{
    if (!anything_to_save())
        return true;
    const run_saves saves = save_what_changed();
    keep_what_was_saved(saves);
    const std::string failure = saves.failure();
    if (failure.empty())
        return true;
    if (save_failed_before && leave_without_saving()) {
        exit_code = 1;
        return true;
    }
    save_failed_before = true;
    menu::set_main_menu_notice(failure);
    return false;
}

// A failure of a save or a folder not synced, on the plain screen.
void tell_abrupt_save(const save_result& saved, const std::string& path)
{
    if (!saved.failure.empty())
        platform().print_plain(saved.failure + "\n");
    if (!saved.not_synced.empty())
        platform().print_plain(not_synced_line(saved, path) + "\n");
}

// An orderly signal ends the run as F10 does, without asking: the checked
// rounds and the tees are saved, and a failure is said on the plain screen.
void end_interrupted_run()
{
    const run_saves saved = save_at_an_abrupt_end();
    platform().end_screen();
    tell_abrupt_save(saved.golfer, program.golfer_path);
    tell_abrupt_save(saved.tees, program.tee_path);
    end_program(1);
}

}   // namespace

void start_up(int argc, char** argv)
{
    check_display();
    // The command line has refused a missing or wrong name already.
    const std::string name = read_command_line(argc, argv).golfer_name;
    const std::string refused = build_file_names(name);
    if (!refused.empty())
        fail_start(refused);
    const std::string not_a_file = golfer_file_refusal(program.golfer_path);
    if (!not_a_file.empty())
        fail_start(not_a_file);
    // Before anything touches the golfer's files.
    const golfer_lock lock = lock_golfer(program.golfer_path);
    const std::string refusal = lock_refusal(lock, program.golfer_path);
    if (!refusal.empty())
        fail_start(refusal);
    if (!lock.warning.empty())
        platform().print_plain(lock.warning + "\n");
    // The golfer file's leftovers first, then the tee table's.
    for (const golfer_data_file& file : golfer_data_files(program.golfer_path))
        offer_what_a_save_left(file.names, file.kind);
    load_golfer();
    // After the file is closed: closing any descriptor of it would let go of the lock.
    const std::string not_locked = lock_after_load(lock, program.golfer_path);
    if (!not_locked.empty())
        fail_start(not_locked);
    load_tee_table();
    read_text_file_tables();
    const clock_reading now = platform().now();
    const std::string wrong_date = system_date_refusal(now);
    if (!wrong_date.empty())
        fail_start(wrong_date);
    set_dates_of_today(now.year, now.month, now.day);
}

// The full screen ends as it is: leaving it restores what the terminal
// showed before, so nothing more is drawn on the way out.
void end_of_run()
{
    release_golfer_lock();
    clear_round_arrays();
    platform().end_screen();
    tell_what_was_saved(saved_this_run);
}

int run_program(int argc, char** argv)
{
    const command_line line = read_command_line(argc, argv);
    if (line.action != command_action::run)
        return answer_command_line(line);
    save_failed_before = false;
    saved_this_run = {};
    exit_code = 0;
    start_up(argc, argv);
    platform().start_screen();
    try {
        do
            command_loop();
        while (!may_leave());
    } catch (const run_interrupted&) {
        end_interrupted_run();
    }
    end_of_run();
    return exit_code;
}
