/*
 * Checks the module matrix builder against ISO/IEC 18004 and against the qrcodegen encoder.
 * BuildFunctionPatterns yields a matrix and three reservation maps that the tests treat as nested.
 * FunctionMap holds the finders, separators, timing and alignment patterns. MaskMap adds the
 * version information areas, and PlacementMap adds the format area. The modules that PlacementMap
 * leaves free are the ones PlaceDataBits fills. BuildMatrix runs the whole chain from text to a
 * bit array indexed [x][y], with a given mask and masking switched on or off.
 */
#include "barcode/qrcode/QRCodeMatrix.h"

#include "barcode/qrcode/QRCodeMasking.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace QRCode;

namespace {

constexpr TqxQRCodeErrorCorrectionLevel kLevels[] = {eclL, eclM, eclQ, eclH};

// Each codeword counts once, data plus error correction across all blocks. For version 1 at level
// M that is 16 + 1 × 10 = 26, matching Table 1.
int TotalCodewords(int version, TqxQRCodeErrorCorrectionLevel level) {
    return GetDataCodewordCount(version, level) +
           GetBlockCount(version, level) * GetECCodewordsPerBlock(version, level);
}

// Counts unset modules, which in a placement map are the modules left for codewords and remainder
// bits.
int CountFree(const TModuleGrid& placementMap) {
    int free = 0;
    for (int x = 0; x < placementMap.Size(); ++x)
        for (int y = 0; y < placementMap.Size(); ++y)
            free += placementMap.Get(x, y) ? 0 : 1;
    return free;
}

// The 15 format bits as read back from one copy, most significant first (ISO/IEC 18004 Figure 25).
std::string ReadFormat(const Tqx2DBitArray& m, bool secondCopy) {
    const int n = static_cast<int>(m.size());
    std::vector<std::pair<int, int>> places;
    if (!secondCopy) {
        // x = 6 is skipped because the vertical timing pattern runs there.
        for (int x : {0, 1, 2, 3, 4, 5, 7})
            places.push_back({x, 8});
        places.push_back({8, 8});
        // y = 6 is skipped for the horizontal timing row, and the bits then run up column 8 to the
        // top edge.
        for (int y : {7, 5, 4, 3, 2, 1, 0})
            places.push_back({8, y});
    } else {
        // The second copy is split between the two other finders. Seven modules run up column 8
        // from the bottom edge, then eight run along row 8 to the right edge, so 7 + 8 = 15.
        for (int y = n - 1; y >= n - 7; --y)
            places.push_back({8, y});
        for (int x = n - 8; x < n; ++x)
            places.push_back({x, 8});
    }
    std::string bits;
    for (const auto& [x, y] : places)
        bits += m[x][y] == bit1 ? '1' : '0';
    return bits;
}

} // namespace

TEST(QRCodeMatrix, FreeModulesHoldTheCodewordsAndTheRemainder) {
    struct Row {
        int version, free, remainder;
        const char* source;
    } rows[] = {
        {1, 208, 0, "ISO/IEC 18004 Table 1: 26 codewords, 0 remainder bits"},
        {2, 359, 7, "Table 1: 44 codewords, 7 remainder bits"},
        {7, 1568, 0, "Table 1: 196 codewords, 0 remainder bits"},
        {14, 4651, 3, "Table 1: 581 codewords, 3 remainder bits"},
        {21, 9252, 4, "Table 1: 1156 codewords, 4 remainder bits"},
        {40, 29648, 0, "Table 1: 3706 codewords, 0 remainder bits"},
    };
    for (const auto& r : rows) {
        const TUnmaskedSymbol maps = BuildFunctionPatterns(r.version);
        EXPECT_EQ(CountFree(maps.PlacementMap), r.free) << r.source;
        // The codeword total is the same at every level, so level M serves as well as any. For
        // version 2: 359 - 8 × 44 = 7.
        EXPECT_EQ(r.free - 8 * TotalCodewords(r.version, eclM), r.remainder) << r.source;
    }
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        const int remainder = CountFree(BuildFunctionPatterns(version).PlacementMap) -
                              8 * TotalCodewords(version, eclL);
        // Table 1 lists only 0, 3, 4 and 7 remainder bits, so any other difference means the
        // placement map reserves too many or too few modules.
        EXPECT_TRUE(remainder == 0 || remainder == 3 || remainder == 4 || remainder == 7)
            << "version " << version << ": " << remainder;
    }
}

