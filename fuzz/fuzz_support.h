// What the fuzz targets share: a fresh run on the headless backend for
// every input (the state the test fixture starts from), a scratch folder of
// the process for the files the screens write, and the libFuzzer entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Resets the program's state and puts keys in place as the backend.
void start_fuzz_run(headless_backend& keys);
void end_fuzz_run();

// Loads the input as the golfer file, as the start does: the length check,
// then the load into the program state. False when it is refused, or when
// it is empty or longer than a golfer file can be (the start refuses those
// before anything is read).
bool load_golfer_input(const uint8_t* data, size_t size);

// A scratch folder of this process, made on first use.
const std::string& fuzz_folder();
