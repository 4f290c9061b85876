// Symbols proven by a real decoder: zxing-cpp reads the built matrix back.

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "tests/support/QRCodeReader.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace QRCode;

namespace {

constexpr TqxQRCodeErrorCorrectionLevel kLevels[] = {eclL, eclM, eclQ, eclH};
constexpr TqxQRCodeCompactionMode kModes[] = {qrmNumeric, qrmAlphaNumeric, qrmByte};
// Indexed by a level's value in the order L, M, Q, H. The reader reports the level as one of these
// letters.
constexpr const char* kLevelNames[] = {"L", "M", "Q", "H"};

// The text must pass CheckText before it is built. The read-back bytes are compared with the
// text's UTF-8 bytes, and the level with the one requested.
void ExpectDecodes(const String& text, TqxQRCodeCompactionMode mode,
                   TqxQRCodeErrorCorrectionLevel level, int version) {
    ASSERT_EQ(CheckText(text, mode, level, version), bceNone);
    const auto decoded = ReadQRCode(BuildMatrix(text, mode, level, version, -1, true));
    ASSERT_TRUE(decoded.has_value()) << "no symbol found";
    EXPECT_EQ(decoded->Bytes, Utf8Encode(text));
    EXPECT_EQ(decoded->Level, kLevelNames[level]);
}

} // namespace

class QRCodeDecodeAtCapacity : public testing::TestWithParam<TqxQRCodeCompactionMode> {};

// Every version and level is tried at full capacity, the tightest case for the encoder. The trace
// names the version and level that failed.
TEST_P(QRCodeDecodeAtCapacity, EveryVersionAndLevel) {
    const auto mode = GetParam();
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        for (const auto level : kLevels) {
            SCOPED_TRACE(testing::Message() << version << "-" << kLevelNames[level]);
            ExpectDecodes(TextAtCapacity(mode, level, version), mode, level, version);
        }
    }
}

// Gives each instantiation a readable suffix instead of its index.
std::string ModeName(const testing::TestParamInfo<TqxQRCodeCompactionMode>& info) {
    return info.param == qrmNumeric        ? "Numeric"
           : info.param == qrmAlphaNumeric ? "AlphaNumeric"
                                           : "Byte";
}

INSTANTIATE_TEST_SUITE_P(Modes, QRCodeDecodeAtCapacity, testing::ValuesIn(kModes), ModeName);

TEST(QRCodeDecode, RandomTextsInEveryMode) {
    // A fixed seed makes every run draw the same levels, lengths and texts.
    std::mt19937 random(2024);
    for (const auto mode : kModes) {
        for (int sample = 0; sample < 12; ++sample) {
            const auto level = kLevels[random() % 4];
            // The first six samples stay under 60 characters and the rest go up to 599. Every
            // length must still find a version, which the ASSERT_NE on the automatic version
            // checks.
            const std::size_t length = sample < 6 ? random() % 60 : random() % 600;
            const String text = RandomText(mode, length, random);
            const int automatic = CalculateVersion(text, mode, level);
            ASSERT_NE(automatic, 0);
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", " << text.size()
                                            << " characters, " << kLevelNames[level]);
            ExpectDecodes(text, mode, level, automatic);
            // a fixed version larger than needed
            ExpectDecodes(text, mode, level,
                          std::min(kMaxVersion, automatic + 1 + int(random() % 5)));
        }
    }
}

// An empty text in each mode is built at the version chosen for it and must read back as zero
// bytes.
TEST(QRCodeDecode, EmptyText) {
    for (const auto mode : kModes)
        ExpectDecodes(u"", mode, eclM, CalculateVersion(u"", mode, eclM));
}
