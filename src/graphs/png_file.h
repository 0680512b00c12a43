// The graph picture saved as a PNG file (the bytes of png_encoding.h),
// written whole to a temporary file beside it and then renamed over the old
// one, so that a complete picture stands under the name at every instant.
#pragma once

#include <string>

#include "picture/canvas_picture.h"

// True when the file was saved; on failure the last system error says why
// and an earlier file of that name is left as it was.
bool save_png(const std::string& path, const canvas_picture& picture);
