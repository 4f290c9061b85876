#pragma once
// The constant tables of ISO/IEC 18004 (QR Code model 2, versions 1 to 40) that the encoder and the
// matrix builder look up.

#include "barcode/qrcode/QRCodeTypes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace QRCode {

inline constexpr int kMinVersion = 1;
inline constexpr int kMaxVersion = 40;

struct TVersionLevelEntry {
    int DataCodewords;
    int ECCodewordsPerBlock;
    int BlockCount;
};

// ISO/IEC 18004 Table 9 (the data codewords also Table 7): for each version the entries of the
// levels L, M, Q and H.
inline constexpr std::array<std::array<TVersionLevelEntry, 4>, kMaxVersion> kVersionTable = {{
    /*  1 */ {{{19, 7, 1}, {16, 10, 1}, {13, 13, 1}, {9, 17, 1}}},
    /*  2 */ {{{34, 10, 1}, {28, 16, 1}, {22, 22, 1}, {16, 28, 1}}},
    /*  3 */ {{{55, 15, 1}, {44, 26, 1}, {34, 18, 2}, {26, 22, 2}}},
    /*  4 */ {{{80, 20, 1}, {64, 18, 2}, {48, 26, 2}, {36, 16, 4}}},
    /*  5 */ {{{108, 26, 1}, {86, 24, 2}, {62, 18, 4}, {46, 22, 4}}},
    /*  6 */ {{{136, 18, 2}, {108, 16, 4}, {76, 24, 4}, {60, 28, 4}}},
    /*  7 */ {{{156, 20, 2}, {124, 18, 4}, {88, 18, 6}, {66, 26, 5}}},
    /*  8 */ {{{194, 24, 2}, {154, 22, 4}, {110, 22, 6}, {86, 26, 6}}},
    /*  9 */ {{{232, 30, 2}, {182, 22, 5}, {132, 20, 8}, {100, 24, 8}}},
    /* 10 */ {{{274, 18, 4}, {216, 26, 5}, {154, 24, 8}, {122, 28, 8}}},
    /* 11 */ {{{324, 20, 4}, {254, 30, 5}, {180, 28, 8}, {140, 24, 11}}},
    /* 12 */ {{{370, 24, 4}, {290, 22, 8}, {206, 26, 10}, {158, 28, 11}}},
    /* 13 */ {{{428, 26, 4}, {334, 22, 9}, {244, 24, 12}, {180, 22, 16}}},
    /* 14 */ {{{461, 30, 4}, {365, 24, 9}, {261, 20, 16}, {197, 24, 16}}},
    /* 15 */ {{{523, 22, 6}, {415, 24, 10}, {295, 30, 12}, {223, 24, 18}}},
    /* 16 */ {{{589, 24, 6}, {453, 28, 10}, {325, 24, 17}, {253, 30, 16}}},
    /* 17 */ {{{647, 28, 6}, {507, 28, 11}, {367, 28, 16}, {283, 28, 19}}},
    /* 18 */ {{{721, 30, 6}, {563, 26, 13}, {397, 28, 18}, {313, 28, 21}}},
    /* 19 */ {{{795, 28, 7}, {627, 26, 14}, {445, 26, 21}, {341, 26, 25}}},
    /* 20 */ {{{861, 28, 8}, {669, 26, 16}, {485, 30, 20}, {385, 28, 25}}},
    /* 21 */ {{{932, 28, 8}, {714, 26, 17}, {512, 28, 23}, {406, 30, 25}}},
    /* 22 */ {{{1006, 28, 9}, {782, 28, 17}, {568, 30, 23}, {442, 24, 34}}},
    /* 23 */ {{{1094, 30, 9}, {860, 28, 18}, {614, 30, 25}, {464, 30, 30}}},
    /* 24 */ {{{1174, 30, 10}, {914, 28, 20}, {664, 30, 27}, {514, 30, 32}}},
    /* 25 */ {{{1276, 26, 12}, {1000, 28, 21}, {718, 30, 29}, {538, 30, 35}}},
    /* 26 */ {{{1370, 28, 12}, {1062, 28, 23}, {754, 28, 34}, {596, 30, 37}}},
    /* 27 */ {{{1468, 30, 12}, {1128, 28, 25}, {808, 30, 34}, {628, 30, 40}}},
    /* 28 */ {{{1531, 30, 13}, {1193, 28, 26}, {871, 30, 35}, {661, 30, 42}}},
    /* 29 */ {{{1631, 30, 14}, {1267, 28, 28}, {911, 30, 38}, {701, 30, 45}}},
    /* 30 */ {{{1735, 30, 15}, {1373, 28, 29}, {985, 30, 40}, {745, 30, 48}}},
    /* 31 */ {{{1843, 30, 16}, {1455, 28, 31}, {1033, 30, 43}, {793, 30, 51}}},
    /* 32 */ {{{1955, 30, 17}, {1541, 28, 33}, {1115, 30, 45}, {845, 30, 54}}},
    /* 33 */ {{{2071, 30, 18}, {1631, 28, 35}, {1171, 30, 48}, {901, 30, 57}}},
    /* 34 */ {{{2191, 30, 19}, {1725, 28, 37}, {1231, 30, 51}, {961, 30, 60}}},
    /* 35 */ {{{2306, 30, 19}, {1812, 28, 38}, {1286, 30, 53}, {986, 30, 63}}},
    /* 36 */ {{{2434, 30, 20}, {1914, 28, 40}, {1354, 30, 56}, {1054, 30, 66}}},
    /* 37 */ {{{2566, 30, 21}, {1992, 28, 43}, {1426, 30, 59}, {1096, 30, 70}}},
    /* 38 */ {{{2702, 30, 22}, {2102, 28, 45}, {1502, 30, 62}, {1142, 30, 74}}},
    /* 39 */ {{{2812, 30, 24}, {2216, 28, 47}, {1582, 30, 65}, {1222, 30, 77}}},
    /* 40 */ {{{2956, 30, 25}, {2334, 28, 49}, {1666, 30, 68}, {1276, 30, 81}}},
}};

