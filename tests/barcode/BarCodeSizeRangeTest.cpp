// Sizes at the edge of the int coordinates, and fonts beyond what Qt renders, for the
// symbologies as a layout file reaches them: by class name through the registry. A symbol too
// large for an int rectangle is "bounds too small", never a wrapped size; a font too large to
// render is drawn at the largest em, and fitted in bounded time.

#include "barcode/BarCodeSymbologyRegistry.h"
#include "barcode/core/BarCodeExtent.h"
#include "platform/editors/Canvas.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/CpuTime.h"
#include "tests/support/TestBarCode.h"
#include "tests/support/TimingBound.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

std::unique_ptr<TqxCustomBarCodeSymbology> SymbologyNamed(std::u16string_view className,
                                                          int moduleWidth) {
    const TqxCustomBarCodeSymbologyClass symbologyClass =
        GetRegisteredBarCodeSymbologies().FindByClassName(className);
    if (symbologyClass == nullptr)
        return nullptr;
    std::unique_ptr<TqxCustomBarCodeSymbology> symbology = symbologyClass->Create();
    symbology->SetModuleWidth(moduleWidth);
    return symbology;
}

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

struct TTooLargeCase {
    std::u16string_view ClassName;
    std::u16string_view Text;
    int ModuleWidth;
    const char* Source;
};

const TTooLargeCase TooLargeCases[] = {
    {u"TqxBarCodeEAN13Symbology", u"1234567", 67'108'864, "bar height 2^26 x 32 and more"},
    {u"TqxBarCode128Symbology", u"Code 128", 16'777'216, "143 modules x 2^24"},
    {u"TqxBarCode93Symbology", u"CODE 93 OVERFLOW", 16'777'216, "more than 128 modules x 2^24"},
    {u"TqxBarCode128Symbology", u"", 39'045'158, "55 modules x this is 2^31 + 42"},
    {u"TqxBarCodeQRCodeSymbology", u"x", 100'000'000, "27 modules x 10^8"},
    {u"TqxBarCodeEAN13Symbology", u"1234567", IntMax, "the largest module width"},
    {u"TqxBarCodeEAN8Symbology", u"1234567", IntMax, "the largest module width"},
    {u"TqxBarCodeUPCASymbology", u"12345678901", IntMax, "the largest module width"},
    {u"TqxBarCodeUPCESymbology", u"0123456", IntMax, "the largest module width"},
    {u"TqxBarCode128Symbology", u"A", IntMax, "the largest module width"},
    {u"TqxBarCodeInterleaved2Of5Symbology", u"1234", IntMax, "the largest module width"},
    {u"TqxBarCode39Symbology", u"A", IntMax, "the largest module width"},
    {u"TqxBarCode39ExtendedSymbology", u"a", IntMax, "the largest module width"},
    {u"TqxBarCode93Symbology", u"A", IntMax, "the largest module width"},
    {u"TqxBarCode93ExtendedSymbology", u"a", IntMax, "the largest module width"},
    {u"TqxBarCodeMSISymbology", u"1", IntMax, "the largest module width"},
    {u"TqxBarCode11Symbology", u"1", IntMax, "the largest module width"},
    {u"TqxBarCodeQRCodeSymbology", u"x", IntMax, "the largest module width"},
};

TEST(BarCodeSizeRange, ASymbolBeyondTheIntRangeIsBoundsTooSmallInEveryFitMode) {
    const TFont font;
    for (const TTooLargeCase& c : TooLargeCases) {
        const String text(c.Text);
        for (const bool showText : {true, false}) {
            auto symbology = SymbologyNamed(c.ClassName, c.ModuleWidth);
            ASSERT_NE(symbology, nullptr) << Narrow(c.ClassName);
            symbology->SetShowText(showText);
            const std::string what = Narrow(c.ClassName) + ", " + c.Source +
                                     (showText ? ", text shown" : ", text hidden");
            int width = -1;
            int height = -1;
            EXPECT_EQ(symbology->CalculateSize(text, font, width, height), bceBoundsTooSmall)
                << what;
            EXPECT_TRUE((width == -1 && height == -1) || (width == 100 && height == 40))
                << what << ": left as they were, or QR Code's fallback size, not " << width << " x "
                << height;
            for (const TqxBarCodeFitMode fitMode :
                 {ifmNormal, ifmStretch, ifmProportionalStretch, ifmFit}) {
                symbology->SetFitMode(fitMode);
                TRecordingPainter painter;
                EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 400, 300}, text, font),
                          bceBoundsTooSmall)
                    << what << ", fit mode " << int{fitMode};
                EXPECT_TRUE(painter.Fills.empty() && painter.Texts.empty()) << what;
            }
        }
    }
}

