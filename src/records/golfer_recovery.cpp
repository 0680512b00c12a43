// Recovery at start: a save that did not finish may have left the golfer's
// data under the new file's name or only under the backup name. Such a file
// is never passed over for a blank new golfer: the user is told what was
// found and asked whether to restore it.
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <ctime>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_file.h"
#include "records/program_state.h"

namespace {

std::string date_and_time(time_t seconds)
{
    std::tm t{};
    localtime_r(&seconds, &t);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", t.tm_mon + 1, t.tm_mday,
                  t.tm_year % 100, t.tm_hour, t.tm_min);
    return text;
}

bool answered_yes(const std::string& question)
{
    platform().print_plain(question + " (Y/N)");
    const int answer = platform().read_plain_key();
    platform().print_plain("\n");
    return std::toupper(answer) == 'Y';
}

std::string found_text(const std::string& path, long rounds, const std::string& written)
{
    return path + " holds a complete golfer file: " + std::to_string(rounds) +
           (rounds == 1 ? " round" : " rounds") + ", written " + written + ".";
}

// The backup stays as it is: its bytes are copied under the golfer name,
// through the new file's name, where an unfinished new file (of no use, or
// it would have been restored itself) gives way first.
bool restore_copy_of(const std::string& path, const save_names& names)
{
    if (file_ops().file_exists(names.fresh))
        file_ops().remove_file(names.fresh);
    return copy_as_new_file(path, names.fresh) && file_ops().rename_file(names.fresh, names.golfer);
}

[[noreturn]] void restore_failed(const std::string& path)
{
    fail_start("Can't restore " + path + " as " + program.golfer_path + ": " +
               std::strerror(last_system_error()) + ".");
}

}   // namespace

bool is_complete_golfer_file(const std::string& path, long& rounds, std::string& written)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const long length = static_cast<long>(info.st_size);
    if (!is_golfer_file_length(length))
        return false;
    rounds = (length - golfer_header_size) / round_record_size;
    written = date_and_time(info.st_mtime);
    return true;
}

bool offer_recovery()
{
    const std::string& golfer = program.golfer_path;
    const save_names names = save_names_for(golfer);
    long rounds = 0;
    std::string written;
    std::string found;
    if (is_complete_golfer_file(names.fresh, rounds, written))
        found = names.fresh;
    else if (is_complete_golfer_file(names.backup, rounds, written))
        found = names.backup;
    else
        return false;
    platform().print_plain(golfer + " does not exist, but " + found_text(found, rounds, written) +
                           "\n");
    if (!answered_yes("Restore it as " + golfer + "?"))
        end_program(1);
    const bool restored = found == names.fresh ? file_ops().rename_file(names.fresh, golfer)
                                               : restore_copy_of(found, names);
    if (!restored)
        restore_failed(found);
    return true;
}

void report_leftover_new_file()
{
    const save_names names = save_names_for(program.golfer_path);
    long rounds = 0;
    std::string written;
    if (!is_complete_golfer_file(names.fresh, rounds, written))
        return;   // an unfinished new file holds nothing of use; the next save replaces it
    platform().print_plain("A save that did not finish left " +
                           found_text(names.fresh, rounds, written) + "\n");
    if (!answered_yes("Put it in place of " + names.golfer + " (which becomes " + names.backup +
                      ")?")) {
        platform().print_plain(names.fresh + " is kept until the next save replaces it.\n");
        return;
    }
    const std::string failure = install_new_file(names);
    if (!failure.empty())
        fail_start(failure);
}