inline constexpr int kMaxBlockCount = 81;

// Every length of an error-correction block that the version table holds; each has its own
// generator polynomial.
inline constexpr std::array<int, 13> kECCodewordLengths = {7,  10, 13, 15, 16, 17, 18,
                                                           20, 22, 24, 26, 28, 30};

constexpr bool IsListedECLength(int length) {
    for (int listed : kECCodewordLengths)
        if (listed == length)
            return true;
    return false;
}

constexpr bool VersionTableIsWellFormed() {
    for (const auto& row : kVersionTable)
        for (const auto& entry : row)
            if (!IsListedECLength(entry.ECCodewordsPerBlock) || entry.BlockCount < 1 ||
                entry.BlockCount > kMaxBlockCount || entry.DataCodewords < entry.BlockCount)
                return false;
    return true;
}
static_assert(VersionTableIsWellFormed());

// The version table's entries; version 1 to 40.
constexpr int GetDataCodewordCount(int version, TqxQRCodeErrorCorrectionLevel level) {
    return kVersionTable[version - 1][level].DataCodewords;
}
constexpr int GetECCodewordsPerBlock(int version, TqxQRCodeErrorCorrectionLevel level) {
    return kVersionTable[version - 1][level].ECCodewordsPerBlock;
}
constexpr int GetBlockCount(int version, TqxQRCodeErrorCorrectionLevel level) {
    return kVersionTable[version - 1][level].BlockCount;
}

// ISO/IEC 18004 Table 3: length of the character-count indicator. Rows: versions 1 to 9, 10 to 26
// and 27 to 40; columns: numeric, alphanumeric and byte mode.
inline constexpr std::array<std::array<int, 3>, 3> kCharCountBits = {{
    {10, 9, 8},
    {12, 11, 16},
    {14, 13, 16},
}};

