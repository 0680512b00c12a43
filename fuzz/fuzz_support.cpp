// The fuzz targets' shared set-up (see fuzz_support.h).
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "platform/owned_file.h"
#include "program/program.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "viewer/text_file.h"

const std::string& fuzz_folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tarvik-fuzz.XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the pattern is a writable array; if it
        // fails, /tmp itself serves as the folder.
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return folder;
}

void start_fuzz_run(headless_backend& keys)
{
    reset_run_state();
    set_platform(&keys);
    allocate_round_arrays();
    set_dates_of_today(2026, 12, 22);
    build_file_names(fuzz_folder() + "/FUZZ");
}

void end_fuzz_run()
{
    // The targets' backends are locals of their functions, so the pointer is dropped before the
    // next input makes its own.
    set_platform(nullptr);
}

bool load_golfer_input(const uint8_t* data, size_t size)
{
    // A header with no rounds passes; one byte beyond the header and max_rounds_capacity records
    // does not.
    if (size == 0 || size > golfer_header_size + round_record_size * size_t{max_rounds_capacity})
        return false;
    // Mode "rb" only reads, so the cast never lets the fuzzer's const input be changed.
    const owned_file file(fmemopen(const_cast<uint8_t*>(data), size, "rb"));
    if (file == nullptr)
        return false;
    const golfer_file_read read = read_golfer_file(file.get(), program.golfer_path);
    if (!read.failure.empty())
        return false;
    take_golfer_file(read.contents);
    return true;
}