TEST(QRCodeMatrix, PlacementOrder) {
    // Version 1: one stream bit set at a time. ISO/IEC 18004 7.7.3: two-module columns from the
    // bottom-right corner, upward first, the right module before the left, around reserved areas.
    struct Row {
        std::size_t bit;
        int x, y;
    } rows[] = {
        {0, 20, 20}, {1, 19, 20},  {2, 20, 19},  {23, 19, 9},  {24, 18, 9},
        {25, 17, 9}, {47, 17, 20}, {48, 16, 20}, {207, 0, 12},
    };
    // Bits 0 to 23 climb the rightmost column pair from row 20 to row 9, two per row, so bit 23
    // lands at (19, 9). The next pair runs downward, right module first, and ends with bit 47 at
    // (17, 20). Bit 48 starts the third pair at the bottom again.
    for (const auto& r : rows) {
        TUnmaskedSymbol maps = BuildFunctionPatterns(1);
        TModuleGrid empty(21);
        // 208 bits are exactly the 26 codewords of version 1, which has no remainder, so every
        // free module receives a stream bit.
        TqxBitArray bits(208, bit0);
        bits[r.bit] = bit1;
        PlaceDataBits(bits, maps.PlacementMap, empty);
        int darkCount = 0;
        for (int x = 0; x < 21; ++x)
            for (int y = 0; y < 21; ++y)
                darkCount += empty.Get(x, y) ? 1 : 0;
        // A single dark module proves the set bit went to one place only and no other module was
        // drawn dark.
        EXPECT_EQ(darkCount, 1);
        EXPECT_TRUE(empty.Get(r.x, r.y)) << "bit " << r.bit;
    }
    // Version 2: the 7 remainder modules are the last free ones, at the bottom of columns 0 and 1
    TUnmaskedSymbol maps = BuildFunctionPatterns(2);
    TModuleGrid matrix(25);
    // All 44 codewords are ones, so any free module left light was never written and must be a
    // remainder module.
    PlaceDataBits(TqxBitArray(8 * 44, bit1), maps.PlacementMap, matrix);
    std::vector<std::pair<int, int>> lightFree;
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 25; ++y)
            if (!maps.PlacementMap.Get(x, y) && !matrix.Get(x, y))
                lightFree.push_back({x, y});
    EXPECT_EQ(lightFree, (std::vector<std::pair<int, int>>{
                             {0, 13}, {0, 14}, {0, 15}, {0, 16}, {1, 14}, {1, 15}, {1, 16}}));
}

TEST(QRCodeMatrix, FinderPatternsAndSeparators) {
    const TUnmaskedSymbol maps = BuildFunctionPatterns(1);
    const char* rows[] = {
        // ISO/IEC 18004 Figure 5 with its separator: 1:1:3:1:1 across and down
        "11111110", "10000010", "10111010", "10111010",
        "10111010", "10000010", "11111110", "00000000",
    };
    const int n = 21;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool dark = rows[y][x] == '1';
            EXPECT_EQ(maps.Matrix.Get(x, y), dark) << x << "," << y;         // top left
            EXPECT_EQ(maps.Matrix.Get(n - 1 - x, y), dark) << x << "," << y; // top right
            EXPECT_EQ(maps.Matrix.Get(x, n - 1 - y), dark) << x << "," << y; // bottom left
            EXPECT_TRUE(maps.FunctionMap.Get(x, y) && maps.FunctionMap.Get(n - 1 - x, y) &&
                        maps.FunctionMap.Get(x, n - 1 - y));
        }
    }
    // (13, 13) is where a bottom-right finder's inner corner would be. It must stay free.
    EXPECT_FALSE(maps.FunctionMap.Get(n - 8, n - 8)) << "no finder at the bottom right";
}