// Length of the character-count indicator of the mode at a version 1 to 40.
constexpr int GetCharCountBits(TqxQRCodeCompactionMode mode, int version) {
    const int versionGroup = version < 10 ? 0 : version < 27 ? 1 : 2;
    return kCharCountBits[versionGroup][mode];
}

// ISO/IEC 18004 Table 2, by mode.
inline constexpr std::array<unsigned, 3> kModeIndicators = {0b0001, 0b0010, 0b0100};
inline constexpr int kModeIndicatorBits = 4;

// Bits of a numeric group of 0, 1, 2 and 3 digits.
inline constexpr std::array<int, 4> kNumericGroupBits = {0, 4, 7, 10};
inline constexpr int kAlphaNumericPairBits = 11;
inline constexpr int kAlphaNumericSingleBits = 6;

// The 45 characters of alphanumeric mode; each one's value is its index here.
inline constexpr std::u16string_view kAlphaNumericCharset =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// The value of each ASCII character in alphanumeric mode, -1 for those outside the set.
inline constexpr std::array<std::int8_t, 128> kAlphaNumericValues = [] {
    std::array<std::int8_t, 128> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphaNumericCharset.size(); ++i)
        values[kAlphaNumericCharset[i]] = static_cast<std::int8_t>(i);
    return values;
}();

// The value of a character of the alphanumeric set, or -1 for any other character.
constexpr int AlphaNumericValue(char16_t c) {
    return c < 128 ? kAlphaNumericValues[c] : -1;
}

inline constexpr int kTerminatorBits = 4;
inline constexpr std::array<std::uint8_t, 2> kPadCodewords = {0xEC, 0x11};

// ISO/IEC 18004 Annex E, Table E.1: row and column coordinates of the alignment pattern centres,
// ascending, the rest of the row zero.
inline constexpr std::array<std::array<int, 7>, kMaxVersion> kAlignmentCentres = {{
    /*  1 */ {0, 0, 0, 0, 0, 0, 0},
    /*  2 */ {6, 18, 0, 0, 0, 0, 0},
    /*  3 */ {6, 22, 0, 0, 0, 0, 0},
    /*  4 */ {6, 26, 0, 0, 0, 0, 0},
    /*  5 */ {6, 30, 0, 0, 0, 0, 0},
    /*  6 */ {6, 34, 0, 0, 0, 0, 0},
    /*  7 */ {6, 22, 38, 0, 0, 0, 0},
    /*  8 */ {6, 24, 42, 0, 0, 0, 0},
    /*  9 */ {6, 26, 46, 0, 0, 0, 0},
    /* 10 */ {6, 28, 50, 0, 0, 0, 0},
    /* 11 */ {6, 30, 54, 0, 0, 0, 0},
    /* 12 */ {6, 32, 58, 0, 0, 0, 0},
    /* 13 */ {6, 34, 62, 0, 0, 0, 0},
    /* 14 */ {6, 26, 46, 66, 0, 0, 0},
    /* 15 */ {6, 26, 48, 70, 0, 0, 0},
    /* 16 */ {6, 26, 50, 74, 0, 0, 0},
    /* 17 */ {6, 30, 54, 78, 0, 0, 0},
    /* 18 */ {6, 30, 56, 82, 0, 0, 0},
    /* 19 */ {6, 30, 58, 86, 0, 0, 0},
    /* 20 */ {6, 34, 62, 90, 0, 0, 0},
    /* 21 */ {6, 28, 50, 72, 94, 0, 0},
    /* 22 */ {6, 26, 50, 74, 98, 0, 0},
    /* 23 */ {6, 30, 54, 78, 102, 0, 0},
    /* 24 */ {6, 28, 54, 80, 106, 0, 0},
    /* 25 */ {6, 32, 58, 84, 110, 0, 0},
    /* 26 */ {6, 30, 58, 86, 114, 0, 0},
    /* 27 */ {6, 34, 62, 90, 118, 0, 0},
    /* 28 */ {6, 26, 50, 74, 98, 122, 0},
    /* 29 */ {6, 30, 54, 78, 102, 126, 0},
    /* 30 */ {6, 26, 52, 78, 104, 130, 0},
    /* 31 */ {6, 30, 56, 82, 108, 134, 0},
    /* 32 */ {6, 34, 60, 86, 112, 138, 0},
    /* 33 */ {6, 30, 58, 86, 114, 142, 0},
    /* 34 */ {6, 34, 62, 90, 118, 146, 0},
    /* 35 */ {6, 30, 54, 78, 102, 126, 150},
    /* 36 */ {6, 24, 50, 76, 102, 128, 154},
    /* 37 */ {6, 28, 54, 80, 106, 132, 158},
    /* 38 */ {6, 32, 58, 84, 110, 136, 162},
    /* 39 */ {6, 26, 54, 82, 110, 138, 166},
    /* 40 */ {6, 30, 58, 86, 114, 142, 170},
}};

