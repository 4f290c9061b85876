#include "barcode/qrcode/QRCodeTables.h"

#include "barcode/qrcode/QRCodeMatrix.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace QRCode;

namespace {

constexpr TqxQRCodeErrorCorrectionLevel kLevels[] = {eclL, eclM, eclQ, eclH};

// Total codewords of a version: the modules left once the function patterns, the format areas
// (31 modules with the dark module) and the version areas are taken, divided by 8 (ISO/IEC 18004
// Table 1), counted here by area.
int TotalCodewords(int version) {
    const int n = GetSymbolSize(version);
    const int finders = 3 * 64; // 7 x 7 plus separators: 8 x 8 each
    const int timing = 2 * (n - 16);
    int alignment = 0;
    if (version >= 2) {
        const int coordinates = version / 7 + 2;
        const int onTimingLines = 2 * (coordinates - 2); // share 5 modules with a timing line
        alignment = 25 * (coordinates * coordinates - 3) - 5 * onTimingLines;
    }
    const int versionAreas = version >= 7 ? 36 : 0;
    return (n * n - finders - timing - alignment - 31 - versionAreas) / 8;
}

// BCH remainder of `data` shifted left by `degree` bits, divided by `generator`.
unsigned BchRemainder(unsigned data, unsigned generator, int degree) {
    unsigned value = data << degree;
    for (int bit = 31; bit >= degree; --bit) {
        if (value & (1u << bit))
            value ^= generator << (bit - degree);
    }
    return value;
}

std::string Binary(unsigned value, int bits) {
    std::string text;
    for (int bit = bits - 1; bit >= 0; --bit)
        text += (value >> bit) & 1 ? '1' : '0';
    return text;
}

} // namespace

TEST(QRCodeTables, VersionTableRows) {
    struct Row {
        int version;
        TqxQRCodeErrorCorrectionLevel level;
        int data, ecPerBlock, blocks;
        const char* source;
    } rows[] = {
        {1, eclL, 19, 7, 1, "ISO/IEC 18004 Table 9, 1-L: (26,19)"},
        {1, eclM, 16, 10, 1, "Table 9, 1-M: (26,16)"},
        {1, eclQ, 13, 13, 1, "Table 9, 1-Q: (26,13)"},
        {1, eclH, 9, 17, 1, "Table 9, 1-H: (26,9)"},
        {5, eclQ, 62, 18, 4, "Table 9, 5-Q: 2 x (33,15) + 2 x (34,16)"},
        {7, eclM, 124, 18, 4, "Table 9, 7-M: 4 x (49,31)"},
        {40, eclL, 2956, 30, 25, "Table 9, 40-L: 19 x (148,118) + 6 x (149,119)"},
        {40, eclM, 2334, 28, 49, "Table 9, 40-M: 18 x (75,47) + 31 x (76,48)"},
        {40, eclQ, 1666, 30, 68, "Table 9, 40-Q: 34 x (54,24) + 34 x (55,25)"},
        {40, eclH, 1276, 30, 81, "Table 9, 40-H: 20 x (45,15) + 61 x (46,16)"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GetDataCodewordCount(r.version, r.level), r.data) << r.source;
        EXPECT_EQ(GetECCodewordsPerBlock(r.version, r.level), r.ecPerBlock) << r.source;
        EXPECT_EQ(GetBlockCount(r.version, r.level), r.blocks) << r.source;
    }
}

TEST(QRCodeTables, EveryEntryFillsItsVersionsCodewords) {
    // Table 1 totals as a cross-check of the area count
    EXPECT_EQ(TotalCodewords(1), 26);
    EXPECT_EQ(TotalCodewords(2), 44);
    EXPECT_EQ(TotalCodewords(7), 196);
    EXPECT_EQ(TotalCodewords(40), 3706);
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        for (const auto level : kLevels) {
            const int data = GetDataCodewordCount(version, level);
            const int blocks = GetBlockCount(version, level);
            const int ec = GetECCodewordsPerBlock(version, level);
            EXPECT_EQ(data + blocks * ec, TotalCodewords(version)) << version << "-" << int(level);
            // the levels L, M, Q, H recover about 7, 15, 25 and 30 % of the codewords: ec / 2
            // correctable per block, so more error correction leaves fewer data codewords
            if (level != eclL) {
                EXPECT_LT(data, GetDataCodewordCount(version, kLevels[level - 1]));
            }
        }
    }
}

TEST(QRCodeTables, CharCountBits) {
    struct Row {
        TqxQRCodeCompactionMode mode;
        int version, bits;
    } rows[] = {
        // ISO/IEC 18004 Table 3
        {qrmNumeric, 1, 10},       {qrmNumeric, 9, 10},       {qrmNumeric, 10, 12},
        {qrmNumeric, 26, 12},      {qrmNumeric, 27, 14},      {qrmNumeric, 40, 14},
        {qrmAlphaNumeric, 9, 9},   {qrmAlphaNumeric, 10, 11}, {qrmAlphaNumeric, 26, 11},
        {qrmAlphaNumeric, 27, 13}, {qrmByte, 1, 8},           {qrmByte, 9, 8},
        {qrmByte, 10, 16},         {qrmByte, 27, 16},         {qrmByte, 40, 16},
    };
    for (const auto& r : rows)
        EXPECT_EQ(GetCharCountBits(r.mode, r.version), r.bits) << int(r.mode) << " v" << r.version;
}

