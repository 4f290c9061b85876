#pragma once
// A bitmap's pixels as the luminance image that zxing-cpp reads.

#include "platform/graphics/Bitmap.h"

#include <cstdint>
#include <vector>

// One byte per pixel, row by row, white 255.
std::vector<std::uint8_t> BitmapLuminance(TBitmap& bitmap);
