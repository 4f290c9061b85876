/*
 * Checks the QR data encoding functions against worked codeword sequences, hand-built bit strings,
 * the version 1 capacities, the automatic version choice and qrcodegen's capacities at every
 * version and level. The helpers rebuild the unpadded data stream from the mode, count and data
 * writers, print bits as '1' and '0' text, and ask qrcodegen whether a text fits. With them each
 * expectation can be traced bit by bit.
 */
#include "barcode/qrcode/QRCodeDataEncoding.h"

#include "barcode/qrcode/QRCodeTables.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QRCode;

namespace {

// Later tables are indexed by a level's value, such as capacity[level], so these tests take the
// values in the order L, M, Q, H.
constexpr TqxQRCodeErrorCorrectionLevel kLevels[] = {eclL, eclM, eclQ, eclH};
constexpr TqxQRCodeCompactionMode kModes[] = {qrmNumeric, qrmAlphaNumeric, qrmByte};

// Writes one character per bit: bit1 becomes '1' and anything else becomes '0'.
std::string BitText(const TqxBitArray& bits) {
    std::string text;
    for (const TqxBit bit : bits)
        text += bit == bit1 ? '1' : '0';
    return text;
}

// The data bit stream of steps 1 to 6, before the split into blocks.
TqxBitArray DataStream(const String& text, TqxQRCodeCompactionMode mode,
                       TqxQRCodeErrorCorrectionLevel level, int version) {
    // The array is sized to the version and level's data capacity before anything is written. The
    // writers fill it from the front, and whatever they do not reach stays zero.
    TqxBitArray bits(8 * GetDataCodewordCount(version, level), bit0);
    WriteModeIndicator(bits, mode);
    // The count is the UTF-8 byte length. For digits and alphanumeric characters this equals the
    // character count.
    WriteCharCount(bits, mode, version, static_cast<int>(Utf8Encode(text).size()));
    EncodeDataBits(bits, text, mode, version);
    return bits;
}

String Repeat(char16_t c, std::size_t count) {
    return String(count, c);
}

// Whether qrcodegen fits the text as one segment of the mode into this version and level.
bool QrcodegenFits(const String& text, TqxQRCodeCompactionMode mode,
                   TqxQRCodeErrorCorrectionLevel level, int version) {
    // With a fixed version, qrcodegen throws data_too_long when the segment does not fit. Any
    // other exception passes through to the test.
    try {
        QrcodegenSymbol(text, mode, level, version, 0);
        return true;
    } catch (const qrcodegen::data_too_long&) {
        return false;
    }
}

} // namespace

// Each list holds all 26 codewords of version 1. At 1-M that is 16 data and 10 error-correction
// codewords, and at 1-Q it is 13 and 13.
TEST(QRCodeDataEncoding, WorkedExamplesCodewordForCodeword) {
    struct Row {
        String text;
        TqxQRCodeCompactionMode mode;
        TqxQRCodeErrorCorrectionLevel level;
        std::vector<int> codewords; // data, then error correction
        const char* source;
    } rows[] = {
        {u"01234567",
         qrmNumeric,
         eclM,
         {16, 32,  12, 86,  97, 128, 236, 17,  236, 17,  236, 17, 236,
          17, 236, 17, 165, 36, 212, 193, 237, 54,  199, 135, 44, 85},
         "ISO/IEC 18004 Annex I, 1-M"},
        {u"HELLO WORLD",
         qrmAlphaNumeric,
         eclQ,
         {32,  91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17,  236,
          168, 72, 22, 82,  217, 54,  156, 0,  46, 15, 180, 122, 16},
         "worked example, 1-Q"},
    };
    for (const auto& r : rows) {
        // The text must be accepted before it is encoded, so a failing check points at the text
        // rather than at the codewords.
        EXPECT_EQ(CheckText(r.text, r.mode, r.level, 1), bceNone) << r.source;
        EXPECT_EQ(Codewords(EncodeData(r.text, r.mode, r.level, 1)), r.codewords) << r.source;
    }
}

