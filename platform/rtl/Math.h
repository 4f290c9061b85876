#pragma once
// Rounding as the platform does it.

#include <cmath>
#include <cstdint>

// Nearest whole number, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline std::int64_t Round(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Drops the fraction, towards zero (-1.7 -> -1).
inline std::int64_t Trunc(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// number * numerator / denominator with a 64-bit intermediate, rounded to the nearest whole
// number with halves away from zero. Like the Windows call it returns -1 when the denominator is
// 0 or the result does not fit in 32 bits.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);
