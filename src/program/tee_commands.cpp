// The tees on the command line (see transfer.h): --export-tees writes the
// table with each tee's course handicap for the present WHS index,
// --import-tees merges a CSV file's tees into it, and --handicap lays out
// what the golfer plays off on each tee that matches. The arithmetic and its
// lines are the engine's; this file reads the files and says what it found.
#include <cctype>
#include <string>
#include <vector>

#include "codepage/cp437_text.h"
#include "handicap/tee_handicaps.h"
#include "program/command_output.h"
#include "program/transfer.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "records/tee_file.h"
#include "records/tee_import.h"
#include "records/tee_lookup.h"

namespace {

// The golfer file read for a command that only reads it; `failure` names
// a missing one as the imports do.
struct golfer_read {
    golfer_file_contents contents;
    std::string failure;
};
golfer_read read_golfer()
{
    const std::string& path = program.golfer_path;
    golfer_file_read read = open_and_read_golfer_file(path);
    if (read.missing)
        return {{}, path + " does not exist"};
    return {std::move(read.contents), read.failure};
}

present_indexes indexes_of(const golfer_file_contents& golfer)
{
    const golfer_rounds rounds{golfer.rounds.data(), static_cast<int>(golfer.rounds.size()),
                               golfer.golfer.sex, program.this_year};
    return present_indexes_of(rounds);
}

int run_tee_export()
{
    const golfer_read golfer = read_golfer();
    if (!golfer.failure.empty())
        return failed(golfer.failure);
    const tee_table table = read_tee_table(program.tee_path, program.tee_path);
    if (!table.writable())
        return failed(table.message);
    const present_indexes indexes = indexes_of(golfer.contents);
    const std::string text = tee_export_text(table.tees, [&](const tee_record& tee) {
        tee_handicap_fields fields;
        if (indexes.whs) {
            fields.course_handicap_exact =
                decimal_text(whs_course_handicap_hundredths(*indexes.whs, tee.eighteen), 2);
            fields.course_handicap =
                std::to_string(whs_course_handicap(*indexes.whs, tee.eighteen));
        }
        return fields;
    });
    const std::string not_written = written_to_standard_output(text);
    return not_written.empty() ? 0 : failed(not_written);
}

int run_tee_import(const command_line& line)
{
    return import_csv_file(line.tee_file, [&](std::string_view text, const std::string& name) {
        return import_tees(text, name, program.golfer_path, line.dry_run);
    });
}

// A name without its trailing blanks, its ASCII letters upper-cased: the
// form in which a name typed and a name stored are compared.
std::string compared_form(std::string name)
{
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// What --handicap asks for, in the stored names' code page; a name that has
// no code page text matches no tee.
struct tee_search {
    bool typed_as_stored = true;
    std::string course, tee;   // compared forms; the tee empty for any
    char gender = ' ';         // ' ' for both
};

tee_search search_of(const command_line& line, char golfer_sex)
{
    tee_search search;
    const cp437_conversion course = utf8_to_cp437(line.course);
    const cp437_conversion tee = utf8_to_cp437(line.tee);
    search.typed_as_stored =
        course.failure == cp437_conversion::none && tee.failure == cp437_conversion::none;
    search.course = compared_form(course.text);
    search.tee = compared_form(tee.text);
    // The golfer's own gender unless one is given; with no sex on file, both.
    search.gender = line.gender != ' '                         ? line.gender
                    : (golfer_sex == 'M' || golfer_sex == 'F') ? golfer_sex
                                                               : ' ';
    return search;
}

bool matches(const tee_search& search, const tee_record& tee)
{
    return search.typed_as_stored &&
           same_name(std::string_view(tee.course, course_name_length), search.course) &&
           (search.tee.empty() || same_name(tee.tee, search.tee)) &&
           (search.gender == ' ' || tee.gender == search.gender);
}

// "PINE VALLEY BLUE M": what was asked for, as the messages name tees.
std::string asked_for_text(const command_line& line, const tee_search& search)
{
    std::string text = compared_form(line.course);
    if (!search.tee.empty())
        text += " " + compared_form(line.tee);
    if (search.gender != ' ')
        text += std::string(" ") + search.gender;
    return text;
}

// "PINE VALLEY BLUE M: par 72, course rating 71.1, slope 129, 6500 yards"
std::string tee_heading(const tee_record& tee)
{
    std::string text = tee_key_text(tee) + ": par " + std::to_string(tee.eighteen.par) +
                       ", course rating " + decimal_text(tee.eighteen.rating, 1) + ", slope " +
                       std::to_string(tee.eighteen.slope);
    if (tee.yardage != 0)
        text += ", " + std::to_string(tee.yardage) + " yards";
    return text;
}

int run_tee_handicaps(const command_line& line)
{
    const golfer_read golfer = read_golfer();
    if (!golfer.failure.empty())
        return failed(golfer.failure);
    // The tees of a table found wrong are shown as a start shows them, with what is wrong.
    const tee_table table = read_tee_table(program.tee_path, program.tee_path);
    if (!table.message.empty())
        say(stderr, table.message);
    const tee_search search = search_of(line, golfer.contents.golfer.sex);
    const play_format format =
        line.allowance != 0 ? play_format_of(line.allowance) : play_formats()[0];
    const present_indexes indexes = indexes_of(golfer.contents);
    std::string text;
    for (const tee_record& tee : table.tees) {
        if (!matches(search, tee))
            continue;
        text += (text.empty() ? "" : "\n") + tee_heading(tee) + "\n";
        for (const std::string& worked : tee_handicap_lines(indexes, tee, format))
            text += worked + "\n";
    }
    if (text.empty())
        return failed("No tee " + asked_for_text(line, search) + " in " + program.tee_path);
    const std::string not_written = written_to_standard_output(printable_text(text));
    return not_written.empty() ? 0 : failed(not_written);
}

}   // namespace

int run_tee_command(const command_line& line)
{
    if (line.action == command_action::export_tees)
        return run_tee_export();
    if (line.action == command_action::import_tees)
        return run_tee_import(line);
    return run_tee_handicaps(line);
}