// For "é" the stream is 0100, count 00000010, C3, A9 and terminator 0000. Regrouped into bytes
// this gives 01000000, 00101100, 00111010 and 10010000, which are 0x40 0x2C 0x3A 0x90.
TEST(QRCodeDataEncoding, DataCodewordsOfShortTexts) {
    struct Row {
        String text;
        TqxQRCodeCompactionMode mode;
        std::vector<int> data; // 1-M: 16 data codewords
        const char* source;
    } rows[] = {
        {u"",
         qrmByte,
         {64, 0, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17},
         "0100, count 00000000, terminator 0000, pads"},
        {u"\u00E9",
         qrmByte,
         {0x40, 0x2C, 0x3A, 0x90, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17},
         "0100, count 00000010, bytes C3 A9, terminator: UTF-8 count and bytes"},
        {u"AC-42",
         qrmAlphaNumeric,
         {0x20, 0x29, 0xCE, 0xE7, 0x21, 0x00, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17},
         "ISO/IEC 18004 7.4.4 example: 0010 000000101 00111001110 11100111001 000010"},
    };
    for (const auto& r : rows) {
        auto codewords = Codewords(EncodeData(r.text, r.mode, eclM, 1));
        // Keeps only the 16 data codewords of 1-M and drops the 10 error-correction codewords
        // after them.
        codewords.resize(16);
        EXPECT_EQ(codewords, r.data) << r.source;
    }
}

TEST(QRCodeDataEncoding, StepsWriteTheirBits) {
    TqxBitArray bits(40, bit0);
    int position = 3;
    // The four bits go to positions 3 to 6, most significant first, and position moves on by the
    // width.
    WriteBits(bits, 0b1011, position, 4);
    EXPECT_EQ(position, 7);
    EXPECT_EQ(BitText(bits).substr(0, 8), "00010110") << "most significant bit first";

    TqxBitArray numeric(40, bit0);
    position = 0;
    // The digits are grouped in threes. 012 is 10 bits, 0000001100, and 345 is 0101011001. The
    // leftover pair 67 takes 7 bits, 1000011, for 27 bits in all.
    EncodeNumeric(numeric, u"01234567", position);
    EXPECT_EQ(position, 27);
    EXPECT_EQ(BitText(numeric).substr(0, 27), "000000110001010110011000011")
        << "ISO/IEC 18004 7.4.3: 012 345 67";

    TqxBitArray pads(40, bit0);
    // Codewords before index 2 are left alone. From codeword 2 to the end of the 40 bits, 0xEC and
    // 0x11 alternate.
    AddPadCodewords(pads, 2);
    EXPECT_EQ(Codewords(pads), (std::vector<int>{0, 0, 0xEC, 0x11, 0xEC}));
}

TEST(QRCodeDataEncoding, TerminatorIsCutAtTheCapacity) {
    // 41 digits at 1-L: 4 + 10 + 13 * 10 + 7 = 151 bits of 152, so a one-bit terminator and no pad
    const String digits = Repeat(u'9', 41);
    ASSERT_EQ(CheckText(digits, qrmNumeric, eclL, 1), bceNone);
    // Mode 0001 comes first, then 41 as a 10-bit count, 0000101001.
    std::string expected = "0001"
                           "0000101001";
    for (int group = 0; group < 13; ++group)
        expected += "1111100111"; // 999
    expected += "1100011";        // 99
    expected += "0";
    // The expected string is 4 + 10 + 130 + 7 + 1 = 152 characters, the whole stream. The single 0
    // after the last group is all the terminator the capacity leaves.
    EXPECT_EQ(BitText(DataStream(digits, qrmNumeric, eclL, 1)), expected);

    // 34 digits at 1-M: 4 + 10 + 11 * 10 + 4 = 128 bits, exactly the capacity: no terminator
    const TqxBitArray full = DataStream(Repeat(u'1', 34), qrmNumeric, eclM, 1);
    ASSERT_EQ(full.size(), 128u);
    // The 34 digits make 11 groups of 111 and then a lone digit 1 in 4 bits, 0001, which takes
    // bits 124 to 127.
    EXPECT_EQ(BitText(full).substr(124), "0001") << "the last digit, nothing after it";
}