TEST(QRCodeTables, AlphaNumericValues) {
    // ISO/IEC 18004 Table 5
    const struct {
        char16_t c;
        int value;
    } rows[] = {{u'0', 0},  {u'9', 9},  {u'A', 10}, {u'Z', 35}, {u' ', 36},      {u'$', 37},
                {u'%', 38}, {u'*', 39}, {u'+', 40}, {u'-', 41}, {u'.', 42},      {u'/', 43},
                {u':', 44}, {u'a', -1}, {u'@', -1}, {u',', -1}, {u'\u00C9', -1}, {u'\uFF21', -1}};
    for (const auto& r : rows)
        EXPECT_EQ(AlphaNumericValue(r.c), r.value) << char(r.c);
}

TEST(QRCodeTables, AlignmentCentres) {
    struct Row {
        int version;
        std::vector<int> centres;
    } quoted[] = {
        // ISO/IEC 18004 Annex E, Table E.1
        {1, {}},
        {2, {6, 18}},
        {7, {6, 22, 38}},
        {14, {6, 26, 46, 66}},
        {32, {6, 34, 60, 86, 112, 138}},
        {36, {6, 24, 50, 76, 102, 128, 154}},
        {40, {6, 30, 58, 86, 114, 142, 170}},
    };
    for (const auto& r : quoted) {
        std::vector<int> tabled;
        for (int c : kAlignmentCentres[r.version - 1])
            if (c != 0)
                tabled.push_back(c);
        EXPECT_EQ(tabled, r.centres) << "version " << r.version;
    }
    // Annex E's rule: version / 7 + 2 coordinates from 6 to n - 7, evenly spaced by an even step
    // after the first gap, which may differ (it is longer only for version 32).
    for (int version = 2; version <= kMaxVersion; ++version) {
        const auto& row = kAlignmentCentres[version - 1];
        const int count = version / 7 + 2;
        EXPECT_EQ(row[0], 6);
        EXPECT_EQ(row[count - 1], GetSymbolSize(version) - 7) << version;
        for (int i = count; i < 7; ++i)
            EXPECT_EQ(row[i], 0) << version;
        for (int i = 2; i < count; ++i) {
            EXPECT_EQ(row[i] - row[i - 1], row[count - 1] - row[count - 2]) << version;
            EXPECT_EQ((row[i] - row[i - 1]) % 2, 0) << version;
        }
    }
}

TEST(QRCodeTables, FormatInformation) {
    // ISO/IEC 18004 Annex C: level indicator (L 01, M 00, Q 11, H 10) and mask in 5 bits, the
    // BCH(15,5) remainder of x^10 + x^8 + x^5 + x^4 + x^2 + x + 1, XOR 101010000010010.
    const unsigned indicators[] = {0b01, 0b00, 0b11, 0b10};
    for (int level = 0; level < 4; ++level) {
        for (int mask = 0; mask < 8; ++mask) {
            const unsigned data = indicators[level] << 3 | mask;
            const unsigned code =
                (data << 10 | BchRemainder(data, 0b10100110111, 10)) ^ 0b101010000010010;
            EXPECT_EQ(kFormatInformation[level * 8 + mask], Binary(code, 15))
                << level << "/" << mask;
        }
    }
    EXPECT_EQ(kFormatInformation[eclM * 8 + 5], "100000011001110")
        << "Annex C.1 example, M mask 101";
}

TEST(QRCodeTables, VersionInformation) {
    // ISO/IEC 18004 Annex D: 6-bit version and the BCH(18,6) remainder of
    // x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1; character k of an entry holds bit
    // 3 * (k mod 6) + k div 6.
    for (int version = 7; version <= kMaxVersion; ++version) {
        const unsigned code = static_cast<unsigned>(version) << 12 |
                              BchRemainder(static_cast<unsigned>(version), 0b1111100100101, 12);
        const auto entry = kVersionInformation[version - 7];
        ASSERT_EQ(entry.size(), 18u);
        for (int k = 0; k < 18; ++k)
            EXPECT_EQ(entry[k] == '1', ((code >> (3 * (k % 6) + k / 6)) & 1) == 1) << version;
    }
    // Annex D example: version 7 is 000111 110010010100, bit 0 the last character.
    const std::string example = "000111110010010100";
    const auto entry = kVersionInformation[0];
    for (int b = 0; b < 18; ++b)
        EXPECT_EQ(entry[(b % 3) * 6 + b / 3], example[17 - b]) << "bit " << b;
}
