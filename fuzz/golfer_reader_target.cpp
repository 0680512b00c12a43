// Fuzz target: the golfer file's length check and load alone, on any bytes,
// fast enough to try thousands of inputs a second (the golfer_file target
// enters every screen on what it loads). A file that is taken must give
// back its very bytes when it is written again: the load keeps every byte.
// The reader never ends the program: it says why it refuses a file.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "records/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    headless_backend keys;
    start_fuzz_run(keys);
    if (load_golfer_input(data, size) &&
        golfer_file_image() != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    end_fuzz_run();
    return 0;
}