TEST(QRCodeDataEncoding, AutomaticVersion) {
    struct Row {
        String text;
        TqxQRCodeCompactionMode mode;
        TqxQRCodeErrorCorrectionLevel level;
        int version;
        const char* source;
    } rows[] = {
        {u"", qrmByte, eclM, 1, "empty text"},
        {u"", qrmNumeric, eclH, 1, "empty text"},
        {Repeat(u'a', 62), qrmByte, eclM, 4, "8 * 64 - 8 - 8 = 496 = 8 * 62"},
        {Repeat(u'a', 63), qrmByte, eclM, 5, "one byte past version 4"},
        {Repeat(u'\u00E9', 31), qrmByte, eclM, 4, "62 UTF-8 bytes in 31 characters"},
        {Repeat(u'\u00E9', 32), qrmByte, eclM, 5, "64 UTF-8 bytes"},
        {Repeat(u'7', 100), qrmNumeric, eclM, 6,
         "digits counted at 8 bits: 8 * 108 - 10 - 8 >= 800"},
        {Repeat(u'7', 41), qrmNumeric, eclL, 3, "41 digits fit 1-L but count 328 bits"},
        {Repeat(u'A', 20), qrmAlphaNumeric, eclM, 2, "20 characters, 160 bits"},
        {Repeat(u'a', 2953), qrmByte, eclL, 40, "40-L: 8 * 2956 - 16 - 8 = 8 * 2953"},
        {Repeat(u'a', 2331), qrmByte, eclM, 40, "40-M byte capacity"},
        {Repeat(u'a', 1663), qrmByte, eclQ, 40, "40-Q byte capacity"},
        {Repeat(u'a', 1273), qrmByte, eclH, 40, "40-H byte capacity"},
        {Repeat(u'a', 2954), qrmByte, eclL, 0, "one byte more: no version"},
        {Repeat(u'a', 2332), qrmByte, eclM, 0, "one byte more: no version"},
        {Repeat(u'a', 1664), qrmByte, eclQ, 0, "one byte more: no version"},
        {Repeat(u'a', 1274), qrmByte, eclH, 0, "one byte more: no version"},
    };
    // Version 0 means no version holds the text. Numeric text is sized here by its byte count. So
    // 100 digits need version 6, though CheckTextRules accepts them at 3-M, and 41 digits that fit
    // 1-L go to version 3.
    for (const auto& r : rows)
        EXPECT_EQ(CalculateVersion(r.text, r.mode, r.level), r.version) << r.source;
}

// Each character used is valid in its mode. A run exactly as long as the table's capacity passes,
// and one more character makes the text too long rather than invalid.
TEST(QRCodeDataEncoding, CheckTextAtVersionOne) {
    struct Row {
        TqxQRCodeCompactionMode mode;
        std::size_t capacity[4]; // L, M, Q, H
        char16_t character;
    } rows[] = {
        // ISO/IEC 18004 Table 7, version 1
        {qrmNumeric, {41, 34, 27, 17}, u'5'},
        {qrmAlphaNumeric, {25, 20, 16, 10}, u'Z'},
        {qrmByte, {17, 14, 11, 7}, u'z'},
    };
    for (const auto& r : rows) {
        for (const auto level : kLevels) {
            const String fits = Repeat(r.character, r.capacity[level]);
            EXPECT_EQ(CheckText(fits, r.mode, level, 1), bceNone) << int(r.mode) << int(level);
            // One character past the capacity is reported as bceInvalidTextFormat, the verdict for
            // a text too long, not as bceInvalidCharacters.
            EXPECT_EQ(CheckText(fits + r.character, r.mode, level, 1), bceInvalidTextFormat)
                << int(r.mode) << int(level);
        }
    }
}

