/*
 * Scores a masked symbol in one sweep where step i takes row i and column i together, with W words
 * per line picked by the symbol size.
 */
#include "barcode/qrcode/QRCodePenalty.h"

namespace QRCode {
namespace {

template <int W> int Penalty(const TModuleGrid& matrix, int stopAbove) {
    using Bits = TLineBits<W>;
    const int size = matrix.Size();
    // Valid start positions: n = 21 gives pairs 0 to 19, 11-module windows 0 to 10 and 15-module
    // windows 0 to 6.
    const auto pairs = Bits::Of(LowBits(size - 1));
    const auto fits11 = Bits::Of(LowBits(size - 10));
    const auto fits15 = Bits::Of(LowBits(size - 14));

    int total = 0;
    int dark = 0;
    auto row = Bits::Of(matrix.Row(0));
    for (int i = 0; i < size; ++i) {
        const auto column = Bits::Of(matrix.Column(i));
        total += CalculatePenaltyRule1(row, pairs) + CalculatePenaltyRule1(column, pairs);
        total += CalculatePenaltyRule3(row, fits11, fits15) +
                 CalculatePenaltyRule3(column, fits11, fits15);
        dark += row.Count();
        // Rule 2 runs on adjacent rows only; those pairs already reach every 2 x 2 block.
        if (i + 1 < size) {
            const auto below = Bits::Of(matrix.Row(i + 1));
            total += CalculatePenaltyRule2(row, below, pairs);
            row = below;
        } else {
            // No line follows the bottom row and the rightmost column, so their last runs never
            // end and are never scored.
            total -=
                RunPenalty(FinalRunLength(row, size)) + RunPenalty(FinalRunLength(column, size));
        }
        // Checked after each step, so the returned total may already exceed stopAbove.
        if (total > stopAbove)
            return total;
    }
    return total + CalculatePenaltyRule4(dark, size);
}

} // namespace

int CalculatePenalty(const TModuleGrid& matrix, int stopAbove) {
    // Words per line: size 21 needs 1, size 177 needs 3.
    switch ((matrix.Size() + 63) / 64) {
    case 1:
        return Penalty<1>(matrix, stopAbove);
    case 2:
        return Penalty<2>(matrix, stopAbove);
    default:
        return Penalty<3>(matrix, stopAbove);
    }
}

} // namespace QRCode
