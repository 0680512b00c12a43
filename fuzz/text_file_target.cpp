// Fuzz target: a rules, help or about file of any bytes (the first byte
// picks which), counted and indexed as the start does, then paged through
// in the viewer on the headless backend.
#include <cstdio>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "viewer/text_file.h"
#include "viewer/text_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const text_file_kind kinds[3] = {rules_file, help_file, about_file};
    int16_t (*const viewers[3])() = {viewer::rules_viewer, viewer::help_viewer,
                                     viewer::about_viewer};
    const int which = data[0] % 3;
    const std::string path = fuzz_folder() + "/TEXT";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    headless_backend keys;
    start_fuzz_run(keys);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        end_fuzz_run();
        return 0;
    }
    count_text_file(kinds[which], file);
    std::fclose(file);
    program.text_file_path[which] = path;
    keys.push_keys({key::pgdn, key::pgdn, key::end, key::up, key::pgup, key::home, key::down,
                    key::f1, key::f2, key::f3, key::f10});
    try {
        viewers[which]();
    } catch (const key_script_ended&) {
    } catch (const program_exit&) {
    }
    end_fuzz_run();
    return 0;
}
