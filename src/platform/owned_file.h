// A stdio file owned by one variable and closed when that goes, on every
// way out of its scope: a normal end, an early return, a failure that ends
// the start (an exception in the tests).
#pragma once

#include <cstdio>
#include <memory>

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using owned_file = std::unique_ptr<std::FILE, file_closer>;