// ISO/IEC 18004 Annex C: the masked format information, entry level * 8 + mask, most significant
// bit first.
inline constexpr std::array<std::string_view, 32> kFormatInformation = {
    // L
    "111011111000100",
    "111001011110011",
    "111110110101010",
    "111100010011101",
    "110011000101111",
    "110001100011000",
    "110110001000001",
    "110100101110110",
    // M
    "101010000010010",
    "101000100100101",
    "101111001111100",
    "101101101001011",
    "100010111111001",
    "100000011001110",
    "100111110010111",
    "100101010100000",
    // Q
    "011010101011111",
    "011000001101000",
    "011111100110001",
    "011101000000110",
    "010010010110100",
    "010000110000011",
    "010111011011010",
    "010101111101101",
    // H
    "001011010001001",
    "001001110111110",
    "001110011100111",
    "001100111010000",
    "000011101100010",
    "000001001010101",
    "000110100001100",
    "000100000111011",
};

// ISO/IEC 18004 Annex D: the version information of versions 7 to 40, in placement order:
// character k holds bit 3 * (k mod 6) + k div 6 of the 18-bit code, bit 0 the least significant.
inline constexpr int kFirstVersionWithInformation = 7;
inline constexpr std::array<std::string_view, kMaxVersion - kFirstVersionWithInformation + 1>
    kVersionInformation = {
        "000010011110100110", // 7
        "010001011100111000", // 8
        "110111011000000100", // 9
        "101001111110000000", // 10
        "001111111010111100", // 11
        "001101100100011010", // 12
        "101011100000100110", // 13
        "110101000110100010", // 14
        "010011000010011110", // 15
        "011100010001011100", // 16
        "111010010101100000", // 17
        "100100110011100100", // 18
        "000010110111011000", // 19
        "000000101001111110", // 20
        "100110101101000010", // 21
        "111000001011000110", // 22
        "011110001111111010", // 23
        "001101001101100100", // 24
        "101011001001011000", // 25
        "110101101111011100", // 26
        "010011101011100000", // 27
        "010001110101000110", // 28
        "110111110001111010", // 29
        "101001010111111110", // 30
        "001111010011000010", // 31
        "101000011000101101", // 32
        "001110011100010001", // 33
        "010000111010010101", // 34
        "110110111110101001", // 35
        "110100100000001111", // 36
        "010010100100110011", // 37
        "001100000010110111", // 38
        "101010000110001011", // 39
        "111001000100010101", // 40
};

// The finder-like patterns that penalty rule N3 looks for, '1' being dark.
inline constexpr std::array<std::string_view, 3> kFinderLikePatterns = {
    "00001011101", "10111010000", "000010111010000"};

} // namespace QRCode
