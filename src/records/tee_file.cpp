// The tee table's file (see tee_file.h): one more file of bytes to the safe
// save and the recovery, and a read that never keeps the golfer's rounds from
// loading, whatever stands under the name.
#include "records/tee_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/file_ops.h"
#include "platform/platform.h"
#include "records/golfer_save.h"
#include "records/safe_save_internal.h"
#include "records/tee_csv.h"
#include "records/tee_merge.h"

namespace {

tee_table table_of(tee_file_state state, const std::string& message)
{
    tee_table table;
    table.state = state;
    table.message = message;
    return table;
}

// The tees of a file's bytes when every line of it passes.
file_holding tee_file_holding(const std::vector<uint8_t>& bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The name is empty because the message is dropped here; only the state and the tees are used.
    const tee_file_reading read = read_tee_file(text, "");
    file_holding holding;
    // One failed line makes the state read_only, so a file with 11 good rows and one bad one is
    // not whole and `holds` is left unset.
    holding.whole = read.state == tee_file_state::fine;
    if (holding.whole)
        holding.holds =
            read.tees.empty() ? "no tees" : tees_text(static_cast<long>(read.tees.size()));
    return holding;
}

}   // namespace

const data_file_kind tee_file_kind = {"tee file", tee_file_holding};

// An empty result is passed on as it is: tee_save_names turns it into a failure, read_tee_table
// into a read-only table.
std::string tee_file_path(const std::string& golfer_path)
{
    return name_beside_saved_file(golfer_path, "TVC");
}

save_names tee_save_names(const std::string& tee_path)
{
    if (tee_path.empty()) {
        save_names names;
        names.failure = "Save failed: can't find the folder the tee file stands in";
        return names;
    }
    return save_names_for(tee_path, "TVD");
}

tee_table read_tee_table(const std::string& tee_path, const std::string& file_name)
{
    if (tee_path.empty())
        return table_of(tee_file_state::read_only,
                        "Can't find the folder the tee file stands in; tees read-only");
    struct stat info {};
    // lstat looks at the name itself, so a link whose target is gone does not count as a missing
    // file: it goes on to stat, fails there and gives a read-only table, not an empty one that may
    // be written.
    if (lstat(tee_path.c_str(), &info) != 0 && errno == ENOENT)
        return {};   // no tees yet: the file is made when the first one comes in
    const auto unreadable = [&](int error) {
        return table_of(tee_file_state::read_only, "Can't read " + file_name + " (" +
                                                       std::strerror(error) + "); tees read-only");
    };
    if (stat(tee_path.c_str(), &info) != 0)
        return unreadable(errno);
    // stat has followed any link, so a link to a regular file passes; a folder or a device is
    // turned away before anything tries to read it.
    if (!S_ISREG(info.st_mode))
        return table_of(tee_file_state::foreign, file_name + " is " + kind_of_file(info.st_mode) +
                                                     ", not a tee file; its tees are not shown");
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));   // read whole, in room made once
    if (!file_ops().read_whole_file(tee_path, bytes))
        return unreadable(last_system_error());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    tee_file_reading read = read_tee_file(text, file_name);
    tee_table table = table_of(read.state, read.message);
    // In the read_only state these are the tees of the lines that passed; for a newer or foreign
    // file there are none.
    table.tees = std::move(read.tees);
    return table;
}

save_result save_tee_file(const std::string& tee_path, const std::vector<tee_record>& tees)
{
    // The tees may come in any order, as tee_file_text writes them sorted by key.
    return save_file_bytes(tee_save_names(tee_path), tee_file_text(tees));
}

bool holds_tees(const std::string& path)
{
    struct stat info {};
    std::vector<uint8_t> bytes;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !file_ops().read_whole_file(path, bytes))
        return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The state is not asked, so a file with one good row and one bad row counts as holding tees,
    // though tee_file_holding does not call it whole.
    return !read_tee_file(text, "").tees.empty();
}

std::vector<golfer_data_file> golfer_data_files(const std::string& golfer_path)
{
    return {{golfer_save_names(golfer_path), golfer_file_kind},
            {tee_save_names(tee_file_path(golfer_path)), tee_file_kind}};
}
