// The graph picture as PNG bytes: 640 x 480, palette-indexed with the 16
// colours in the order of their numbers (index = colour number), made by
// libpng. The kitty way sends it; the graph screens save it to a file.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/canvas_picture.h"

// Empty when libpng fails (out of memory).
std::vector<uint8_t> encode_png(const canvas_picture& picture);
