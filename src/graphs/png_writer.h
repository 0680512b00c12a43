// The canvas as a PNG file: 640 x 480, palette-indexed with the 16 colours
// in the order of their numbers (index = colour number), written by libpng.
// The file is written whole to a temporary file beside it and then renamed
// over the old one, so that a complete picture stands under the name at
// every instant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas_picture.h"

std::vector<uint8_t> encode_png(const canvas_picture& picture);

// True when the file was saved; on failure the last system error says why
// and an earlier file of that name is left as it was.
bool save_png(const std::string& path, const canvas_picture& picture);
