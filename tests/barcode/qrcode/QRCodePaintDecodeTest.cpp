// Symbols painted through the QR Code symbology into a bitmap, proven by zxing-cpp reading them
// back. Modules are at least 3 pixels wide: zxing-cpp misreads some symbols of 2-pixel modules.

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "tests/barcode/qrcode/QRCodeSymbologyTestSupport.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr TqxQRCodeErrorCorrectionLevel kLevels[] = {eclL, eclM, eclQ, eclH};
constexpr TqxQRCodeCompactionMode kModes[] = {qrmNumeric, qrmAlphaNumeric, qrmByte};
constexpr const char* kLevelNames[] = {"L", "M", "Q", "H"};

void ExpectReadsBack(TqxBarCodeQRCodeSymbology& symbology, const String& text,
                     const TRect& bounds) {
    const TPaintedQRCode painted = PaintAndReadQRCode(symbology, text, bounds);
    ASSERT_EQ(painted.Painted, bceNone);
    ASSERT_TRUE(painted.Decoded.has_value()) << "no symbol found";
    EXPECT_EQ(painted.Decoded->Bytes, Utf8Encode(text));
    EXPECT_EQ(painted.Decoded->Level, kLevelNames[symbology.ErrorCorrectionLevel()]);
}

TRect NaturalSize(TqxBarCodeQRCodeSymbology& symbology, const String& text) {
    int width = 0;
    int height = 0;
    EXPECT_EQ(symbology.CalculateSize(text, TFont(), width, height), bceNone);
    return {0, 0, width, height};
}

} // namespace

// The mode goes round with the version and the level, so that every mode meets every level and
// versions of all three character-count lengths.
TEST(QRCodePaintDecode, EveryVersionAndLevelAtCapacity) {
    for (int version = QRCode::kMinVersion; version <= QRCode::kMaxVersion; ++version) {
        for (const auto level : kLevels) {
            const auto mode = kModes[(version + level) % 3];
            SCOPED_TRACE(testing::Message()
                         << version << "-" << kLevelNames[level] << ", mode " << int(mode));
            const auto symbology = NewQRCodeSymbology(3, mode, level, version);
            const String text = TextAtCapacity(mode, level, version);
            ExpectReadsBack(*symbology, text, NaturalSize(*symbology, text));
        }
    }
}

// Random texts with the automatic version, drawn at their natural size, scaled up by 1.25 (module
// edges then fall between pixels and modules are 3 or 4 pixels wide), and with the text shown.
TEST(QRCodePaintDecode, RandomTextsInEveryModeAndFit) {
    std::mt19937 random(4711);
    for (const auto mode : kModes) {
        for (int sample = 0; sample < 9; ++sample) {
            const auto level = kLevels[random() % 4];
            const std::size_t length = sample < 6 ? random() % 80 : random() % 700;
            const String text = RandomText(mode, length, random);
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", " << text.size()
                                            << " characters, " << kLevelNames[level]);
            const auto symbology = NewQRCodeSymbology(3, mode, level);
            const TRect natural = NaturalSize(*symbology, text);
            switch (sample % 3) {
            case 0:
                ExpectReadsBack(*symbology, text, natural);
                break;
            case 1:
                symbology->SetFitMode(ifmProportionalStretch);
                ExpectReadsBack(*symbology, text,
                                {0, 0, natural.Right * 5 / 4, natural.Bottom * 5 / 4});
                break;
            default:
                symbology->SetShowText(true);
                ExpectReadsBack(*symbology, text, NaturalSize(*symbology, text));
                break;
            }
        }
    }
}
