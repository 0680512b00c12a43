// Fuzz target: the tee table NAME.TVC of any bytes, and the same bytes as
// the CSV text of an import of tees. Whatever the text, the reader says what
// it found without ending the program; the tees it keeps are in key order,
// each key once; written as the file writes them they read back as the same
// tees with nothing said, and written again give the same text; and merged
// into the table, every tee of the import is counted once.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "records/tee_csv.h"
#include "records/tee_merge.h"

namespace {

void check_in_key_order(const std::vector<tee_record>& tees)
{
    for (size_t i = 1; i < tees.size(); ++i)
        if (compare_tee_keys(tees[i - 1], tees[i]) >= 0)
            std::abort();
}

// The tees written as NAME.TVC read back the same, and write the same text.
void check_written_back(const std::vector<tee_record>& tees)
{
    const std::string text = tee_file_text(tees);
    const tee_file_reading again = read_tee_file(text, "FUZZ.TVC");
    if (again.state != tee_file_state::fine || again.tees != tees ||
        tee_file_text(again.tees) != text)
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tee_file_reading file = read_tee_file(text, "FUZZ.TVC");
    if ((file.state == tee_file_state::fine) != file.message.empty())
        std::abort();
    if ((file.state == tee_file_state::newer || file.state == tee_file_state::foreign) &&
        !file.tees.empty())
        std::abort();
    check_in_key_order(file.tees);
    check_written_back(file.tees);

    const tee_csv_reading imported = read_tee_csv(text);
    if (imported.lines.size() != imported.tees.size())
        std::abort();
    for (size_t i = 1; i < imported.errors.size(); ++i)
        if (imported.errors[i - 1].line > imported.errors[i].line)
            std::abort();
    check_in_key_order(imported.tees);
    check_written_back(imported.tees);

    const tee_merge merge = merge_tees(file.tees, imported);
    if (merge.added + merge.replaced + merge.already_on_file !=
            static_cast<int>(imported.tees.size()) ||
        merge.tees.size() != file.tees.size() + static_cast<size_t>(merge.added) ||
        merge.warnings.size() != static_cast<size_t>(merge.replaced))
        std::abort();
    check_in_key_order(merge.tees);
    return 0;
}
