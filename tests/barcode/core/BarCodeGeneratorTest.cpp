/*
 * Tests how the generator turns a symbology's settings into drawing calls. It uses the test
 * symbology and a painter that records fills and texts instead of drawing them. The BarCodePaint
 * fixture calls DoPaint with that painter. The tests cover the scale factors of each fit mode and
 * the order of the text and bounds checks. They also cover bar rounding and centring, how the text
 * font is scaled and shrunk, the height shared by bars and text, and the natural size
 * CalculateSize reports.
 */
#include "platform/editors/TextUtils.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestBarCode.h"

#include <gtest/gtest.h>

namespace {

class BarCodePaint : public ::testing::Test {
protected:
    // Paints the test symbology with the recording painter and the fixture's font. It returns the
    // error DoPaint reports.
    TqxBarCodeErrorType Paint(const TRect& bounds, const String& text = u"12345") {
        return FSymbology->DoPaint(&FPainter, bounds, text, FFont);
    }
    // The test symbology's generator is a TTestGenerator, which the cast relies on.
    TTestGenerator& Generator() { return static_cast<TTestGenerator&>(*FSymbology->Generator()); }
    // Expects exactly one text. at() throws when none was drawn, so the test fails instead of
    // reading past the end.
    const TRecordingPainter::TText& DrawnText() {
        EXPECT_EQ(FPainter.Texts.size(), 1u);
        return FPainter.Texts.at(0);
    }

    std::unique_ptr<TTestSymbology> FSymbology = NewTestSymbology();
    TRecordingPainter FPainter;
    TFont FFont;
};

} // namespace

TEST_F(BarCodePaint, FitModesScaleAsTheirRulesSay) {
    const struct {
        TqxBarCodeFitMode mode;
        TSize available, required;
        float x, y;
        const char* rule;
    } cases[] = {
        {ifmNormal, {50, 80}, {100, 100}, 1, 1, "never scaled"},
        {ifmStretch, {200, 300}, {100, 100}, 2, 3, "each ratio on its own"},
        {ifmStretch, {50, 80}, {100, 100}, 0.5f, 0.8f, "each ratio on its own"},
        {ifmProportionalStretch, {200, 300}, {100, 100}, 2, 2, "twice as wide, 3x as tall: 2"},
        {ifmProportionalStretch, {50, 80}, {100, 100}, 0.5f, 0.5f, "the smaller ratio"},
        {ifmFit, {200, 300}, {100, 100}, 1, 1, "larger bounds: natural size"},
        {ifmFit, {300, 60}, {100, 100}, 0.6f, 0.6f, "the smaller ratio below 1"},
        {ifmFill, {200, 300}, {100, 100}, 1, 1, "outside the barcode's range"},
    };
    for (const auto& c : cases) {
        FSymbology->SetFitMode(c.mode);
        // ScaleFactors returns the x and y factors, available over required. Proportional stretch
        // of 200 by 300 over 100 by 100 takes min(2, 3) = 2. Fit of 300 by 60 takes min(3, 0.6) =
        // 0.6, but never more than 1.
        const auto [x, y] = Generator().ScaleFactors(FSymbology.get(), c.available, c.required);
        EXPECT_FLOAT_EQ(x, c.x) << c.rule;
        EXPECT_FLOAT_EQ(y, c.y) << c.rule;
    }
}

// The text is checked before the bounds. An invalid text returns bceInvalidCharacters even in
// bounds wide enough, and CheckBounds is not called.
TEST_F(BarCodePaint, TextIsJudgedBeforeTheBounds) {
    const struct {
        const char16_t* text;
        TRect bounds;
        TqxBarCodeErrorType expected;
        std::vector<std::string> calls;
    } cases[] = {
        {u"12!45", {0, 0, 50, 20}, bceInvalidCharacters, {"CheckText"}},
        {u"12!45", {0, 0, 200, 20}, bceInvalidCharacters, {"CheckText"}},
        {u"12345", {0, 0, 50, 20}, bceBoundsTooSmall, {"CheckText", "CheckBounds"}},
        {u"12345",
         {0, 0, 200, 20},
         bceNone,
         {"CheckText", "CheckBounds", "DrawBarCode", "DrawText"}},
    };
    for (const auto& c : cases) {
        // Cleared each pass so every case sees only its own calls and drawing.
        FSymbology->Calls.clear();
        FPainter.Fills.clear();
        FPainter.Texts.clear();
        EXPECT_EQ(Paint(c.bounds, c.text), c.expected);
        EXPECT_EQ(FSymbology->Calls, c.calls);
        EXPECT_EQ(FPainter.Fills.empty(), c.expected != bceNone); // nothing drawn on an error
    }
}

