/*
 * Computes MulDiv on unsigned 64-bit magnitudes and applies the sign last, so negative results are
 * rounded the same way as positive ones.
 */
#include "platform/rtl/Math.h"

#include <limits>

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t{number} * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::uint64_t magnitude =
        product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
    const std::uint64_t divisor = denominator < 0
                                      ? 0 - static_cast<std::uint64_t>(std::int64_t{denominator})
                                      : static_cast<std::uint64_t>(denominator);
    // Adding half the divisor rounds a half upwards in magnitude: 5 * 3 / 2 gives (15 + 1) / 2 =
    // 8, and with -5 it gives -8.
    const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
    // A negative result may reach magnitude 2^31, which is INT32_MIN.
    const std::uint64_t limit =
        negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
    if (quotient > limit)
        return -1;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(quotient))
                    : static_cast<std::int32_t>(quotient);
}
