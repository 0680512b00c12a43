// Recovery at start: a save that did not finish may have left the golfer's
// data under the new file's name or only under the backup name. Such a file
// is never passed over for a blank new golfer: the user is told what was
// found, each file with its rounds and last date, and asked whether to
// restore it. Only whole files are offered: what a save writes before its
// new file is whole goes, and a restore that fails takes away what it wrote.
#include <sys/stat.h>

#include <cctype>
#include <cstring>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_file.h"
#include "records/program_state.h"

namespace {

// What a file found at start holds.
struct file_summary {
    std::string path;
    bool whole = false;   // a regular file of a golfer file's length
    long rounds = 0;
    uint16_t last_date = 0;   // the latest date of its rounds, 0 when none has one
};

file_summary summary_of(const std::string& path)
{
    file_summary file;
    file.path = path;
    struct stat info {};
    std::vector<uint8_t> bytes;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !file_ops().read_whole_file(path, bytes))
        return file;
    const long length = static_cast<long>(bytes.size());
    file.whole = is_golfer_file_length(length);
    if (!file.whole)
        return file;
    file.rounds = (length - golfer_header_size) / round_record_size;
    for (long i = 0; i < file.rounds; ++i) {
        const round_record round =
            decode_round(&bytes[static_cast<size_t>(golfer_header_size + i * round_record_size)]);
        if (round.date > file.last_date)
            file.last_date = round.date;
    }
    return file;
}

// "SMITH.TVQ holds 1920 rounds to 11/03/26", "... holds no rounds".
std::string holds_text(const file_summary& file)
{
    if (!file.whole)
        return file.path + " is not a complete golfer file";
    if (file.rounds == 0)
        return file.path + " holds no rounds";
    std::string text = file.path + " holds " + std::to_string(file.rounds) +
                       (file.rounds == 1 ? " round" : " rounds");
    if (file.last_date != 0)
        text += " to " + mmddyy_text(file.last_date);
    return text;
}

int ask(const std::string& question)
{
    platform().print_question(question);
    const int answer = platform().read_plain_key();
    platform().print_question("\n");
    return std::toupper(answer);
}

void remove_if_there(const std::string& path)
{
    if (file_ops().file_exists(path))
        file_ops().remove_file(path);
}

// The backup stays as it is: its bytes are copied under the new file's
// temporary name, synced, and renamed to the golfer name; what was written
// goes again when that fails.
bool restore_copy_of(const std::string& path, const save_names& names)
{
    remove_if_there(names.unfinished);
    if (copy_as_new_file(path, names.unfinished) &&
        file_ops().rename_file(names.unfinished, names.golfer))
        return true;
    const int error = last_system_error();
    remove_if_there(names.unfinished);
    note_system_error(error);
    return false;
}

void restore(const file_summary& found, const save_names& names)
{
    const bool restored = found.path == names.fresh
                              ? file_ops().rename_file(names.fresh, names.golfer)
                              : restore_copy_of(found.path, names);
    if (!restored)
        fail_start("Can't restore " + found.path + " as " + program.golfer_path + ": " +
                   std::strerror(last_system_error()) + ".");
    file_ops().sync_directory_of(names.golfer);
}

}   // namespace

void remove_unfinished_files(const std::string& golfer_path)
{
    const save_names names = save_names_for(golfer_path);
    if (!names.failure.empty())
        return;
    for (const std::string& path : {names.unfinished, names.backup_fresh}) {
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            file_ops().remove_file(path);
    }
}

bool offer_recovery()
{
    const std::string& golfer = program.golfer_path;
    const save_names names = save_names_for(golfer);
    const file_summary fresh = summary_of(names.fresh);
    const file_summary backup = summary_of(names.backup);
    if (!fresh.whole && !backup.whole)
        return false;
    if (fresh.whole && backup.whole) {
        platform().print_question(golfer + " does not exist, but " + holds_text(fresh) + "; " +
                                  holds_text(backup) + ".\n");
        const int answer = ask("Restore which? N = " + fresh.path + ", Q = " + backup.path +
                               ", any other key ends TARVIK");
        if (answer != 'N' && answer != 'Q')
            end_program(1);
        restore(answer == 'N' ? fresh : backup, names);
        return true;
    }
    const file_summary& found = fresh.whole ? fresh : backup;
    platform().print_question(golfer + " does not exist, but " + holds_text(found) + ".\n");
    if (ask("Restore it as " + golfer + "? (Y/N)") != 'Y')
        end_program(1);
    restore(found, names);
    return true;
}

void report_leftover_new_file()
{
    const save_names names = save_names_for(program.golfer_path);
    if (!names.failure.empty())
        return;
    const file_summary fresh = summary_of(names.fresh);
    if (!fresh.whole || !file_ops().file_exists(names.golfer))
        return;   // not a new file of a save, or the golfer file is to be restored
    platform().print_question("A save that did not finish left a new file: " + holds_text(fresh) +
                              "; " + holds_text(summary_of(names.golfer)) + ".\n");
    if (ask("Put it in place of " + names.golfer + " (which becomes " + names.backup +
            ")? (Y/N)") != 'Y') {
        platform().print_question(names.fresh + " is kept until the next save replaces it.\n");
        return;
    }
    const std::string failure = install_new_file(names);
    if (!failure.empty())
        fail_start(failure);
}