TEST_F(BarCodePaint, BarWidthRoundsTiesToEvenAndIsCentred) {
    // Proportional stretch into bounds half as high as the 10-pixel bars: the factor is 0.5.
    FSymbology->SetModuleWidth(10);
    FSymbology->SetShowText(false);
    FSymbology->SetFitMode(ifmProportionalStretch);
    const struct {
        int width;
        TRect expected;
        const char* rule;
    } cases[] = {
        {301, {125, 0, 275, 5}, "0.5 x 301 = 150.5 -> 150; left floor(250 / 2)"},
        {303, {124, 0, 276, 5}, "0.5 x 303 = 151.5 -> 152; left floor(248 / 2)"},
    };
    for (const auto& c : cases) {
        FSymbology->BarCodeWidth = c.width;
        FSymbology->BarRects.clear();
        // Bounds 5 high against 10-pixel bars make the proportional factor 0.5.
        ASSERT_EQ(Paint({0, 0, 400, 5}), bceNone);
        EXPECT_EQ(FSymbology->BarRects.at(0), c.expected) << c.rule;
    }
}

// The free 101 − 50 = 51 pixels are halved with floor, putting the bar's left edge at 25.
TEST_F(BarCodePaint, CentresWithTheFloorOfHalfTheRest) {
    FSymbology->BarCodeWidth = 50;
    FSymbology->SetShowText(false);
    ASSERT_EQ(Paint({0, 0, 101, 20}), bceNone);
    EXPECT_EQ(FSymbology->BarRects.at(0), (TRect{25, 0, 75, 20})); // floor(51 / 2) = 25
    ASSERT_EQ(FPainter.Fills.size(), 1u);
    // The default module colour fills as clBlack.
    EXPECT_EQ(FPainter.Fills[0].Color, clBlack);
}

// The text font's height is multiplied by the x factor and truncated toward zero. The factor is
// 150 / 100 = 1.5 here, giving −19.5 → −19.
TEST_F(BarCodePaint, FontHeightIsScaledAndTruncated) {
    FSymbology->SetFitMode(ifmStretch); // 150 / 100 = 1.5
    FFont.SetHeight(-13);
    ASSERT_EQ(Paint({0, 0, 150, 60}, u"1"), bceNone);
    EXPECT_EQ(DrawnText().Font.Height, -19); // Trunc(-19.5), not -20
    EXPECT_EQ(FFont.Height(), -13);          // the caller's font is left alone
}

// The drawn font is forced to orientation 0 but keeps the caller's name and colour. The caller's
// font itself is not modified.
TEST_F(BarCodePaint, TextIsHorizontalWhateverTheCallersFontSays) {
    FFont.SetOrientation(900);
    FFont.SetColor(clRed);
    FFont.SetName(u"DejaVu Serif");
    ASSERT_EQ(Paint({0, 0, 200, 60}), bceNone);
    EXPECT_EQ(DrawnText().Font.Orientation, 0);
    EXPECT_EQ(DrawnText().Font.Name, u"DejaVu Serif");
    EXPECT_EQ(DrawnText().FontColor, clRed);
    EXPECT_EQ(DrawnText().Text, u"12345");
    EXPECT_EQ(DrawnText().Format, TestTextFormat);
    EXPECT_EQ(FFont.Orientation(), 900);
}

// A font too wide for the bounds shrinks to the largest size that fits: the drawn size fits 120
// pixels and one point more does not. AdjustedSize only shrinks, and returns the given size when
// the text fits or when the width is 0.
TEST_F(BarCodePaint, FontShrinksToTheWidthButNeverGrows) {
    const String wide = u"WWWWWWWWWWWW";
    FSymbology->BarCodeWidth = 50;
    FFont.SetSize(20);
    ASSERT_EQ(Paint({0, 0, 120, 100}, wide), bceNone);
    TFont drawn;
    // Rebuilt from the drawn height so its point size and text width can be measured.
    drawn.SetHeight(DrawnText().Font.Height);
    const int size = drawn.Size();
    EXPECT_LT(size, 20);
    EXPECT_LE(GetTextWidth(drawn, wide), 120);
    drawn.SetSize(size + 1);
    EXPECT_GT(GetTextWidth(drawn, wide), 120);

    // A text that fits keeps the size: 8 points, although 40 would fit as well.
    EXPECT_EQ(Generator().AdjustedSize(FSymbology.get(), u"1", 400, 8), 8);
    // Nothing fits in 0 pixels: the size stays.
    EXPECT_EQ(Generator().AdjustedSize(FSymbology.get(), wide, 0, 8), 8);
}

