/*
 * Checks mask application and mask choice against a reference that scores each of the eight masked
 * candidates module by module. ApplyMask must invert exactly the modules outside the placement map
 * where a mask's condition holds, leave mask-map modules alone, and undo itself when applied
 * twice. ChooseMask must return the index of the lowest reference total, including on texts known
 * to tie, and leave the symbol's matrix as it was.
 */
#include "barcode/qrcode/QRCodeMasking.h"

#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace QRCode;

namespace {

// The penalty total of every candidate, each with its own format information.
std::array<int, 8> ReferenceTotals(const TUnmaskedSymbol& symbol,
                                   TqxQRCodeErrorCorrectionLevel level) {
    std::array<int, 8> totals{};
    for (int mask = 0; mask < 8; ++mask) {
        // Each candidate starts from its own copy of the unmasked matrix. Masking one grid eight
        // times in a row would pile up the XORs.
        TModuleGrid candidate = symbol.Matrix;
        ApplyMask(candidate, symbol.MaskMap, mask, level);
        totals[mask] = ReferencePenalty(candidate.ToBitArray());
    }
    return totals;
}

int LowestTotalsFirstMask(const std::array<int, 8>& totals) {
    // min_element returns the first of equal minima, so ties go to the lower mask: totals of 400,
    // 380, 380 and higher give 1.
    return static_cast<int>(std::min_element(totals.begin(), totals.end()) - totals.begin());
}

} // namespace

TEST(QRCodeMasking, MasksInvertTheirConditionOutsideTheMaskMap) {
    // version 40 covers every row and column of the masks' repeating patterns
    const TUnmaskedSymbol symbol = BuildUnmaskedSymbol(u"mask", qrmByte, eclL, 40);
    const int n = symbol.Matrix.Size();
    for (int mask = 0; mask < 8; ++mask) {
        TModuleGrid masked = symbol.Matrix;
        ApplyMask(masked, symbol.MaskMap, mask, eclL);
        int inverted = 0;
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                const bool changed = masked.Get(x, y) != symbol.Matrix.Get(x, y);
                if (symbol.MaskMap.Get(x, y)) {
                    EXPECT_FALSE(changed) << "mask map module " << x << "," << y;
                } else if (!symbol.PlacementMap.Get(x, y)) {
                    EXPECT_EQ(changed, CheckMaskCondition(mask, x, y))
                        << mask << ": " << x << "," << y;
                    inverted += changed ? 1 : 0;
                }
            }
        }
        // Without at least one inverted module, the per-module check would pass for a condition
        // that never holds.
        EXPECT_GT(inverted, 0);
        // an XOR: the second application restores the data modules
        ApplyMask(masked, symbol.MaskMap, mask, eclL);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                if (!symbol.PlacementMap.Get(x, y)) {
                    ASSERT_EQ(masked.Get(x, y), symbol.Matrix.Get(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(QRCodeMasking, ChoosesTheLowestTotal) {
    std::mt19937 random(3);
    const TqxQRCodeCompactionMode modes[] = {qrmNumeric, qrmAlphaNumeric, qrmByte};
    // Pairs of versions on either side of the points where the alignment pattern grid grows (2, 7,
    // 14, 28), with 7 also adding version information, so each layout change is scored.
    for (const int version : {1, 2, 6, 7, 13, 14, 27, 28, 40}) {
        for (int sample = 0; sample < 2; ++sample) {
            const auto mode = modes[random() % 3];
            const auto level = static_cast<TqxQRCodeErrorCorrectionLevel>(random() % 4);
            const String text = RandomText(mode, random() % 40, random);
            const TUnmaskedSymbol symbol = BuildUnmaskedSymbol(text, mode, level, version);
            // The snapshot is taken before ChooseMask, so the last check catches any change it
            // makes to the matrix.
            const Tqx2DBitArray before = symbol.Matrix.ToBitArray();
            EXPECT_EQ(ChooseMask(symbol.Matrix, symbol.MaskMap, level),
                      LowestTotalsFirstMask(ReferenceTotals(symbol, level)))
                << "version " << version;
            EXPECT_EQ(symbol.Matrix.ToBitArray(), before) << "the matrix is left unchanged";
        }
    }
}

TEST(QRCodeMasking, EqualTotalsGoToTheLowerMask) {
    struct Row {
        String text;
        TqxQRCodeErrorCorrectionLevel level;
        int lower, higher; // the two masks sharing the lowest total
    } rows[] = {
        // byte mode, version 1; found by scoring all eight candidates module by module
        {u"tie 95", eclL, 3, 5},
        {u"tie 15", eclM, 0, 2},
    };
    for (const auto& r : rows) {
        const TUnmaskedSymbol symbol = BuildUnmaskedSymbol(r.text, qrmByte, r.level, 1);
        const auto totals = ReferenceTotals(symbol, r.level);
        // The asserts confirm that each row still ties under reference scoring; if the symbol
        // builder broke the tie, the test stops here instead of passing for the wrong reason.
        const int lowest = *std::min_element(totals.begin(), totals.end());
        ASSERT_EQ(totals[r.lower], lowest);
        ASSERT_EQ(totals[r.higher], lowest);
        EXPECT_EQ(ChooseMask(symbol.Matrix, symbol.MaskMap, r.level), r.lower);
    }
}
