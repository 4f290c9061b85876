/*
 * Keeps a scale factor as a reduced fraction and converts values between factors. Assign and
 * Change reduce through 64-bit arithmetic; a part that is zero or negative is ignored, leaving the
 * factor as it was.
 */
#include "platform/editors/ScaleFactor.h"

#include "platform/rtl/Math.h"

#include <cstdint>
#include <numeric>

namespace {

struct TFraction {
    std::int64_t Numerator;
    std::int64_t Denominator;
};

TFraction Reduced(std::int64_t numerator, std::int64_t denominator) {
    // Both parts are positive wherever this is called, so the divisor is never zero; for example
    // 150/100 reduces to 3/2.
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

} // namespace

void TqxScaleFactor::Assign(int numerator, int denominator) {
    if (numerator <= 0 || denominator <= 0)
        return;
    const TFraction reduced = Reduced(numerator, denominator);
    FNumerator = static_cast<int>(reduced.Numerator);
    FDenominator = static_cast<int>(reduced.Denominator);
}

void TqxScaleFactor::Change(int m, int d) {
    if (m <= 0 || d <= 0)
        return;
    // The product is reduced in 64 bits before it is narrowed to int: 3/2 changed by 4/3 gives
    // 12/6, stored as 2/1.
    const TFraction reduced = Reduced(std::int64_t{FNumerator} * m, std::int64_t{FDenominator} * d);
    Assign(static_cast<int>(reduced.Numerator), static_cast<int>(reduced.Denominator));
}

int TqxScaleFactor::Apply(int value, int sourceNumerator, int sourceDenominator) const {
    if (sourceNumerator <= 0 || sourceDenominator <= 0)
        return value; // no factor: nothing to convert from
    // The conversion is this factor divided by the source factor: with this 3/2 and source 1/1 it
    // is 3/2, so 10 becomes 15.
    const TFraction conversion = Reduced(std::int64_t{FNumerator} * sourceDenominator,
                                         std::int64_t{FDenominator} * sourceNumerator);
    // Equal factors reduce to 1/1, and the value is returned without calling MulDiv.
    if (conversion.Numerator == conversion.Denominator)
        return value;
    return MulDiv(value, static_cast<std::int32_t>(conversion.Numerator),
                  static_cast<std::int32_t>(conversion.Denominator));
}