TEST(QRCodeMatrix, AlignmentPatterns) {
    struct Row {
        int version;
        std::vector<std::pair<int, int>> drawn;
        std::vector<std::pair<int, int>>
            untouched; // a pattern at a finder corner would reserve these
        const char* source;
    } rows[] = {
        {2, {{18, 18}}, {{8, 4}, {8, 16}, {16, 8}}, "ISO/IEC 18004 Annex E: 6, 18"},
        {7,
         {{6, 22}, {22, 6}, {22, 22}, {22, 38}, {38, 22}, {38, 38}},
         {{8, 4}, {8, 36}, {36, 8}},
         "Annex E: 6, 22, 38; those on the timing lines are drawn"},
    };
    for (const auto& r : rows) {
        const TUnmaskedSymbol maps = BuildFunctionPatterns(r.version);
        for (const auto& [cx, cy] : r.drawn) {
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -2; dy <= 2; ++dy) {
                    // Modules at Chebyshev distance 1 from the centre form the light ring. The
                    // centre and the outer ring at distance 2 are dark.
                    const bool ring1 = std::max(std::abs(dx), std::abs(dy)) == 1;
                    EXPECT_EQ(maps.Matrix.Get(cx + dx, cy + dy), !ring1) << r.source;
                    EXPECT_TRUE(maps.FunctionMap.Get(cx + dx, cy + dy)) << r.source;
                }
            }
        }
        for (const auto& [x, y] : r.untouched)
            EXPECT_FALSE(maps.FunctionMap.Get(x, y)) << r.source << " " << x << "," << y;
    }
    // version 1 reserves nothing beyond finders, separators and timing: 3 * 64 + 2 * 5
    int reserved = 0;
    const TUnmaskedSymbol v1 = BuildFunctionPatterns(1);
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 21; ++y)
            reserved += v1.FunctionMap.Get(x, y) ? 1 : 0;
    // Each finder with its separator covers 8 × 8 = 64 modules. The timing row and the timing
    // column each keep 5 modules, positions 8 to 12, between the separators.
    EXPECT_EQ(reserved, 3 * 64 + 2 * 5);
}

TEST(QRCodeMatrix, TimingPatterns) {
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        const TUnmaskedSymbol maps = BuildFunctionPatterns(version);
        const int n = GetSymbolSize(version);
        // The range starts after the top-left separator and ends before the other separators. Even
        // positions are dark.
        for (int i = 8; i <= n - 9; ++i) {
            EXPECT_EQ(maps.Matrix.Get(i, 6), i % 2 == 0) << version << " row 6 at " << i;
            EXPECT_EQ(maps.Matrix.Get(6, i), i % 2 == 0) << version << " column 6 at " << i;
            EXPECT_TRUE(maps.FunctionMap.Get(i, 6) && maps.FunctionMap.Get(6, i));
        }
        // n = 17 + 4 × version is odd, so both 8 and n - 9 are even, and both ends must be dark.
        EXPECT_TRUE(maps.Matrix.Get(8, 6) && maps.Matrix.Get(n - 9, 6)) << "dark at both ends";
    }
}

TEST(QRCodeMatrix, VersionAreasAndInformation) {
    // Version 6 has no version information, so the mask map reserves nothing beyond the function
    // patterns.
    EXPECT_EQ(CountFree(BuildFunctionPatterns(6).MaskMap),
              CountFree(BuildFunctionPatterns(6).FunctionMap));

    // version 7: ISO/IEC 18004 Annex D, code 000111110010010100; bit b at (b div 3, n - 11 + b mod
    // 3) and at (n - 11 + b mod 3, b div 3)
    const unsigned code = 0b000111110010010100;
    const TUnmaskedSymbol maps = BuildFunctionPatterns(7);
    const int n = 45;
    // The version information adds two blocks of 18 modules each to the mask map: 2 × 18 = 36.
    EXPECT_EQ(CountFree(maps.FunctionMap) - CountFree(maps.MaskMap), 36);
    TModuleGrid matrix = maps.Matrix;
    // AddVersionInformation writes the 18 bits into a copy of the function-pattern matrix.
    AddVersionInformation(matrix, 7);
    for (int b = 0; b < 18; ++b) {
        // Bits are read least significant first, so b = 0 is the code's last binary digit.
        const bool dark = (code >> b) & 1;
        EXPECT_TRUE(maps.MaskMap.Get(b / 3, n - 11 + b % 3) &&
                    !maps.FunctionMap.Get(b / 3, n - 11 + b % 3));
        EXPECT_EQ(matrix.Get(b / 3, n - 11 + b % 3), dark) << "bottom left, bit " << b;
        EXPECT_EQ(matrix.Get(n - 11 + b % 3, b / 3), dark) << "top right, bit " << b;
    }
}

