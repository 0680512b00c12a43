// The fuzz targets' shared set-up (see fuzz_support.h).
#include "fuzz/fuzz_support.h"

#include <cstdlib>

#include "program/program.h"
#include "records/golfer_file.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "viewer/text_file.h"

const std::string& fuzz_folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tarvik-fuzz.XXXXXX";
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
    set_platform(nullptr);
}
