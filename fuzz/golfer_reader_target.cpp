// Fuzz target: the golfer file's length check and load alone, on any bytes,
// fast enough to try thousands of inputs a second (the golfer_file target
// enters every screen on what it loads). A file that is taken must give
// back its very bytes when it is written again: the load keeps every byte.
// The reader never ends the program: it says why it refuses a file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/owned_file.h"
#include "records/golfer_file.h"
#include "records/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 24 + 33 * 1985)
        return 0;   // the empty file is refused before anything is read
    headless_backend keys;
    start_fuzz_run(keys);
    const owned_file file(fmemopen(const_cast<uint8_t*>(data), size, "rb"));
    if (file == nullptr) {
        end_fuzz_run();
        return 0;
    }
    const golfer_file_check check = check_golfer_file(file.get(), program.golfer_path);
    program.round_count = static_cast<int16_t>(check.rounds);
    if (check.failure.empty() && load_golfer_file(file.get(), program.golfer_path).empty() &&
        golfer_file_image() != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    end_fuzz_run();
    return 0;
}