TEST(QRCodeMatrix, FormatInformationAndDarkModule) {
    for (const auto level : kLevels) {
        for (int mask = 0; mask < 8; ++mask) {
            const Tqx2DBitArray m = BuildMatrix(u"FORMAT", qrmAlphaNumeric, level, 3, mask, true);
            // The table holds eight masks per level, indexed level × 8 + mask.
            const auto entry = kFormatInformation[level * 8 + mask];
            EXPECT_EQ(ReadFormat(m, false), entry) << int(level) << "/" << mask;
            EXPECT_EQ(ReadFormat(m, true), entry) << int(level) << "/" << mask;
            // The dark module sits at x = 8, y = n - 8, beside the bottom-left separator, whatever
            // the level and mask.
            EXPECT_EQ(m[8][m.size() - 8], bit1) << "dark module";
        }
    }
    for (int version : {1, 9, 40}) {
        const Tqx2DBitArray m = BuildMatrix(u"dark", qrmByte, eclH, version, -1, true);
        EXPECT_EQ(m[8][m.size() - 8], bit1) << version;
    }
}

TEST(QRCodeMatrix, MaskingOff) {
    const String text = u"masking off";
    for (int version : {2, 7}) {
        const Tqx2DBitArray plain = BuildMatrix(text, qrmByte, eclQ, version, 5, false);
        const TUnmaskedSymbol symbol = BuildUnmaskedSymbol(text, qrmByte, eclQ, version);
        const int n = GetSymbolSize(version);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                // The format area is what the placement map reserves beyond the mask map.
                const bool formatArea = symbol.PlacementMap.Get(x, y) && !symbol.MaskMap.Get(x, y);
                if (formatArea) {
                    // With masking off, no format information is written, so the format area stays
                    // light.
                    EXPECT_EQ(plain[x][y], bit0) << "format area " << x << "," << y;
                } else {
                    EXPECT_EQ(plain[x][y] == bit1, symbol.Matrix.Get(x, y)) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(plain[8][n - 8], bit0) << "no dark module without masking";
        // masked with mask 5, the data modules differ exactly where mask 5's condition holds
        const Tqx2DBitArray masked = BuildMatrix(text, qrmByte, eclQ, version, 5, true);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                if (!symbol.PlacementMap.Get(x, y)) {
                    EXPECT_EQ(plain[x][y] != masked[x][y], CheckMaskCondition(5, x, y))
                        << x << "," << y;
                }
            }
        }
    }
}

TEST(QRCodeMatrix, EqualsQrcodegenWithTheSameMask) {
    // Another encoder's symbol is a valid reference once the mask is fixed: the mask choice is the
    // only place where the two may differ.
    struct Row {
        TqxQRCodeCompactionMode mode;
        int version;
    } extra[] = {{qrmNumeric, 1},      {qrmNumeric, 10},     {qrmNumeric, 27},
                 {qrmAlphaNumeric, 1}, {qrmAlphaNumeric, 9}, {qrmAlphaNumeric, 26},
                 {qrmAlphaNumeric, 40}};
    std::vector<Row> cases(std::begin(extra), std::end(extra));
    for (int version = kMinVersion; version <= kMaxVersion; ++version)
        cases.push_back({qrmByte, version});
    for (const auto& c : cases) {
        for (const auto level : kLevels) {
            // The mask cycles with version and level, so the byte-mode cases over all 40 versions
            // meet all eight masks at each level.
            const int mask = (c.version + level) % 8;
            // Texts at full capacity fill every data codeword with the text.
            const String text = TextAtCapacity(c.mode, level, c.version);
            const Tqx2DBitArray ours = BuildMatrix(text, c.mode, level, c.version, mask, true);
            const auto reference = QrcodegenSymbol(text, c.mode, level, c.version, mask);
            // The sizes must match first, because the loops below index both symbols by the
            // reference size.
            ASSERT_EQ(static_cast<int>(ours.size()), reference.getSize());
            int differences = 0;
            for (int x = 0; x < reference.getSize(); ++x)
                for (int y = 0; y < reference.getSize(); ++y)
                    differences += (ours[x][y] == bit1) != reference.getModule(x, y) ? 1 : 0;
            EXPECT_EQ(differences, 0) << int(c.mode) << " " << c.version << "-" << int(level);
        }
    }
}