TEST(BarCodeSizeRange, TheLargestSizeAnIntHoldsComesOutWhole) {
    // Code 128's empty text is 35 modules between quiet zones of 10: 55 module widths.
    constexpr int ModuleWidth = IntMax / 55;
    auto symbology = SymbologyNamed(u"TqxBarCode128Symbology", ModuleWidth);
    symbology->SetShowText(false);
    int width = 0;
    int height = 0;
    ASSERT_EQ(symbology->CalculateSize(u"", TFont(), width, height), bceNone);
    EXPECT_EQ(width, 55 * ModuleWidth);
    EXPECT_EQ(height, 32 * ModuleWidth) << "bars of 32 module widths";
}

// The metric height of a font at the largest em that fonts render at.
int LargestRenderedTextHeight() {
    TFont largest;
    largest.SetHeight(-MaxFontPixels);
    return GetFontTextHeight(largest);
}

TEST(BarCodeSizeRange, ASmallCellHeightStretchedAcrossAVeryWideRectangleDrawsAtTheLargestEm) {
    auto symbology = SymbologyNamed(u"TqxBarCode39Symbology", 1);
    TFont font;
    font.SetHeight(13); // a cell height, scaled with the bars' width
    int width = 0;
    int height = 0;
    ASSERT_EQ(symbology->CalculateSize(u"A", font, width, height), bceNone);
    // 2^24 times as wide: a factor that single precision holds exactly.
    constexpr int Stretch = 1 << 24;
    ASSERT_LT(width, IntMax / Stretch);
    symbology->SetFitMode(ifmStretch);
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, {0, 0, width * Stretch, height}, u"A", font), bceNone);
    ASSERT_EQ(painter.Texts.size(), 1u);
    TFont drawn;
    drawn.SetHeight(painter.Texts[0].Font.Height);
    EXPECT_EQ(drawn.Height(), 13 * Stretch) << "the scaled height, Trunc(factor x height)";
    EXPECT_EQ(GetFontTextHeight(drawn), LargestRenderedTextHeight());
}

// The font is measured at the largest rendered height and fitted in a few measurements: a paint
// takes a fraction of a millisecond, where fitting one size at a time took most of a second.
// Processor time, the least of the tries, stays far from the bound on a busy machine.
TEST(BarCodeSizeRange, AHugeCallersFontIsFittedToTheBarsInBoundedTime) {
    for (const int height : {-100'000, -1'000'000}) {
        auto symbology = SymbologyNamed(u"TqxBarCode39Symbology", 2);
        TFont font;
        font.SetHeight(height);
        int width = 0;
        int symbolHeight = 0;
        ASSERT_EQ(symbology->CalculateSize(u"CODE 39", font, width, symbolHeight), bceNone);
        const auto [painting] = LeastOf(kTimedTries, [&] {
            TBitmap bitmap;
            bitmap.SetSize(64, 64);
            TqcCanvas canvas(&bitmap.Canvas());
            return CpuTimeOf([&] {
                EXPECT_EQ(symbology->Paint(&canvas, {0, 0, width, symbolHeight}, u"CODE 39", font),
                          bceNone);
            });
        });
        EXPECT_TRUE(BelowTimeBound(painting.count(), 0.1, std::to_string(-height) + "px"))
            << height << " pixels: " << painting.count() << " s";
    }
}

} // namespace
