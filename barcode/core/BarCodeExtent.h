#pragma once
// Pixel sizes of a symbol, computed without overflow. The sizes are whole pixels of int
// rectangles, yet a module width and a long text can ask for more than an int holds. Such a
// symbol cannot be laid out: the size operations give ExtentTooLarge in place of its size, never
// a wrapped number, and the size and bounds checks answer bceBoundsTooSmall. Every size that an
// int holds comes out as before.

#include "platform/graphics/Types.h"

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int ExtentTooLarge = std::numeric_limits<int>::max();
constexpr int MaxBarCodeExtent = ExtentTooLarge - 1;

// A size (or a sum of products of sizes, module counts and module widths) computed in 64 bits,
// held to ExtentTooLarge either way.
constexpr int ClampExtent(std::int64_t pixels) {
    return static_cast<int>(std::clamp<std::int64_t>(pixels, -ExtentTooLarge, ExtentTooLarge));
}

// The sum of sizes that may be ExtentTooLarge already.
constexpr int AddExtents(int first, int second) {
    return ClampExtent(std::int64_t{first} + second);
}

// A module width times a count of modules.
constexpr int MultiplyExtent(std::int64_t modules, int moduleWidth) {
    return ClampExtent(modules * moduleWidth);
}

// A required size that no rectangle holds: beyond MaxBarCodeExtent, or below 0, which only a
// module width below 1 gives (outside the framework's range, where the symbol is not drawn).
constexpr bool IsOutOfRange(const TSize& size) {
    return size.cx < 0 || size.cy < 0 || size.cx > MaxBarCodeExtent || size.cy > MaxBarCodeExtent;
}
