// Code page 437 characters as Unicode code points.
#pragma once

#include <cstdint>

char32_t cp437_to_unicode(uint8_t ch);