// Too long is judged before the characters are checked. A lone surrogate counts 3 bytes, so 4 of
// them make 12 bytes and fit the 14 of 1-M, while 5 make 15 and do not. Each emoji is a surrogate
// pair that counts 4 bytes.
TEST(QRCodeDataEncoding, CheckTextRules) {
    struct Row {
        String text;
        TqxQRCodeCompactionMode mode;
        TqxQRCodeErrorCorrectionLevel level;
        int version;
        TqxBarCodeErrorType result;
        const char* why;
    } rows[] = {
        {u"", qrmByte, eclM, 0, bceInvalidTextFormat, "no version in use"},
        {u"", qrmNumeric, eclH, 1, bceNone, "empty text, numeric"},
        {u"", qrmAlphaNumeric, eclH, 1, bceNone, "empty text, alphanumeric"},
        {u"", qrmByte, eclH, 1, bceNone, "empty text, byte"},
        {Repeat(u'7', 100), qrmNumeric, eclM, 3, bceNone, "100 digits fit 3-M: 344 of 430 bits"},
        {u"12a4", qrmNumeric, eclM, 1, bceInvalidCharacters, "letter in numeric mode"},
        {u"\u0661", qrmNumeric, eclM, 1, bceInvalidCharacters, "Arabic-Indic digit one"},
        {u"ab", qrmAlphaNumeric, eclM, 1, bceInvalidCharacters, "lower case is outside the set"},
        {Repeat(u'a', 21), qrmAlphaNumeric, eclM, 1, bceInvalidTextFormat,
         "too long wins over bad characters"},
        {u"HELLO, WORLD", qrmAlphaNumeric, eclM, 1, bceInvalidCharacters, "comma"},
        {Repeat(u'\u00E9', 7), qrmByte, eclM, 1, bceNone, "14 UTF-8 bytes"},
        {Repeat(u'\u00E9', 8), qrmByte, eclM, 1, bceInvalidTextFormat, "16 UTF-8 bytes"},
        {Repeat(char16_t(0xD800), 4), qrmByte, eclM, 1, bceNone, "a lone surrogate counts 3 bytes"},
        {Repeat(char16_t(0xD800), 5), qrmByte, eclM, 1, bceInvalidTextFormat, "15 bytes"},
        {u"\U0001F600\U0001F600\U0001F600", qrmByte, eclM, 1, bceNone, "12 bytes of emoji"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CheckText(r.text, r.mode, r.level, r.version), r.result) << r.why;
}

TEST(QRCodeDataEncoding, CapacityEqualsQrcodegensAtEveryVersionAndLevel) {
    for (const auto mode : kModes) {
        for (int version = kMinVersion; version <= kMaxVersion; ++version) {
            for (const auto level : kLevels) {
                // The text the encoder treats as filling the version and level must fit qrcodegen
                // too, and one character more must not. So both agree on every capacity from
                // kMinVersion to kMaxVersion.
                const String text = TextAtCapacity(mode, level, version);
                const String longer = TextOfLength(mode, text.size() + 1);
                EXPECT_TRUE(QrcodegenFits(text, mode, level, version))
                    << int(mode) << " " << version << "-" << int(level);
                EXPECT_FALSE(QrcodegenFits(longer, mode, level, version))
                    << int(mode) << " " << version << "-" << int(level);
            }
        }
    }
}

TEST(QRCodeDataEncoding, SequenceHasTheVersionsCodewordCount) {
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        for (const auto level : kLevels) {
            const auto bits = EncodeData(u"x", qrmByte, level, version);
            // A one-byte text fits every version. The sequence is all the data codewords plus the
            // error-correction codewords of each block, 8 bits apiece.
            EXPECT_EQ(bits.size(), 8u * (GetDataCodewordCount(version, level) +
                                         GetBlockCount(version, level) *
                                             GetECCodewordsPerBlock(version, level)));
        }
    }
}

TEST(QRCodeDataEncoding, RejectedTextsStayInsideTheStream) {
    // EncodeData is meant for accepted texts only; anything else must still not write past the
    // stream (the sanitizer build checks the memory).
    struct Row {
        String text;
        TqxQRCodeCompactionMode mode;
    } rows[] = {
        {Repeat(u'9', 500), qrmNumeric},
        {u"not numeric", qrmNumeric},
        {u"lower case", qrmAlphaNumeric},
        {Repeat(u'\u00E9', 300), qrmByte},
    };
    for (const auto& r : rows) {
        EXPECT_NE(CheckText(r.text, r.mode, eclH, 1), bceNone);
        // Whatever CheckText reports, the sequence keeps version 1's size of 26 codewords, the
        // length of both worked examples above.
        EXPECT_EQ(EncodeData(r.text, r.mode, eclH, 1).size(), 8u * 26);
    }
}
