// Fuzz target: the golfer file's length check and load on any bytes, then
// every screen of the main menu entered and left on what was loaded, on the
// headless backend. A refused file enters no screen, as the start would
// end there.
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "program/program.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace {

const int16_t every_command[] = {key::f2,     key::f3,      key::f4,     key::f5,     key::f6,
                                 key::f7,     key::f9,      key::alt_f1, key::alt_f2, key::alt_f3,
                                 key::alt_f4, key::alt_f5,  key::alt_f6, key::alt_f7, key::alt_f8,
                                 key::alt_f9, key::alt_f10, key::f1};

// One command chosen on the main menu, its screen paged and left with F10
// (any key where it asks for one), then F10 on the main menu. Each gets a
// script of its own, so that a screen that keeps a key does not hand the
// rest to the next one.
void enter_and_leave(int16_t command)
{
    headless_backend keys;
    set_platform(&keys);
    keys.push_key(command);
    keys.push_keys({key::pgdn, key::end, key::up, key::home, key::f10, key::f10});
    try {
        command_loop();
    } catch (const key_script_ended&) {
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    headless_backend keys;
    start_fuzz_run(keys);
    if (load_golfer_input(data, size)) {
        try {
            for (int16_t command : every_command)
                enter_and_leave(command);
        } catch (const program_exit&) {
        }
    }
    end_fuzz_run();
    return 0;
}