TEST_F(BarCodePaint, StretchedBarsTakeTheHeightTheTextLeaves) {
    FSymbology->SetFitMode(ifmStretch);
    FSymbology->SetModuleWidth(2);
    FSymbology->TopQuietZone = 3;
    FSymbology->BottomQuietZone = 2;
    ASSERT_EQ(Paint({0, 0, 200, 100}), bceNone);
    const TqxBarCodeModuleSize size = FSymbology->ModuleSizes.at(0);
    EXPECT_FLOAT_EQ(size.X, 4); // 200 / 100 x module width 2
    TFont working;
    working.SetHeight(DrawnText().Font.Height);
    working.SetName(DrawnText().Font.Name);
    // The bar height is the bounds height less one text line and less the five quiet-zone modules.
    // Each module is 4 pixels, the x module size.
    EXPECT_FLOAT_EQ(size.Y, 100 - GetFontTextHeight(working) - (2 + 3) * 4.0f);

    // Without text: the height ratio times the bar height, 100 / (2 + 5 x 2) x 2.
    FSymbology->SetShowText(false);
    FSymbology->ModuleSizes.clear();
    ASSERT_EQ(Paint({0, 0, 200, 100}), bceNone);
    EXPECT_FLOAT_EQ(FSymbology->ModuleSizes.at(0).Y, 100.0f / 12 * 2);
    EXPECT_FLOAT_EQ(FSymbology->ModuleSizes.at(0).X, 4);
}

// SymbolArea narrows the area the bars are centred in: 20 + (60 − 40) / 2 = 30, so the bars span
// 30 to 70. The text keeps the full bounds width but takes the area's top and bottom.
TEST_F(BarCodePaint, NarrowedBoundsHoldTheBarsAndGiveTheTextItsHeight) {
    FSymbology->BarCodeWidth = 40;
    FSymbology->SymbolArea = TRect{20, 10, 80, 50};
    ASSERT_EQ(Paint({0, 0, 200, 60}), bceNone);
    EXPECT_EQ(FSymbology->BarRects.at(0), (TRect{30, 10, 70, 50}));
    EXPECT_EQ(DrawnText().Rect, (TRect{0, 10, 200, 50}));
}

// The generator holds the symbology and painter only during a call, and clears them even when
// drawing throws.
TEST_F(BarCodePaint, ReferencesAreLentForTheCallOnly) {
    ASSERT_EQ(Paint({0, 0, 200, 60}), bceNone);
    EXPECT_EQ(Generator().CurrentSymbology(), nullptr);
    EXPECT_EQ(Generator().CurrentPainter(), nullptr);
    FSymbology->FailWhileDrawing = true;
    EXPECT_THROW(Paint({0, 0, 200, 60}), Exception);
    EXPECT_EQ(Generator().CurrentSymbology(), nullptr);
    EXPECT_EQ(Generator().CurrentPainter(), nullptr);
}

// Natural height is the bar height (the module width, 2) plus the quiet zones (3 + 2) × 2, which
// is 12. Shown text adds one font line for each line of the text, so "12\n345" adds two.
TEST_F(BarCodePaint, NaturalSizeHoldsQuietZonesAndTextLines) {
    FSymbology->SetModuleWidth(2);
    FSymbology->TopQuietZone = 3;
    FSymbology->BottomQuietZone = 2;
    FSymbology->SetShowText(false);
    int width = 0;
    int height = 0;
    ASSERT_EQ(FSymbology->CalculateSize(u"12345", FFont, width, height), bceNone);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 2 + (3 + 2) * 2); // bar height is the module width

    FSymbology->SetShowText(true);
    const int line = GetFontTextHeight(FFont);
    ASSERT_EQ(FSymbology->CalculateSize(u"12345", FFont, width, height), bceNone);
    EXPECT_EQ(height, 12 + line);
    ASSERT_EQ(FSymbology->CalculateSize(u"12\n345", FFont, width, height), bceNone);
    EXPECT_EQ(height, 12 + 2 * line);
}
