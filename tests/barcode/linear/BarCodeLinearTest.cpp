// The linear framework, driven through test generators whose row is their own text.

#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "tests/barcode/linear/LinearTestGenerators.h"

#include <gtest/gtest.h>

namespace {

// Turns a bit row into a '0'/'1' string, so that rows compare as readable texts such as "10111".
String RowText(const TqxBitArray& bits) {
    String text;
    for (const TqxBit bit : bits)
        text += bit == bit1 ? u'1' : u'0';
    return text;
}

String Repeat(char16_t element, int count) {
    return String(static_cast<std::size_t>(count), element);
}

// The row settings are stored on the symbology, and the generator reads them through Row() each
// time it encodes.
std::unique_ptr<TModuleSymbology> NewModuleSymbology(int moduleWidth, TRowSettings row = {}) {
    auto symbology = NewSymbology<TModuleSymbology>(moduleWidth);
    symbology->Row = std::move(row);
    return symbology;
}

// The ratio goes through the clamping setter, so values outside 2.0..3.0 would not survive as
// given.
std::unique_ptr<TWideNarrowSymbology> NewWideNarrowSymbology(int moduleWidth, float ratio,
                                                             TRowSettings row = {}) {
    auto symbology = NewSymbology<TWideNarrowSymbology>(moduleWidth);
    symbology->SetWideNarrowRatio(ratio);
    symbology->Row = std::move(row);
    return symbology;
}

// A row is the start pattern, then one written element per character, then the stop pattern. Trace
// of the last case with CharModules 3: start "1" at 0, '1' at 1 and 4 with 2-3 and 5-6 left clear,
// stop "1" at 7, giving 11001001.
TEST(LinearRow, StartPatternEncodedCharactersStopPattern) {
    struct TCase {
        TRowSettings Row;
        String Text;
        String Expected;
        const char* Source;
    };
    const TCase cases[] = {
        {{u"101", u"11"}, u"", u"10111", "empty text: start pattern, then stop pattern"},
        {{}, u"0110", u"0110", "no patterns: one element per character"},
        {{u"11", u"0"}, u"01", u"11010", "patterns around the characters"},
        {{u"1", u"1", 3}, u"11", u"11001001", "elements no step writes stay clear"},
    };
    // GetModuleCount must agree with the length of the row that CalculateBits produces.
    for (const TCase& c : cases) {
        auto symbology = NewModuleSymbology(1, c.Row);
        auto& generator = OpenGenerator(*symbology);
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(RowText(generator.CalculateBits(c.Text)), c.Expected) << c.Source;
            EXPECT_EQ(generator.GetModuleCount(c.Text), static_cast<int>(c.Expected.size()))
                << c.Source;
        });
    }
}

// The row is 3 + 4 + 3 = 10 modules plus 3 + 2 quiet modules, which is 15 modules at 2 pixels
// each, or 30 pixels.
TEST(LinearModuleFamily, WidthIsRowAndQuietZonesInModuleWidths) {
    auto symbology = NewModuleSymbology(2, {u"101", u"101", 1, 3, 2});
    auto& generator = OpenGenerator(*symbology);
    // 3 + 4 + 3 modules and 3 + 2 quiet modules, 2 pixels each.
    generator.With(symbology.get(), [&] { EXPECT_EQ(generator.GetBarCodeWidth(u"1100"), 30); });
}

TEST(LinearModuleFamily, ModuleEdgesRoundEachByItselfAndTouch) {
    // Ten dark modules 1.5 pixels wide from 0: the edges 0, 1.5, 3.0, 4.5, ... round to even.
    auto symbology = NewModuleSymbology(1);
    auto& generator = OpenGenerator(*symbology);
    TRecordingPainter painter;
    generator.With(symbology.get(), &painter, [&] {
        generator.DrawBarCode({0, 0, 15, 20}, Repeat(u'1', 10), {1.5f, 20});
    });
    const int edges[] = {0, 2, 3, 4, 6, 8, 9, 10, 12, 14, 15};
    const std::vector<TRect> fills = FilledRects(painter);
    ASSERT_EQ(fills.size(), 10u);
    // Fill i runs from edges[i] to edges[i + 1], so neighbouring modules share an edge, with no
    // gap or overlap.
    for (std::size_t i = 0; i < fills.size(); ++i)
        EXPECT_EQ(fills[i], (TRect{edges[i], 0, edges[i + 1], 20})) << "module " << i;
}

TEST(LinearModuleFamily, LightModulesAreNotDrawnAndDarkOnesTakeTheModuleColour) {
    auto symbology = NewModuleSymbology(1, {u"", u"", 1, 2, 0});
    symbology->SetModuleColor(clRed);
    auto& generator = OpenGenerator(*symbology);
    TRecordingPainter painter;
    generator.With(symbology.get(), &painter, [&] {
        generator.DrawBarCode({10, 5, 30, 25}, u"1001", {2, 8});
    });
    // The left quiet zone of 2 modules moves the row 4 pixels right of the rectangle's left.
    const std::vector<TRect> expected{{14, 5, 16, 13}, {20, 5, 22, 13}};
    // In "1001" only modules 0 and 3 are dark. Module 3 starts at 14 + 3 x 2 = 20, and the 8-pixel
    // height puts the bottom at 5 + 8 = 13.
    EXPECT_EQ(FilledRects(painter), expected);
    for (const TRecordingPainter::TFill& fill : painter.Fills)
        EXPECT_EQ(fill.Color, clRed);
}

// A marked module's height is Y + LongBarExtra x X, so 10 + 5 x 2 = 20. With an extra of 0 the
// base generator's height applies, which here equals Y.
TEST(LinearModuleFamily, LongBarsOnlyWhileTheTextIsShown) {
    struct TCase {
        bool ShowText;
        float LongBarExtra;
        std::vector<int> Bottoms;
        const char* Source;
    };
    // Modules 0 and 2 of "111" are marked long; X = 2, Y = 10.
    const TCase cases[] = {
        {true, 5, {20, 10, 20}, "marked modules reach 5 module widths further"},
        {false, 5, {10, 10, 10}, "without text every bar is Y high"},
        {true, 0, {10, 10, 10}, "the base long bar is no longer than the others"},
    };
    for (const TCase& c : cases) {
        auto symbology = NewModuleSymbology(1);
        symbology->LongBars = {0, 2};
        symbology->LongBarExtra = c.LongBarExtra;
        symbology->SetShowText(c.ShowText);
        auto& generator = OpenGenerator(*symbology);
        TRecordingPainter painter;
        generator.With(symbology.get(), &painter, [&] {
            generator.DrawBarCode({0, 0, 6, 30}, u"111", {2, 10});
        });
        std::vector<int> bottoms;
        for (const TRect& fill : FilledRects(painter))
            bottoms.push_back(fill.Bottom);
        EXPECT_EQ(bottoms, c.Bottoms) << c.Source;
    }
}

// The width is the element sum including quiet zones, truncated, plus one. Case 1: 50 x 2 + 50 x 6
// = 400, plus (10 + 10) x 2 = 40 quiet, gives 440 and then 441. Case 2: 2.5 + 98 = 100.5 gives
// 101.
TEST(LinearWideNarrowFamily, WidthIsTruncatedPlusOne) {
    struct TCase {
        int ModuleWidth;
        float Ratio;
        int QuietZone;
        String Row;
        int Expected;
        const char* Source;
    };
    const TCase cases[] = {
        {2, 3.0f, 10, Repeat(u'0', 50) + Repeat(u'1', 50), 441,
         "2-pixel narrow, 6-pixel wide elements sum to 400; 440 is whole: plus 1"},
        {1, 2.5f, 0, u"1" + Repeat(u'0', 98), 101, "elements sum to 100.5: rounded up"},
        {1, 2.0f, 0, u"1010", 7, "2 + 1 + 2 + 1 = 6, whole: plus 1"},
    };
    for (const TCase& c : cases) {
        auto symbology =
            NewWideNarrowSymbology(c.ModuleWidth, c.Ratio, {u"", u"", 1, c.QuietZone, c.QuietZone});
        auto& generator = OpenGenerator(*symbology);
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(generator.GetBarCodeWidth(c.Row), c.Expected) << c.Source;
        });
    }
}

TEST(LinearWideNarrowFamily, EvenElementsAreBarsOddOnesSpaces) {
    // Both ShowText values must give the same fills, because this family draws no long bars.
    for (const bool showText : {true, false}) {
        auto symbology = NewWideNarrowSymbology(1, 3.0f, {u"", u"", 1, 2, 0});
        symbology->SetShowText(showText);
        auto& generator = OpenGenerator(*symbology);
        TRecordingPainter painter;
        generator.With(symbology.get(), &painter, [&] {
            generator.DrawBarCode({10, 5, 40, 30}, u"01100", {2, 20});
        });
        // From 10 + 2 quiet modules of 2: narrow bar 14-16, wide space 16-22, wide bar 22-28,
        // narrow space 28-30, narrow bar 30-32; all 20 high, with or without text.
        const std::vector<TRect> expected{{14, 5, 16, 25}, {22, 5, 28, 25}, {30, 5, 32, 25}};
        EXPECT_EQ(FilledRects(painter), expected) << "ShowText " << showText;
    }
}

// The height is 32 module widths of bars, here 32 x 2 = 64, plus the font's line height only while
// the text is shown. The width equals GetBarCodeWidth.
TEST(LinearWideNarrowFamily, RequiredHeightUsesTheFontLineHeight) {
    TFont font;
    font.SetSize(20);
    for (const bool showText : {true, false}) {
        auto symbology = NewWideNarrowSymbology(2, 3.0f);
        symbology->SetShowText(showText);
        auto& generator = OpenGenerator(*symbology);
        generator.With(symbology.get(), [&] {
            const TSize size = generator.CalculateBarCodeSize(u"0110", font);
            EXPECT_EQ(size.cx, generator.GetBarCodeWidth(u"0110"));
            EXPECT_EQ(size.cy, 64 + (showText ? GetFontTextHeight(font) : 0))
                << "32 module widths of bars, ShowText " << showText;
        });
    }
}

// The reported width is the larger of the symbol and the display text, and the text counts even
// when it is hidden.
TEST(LinearSize, WidthMakesRoomForTheDisplayTextEvenWhenItIsHidden) {
    const TFont font;
    const String text = Repeat(u'0', 6);
    for (const bool showText : {true, false}) {
        auto symbology = NewModuleSymbology(1);
        symbology->SetShowText(showText);
        int width = 0;
        int height = 0;
        ASSERT_EQ(symbology->CalculateSize(text, font, width, height), bceNone);
        EXPECT_EQ(width, GetTextWidth(font, text)) << "6 modules are narrower than the text";
        if (!showText) {
            EXPECT_EQ(height, 32) << "bars of 32 module widths, no text part";
        }
        // CalculateSize sets the generator's symbology only for the duration of the call, then
        // resets it to null.
        EXPECT_EQ(OpenGenerator(*symbology).GetSymbology(), nullptr) << "lent for the call only";
    }
}

// A rejected text returns the error before either output is written, and the generator is still
// released afterwards.
TEST(LinearSize, RejectedTextLeavesTheOutputsAlone) {
    auto symbology = NewModuleSymbology(1);
    int width = -7;
    int height = -9;
    EXPECT_EQ(symbology->CalculateSize(u"01x", TFont(), width, height), bceInvalidCharacters);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -9);
    EXPECT_EQ(OpenGenerator(*symbology).GetSymbology(), nullptr);
}

// The natural size is (4 + 10 + 10) x 2 = 48 by 32 x 2 = 64. One pixel less in either direction
// gives bceBoundsTooSmall.
TEST(LinearBounds, ExactlyTheRequiredSizeFitsOnePixelLessDoesNot) {
    const TFont font;
    const String text = u"1011";
    auto symbology = NewModuleSymbology(2, {u"", u"", 1, 10, 10});
    symbology->SetShowText(false);
    const TRect natural = NaturalBounds(*symbology, text, font);
    ASSERT_EQ(natural, (TRect{0, 0, 48, 64})) << "(4 + 20 quiet) x 2 wide, 32 x 2 high";
    struct TCase {
        TRect Bounds;
        TqxBarCodeErrorType Expected;
    };
    const TCase cases[] = {
        {natural, bceNone},
        {{0, 0, 47, 64}, bceBoundsTooSmall},
        {{0, 0, 48, 63}, bceBoundsTooSmall},
    };
    for (const TCase& c : cases) {
        TRecordingPainter painter;
        EXPECT_EQ(symbology->DoPaint(&painter, c.Bounds, text, font), c.Expected);
        // Painting happens only when the bounds check passes; a failure leaves no fills.
        EXPECT_EQ(painter.Fills.empty(), c.Expected != bceNone);
    }
}

TEST(LinearBounds, SymbolIsCentredAndTheTextLineSpansTheBounds) {
    const TFont font;
    const String text = u"1";
    // Quiet zones of 10 modules make the symbol wider than its one-character text.
    auto symbology = NewModuleSymbology(1, {u"", u"", 1, 10, 10});
    const TRect natural = NaturalBounds(*symbology, text, font);
    // The odd extras, 11 and 7, show that the centring offset is floored.
    const TRect bounds{0, 0, natural.Width() + 11, natural.Height() + 7};
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, bounds, text, font), bceNone);

    // The symbol's rectangle starts at floor(11 / 2) = 5 and floor(7 / 2) = 3; its bars start
    // after the 10-module quiet zone and are 32 module widths high.
    const int left = 5;
    const int top = 3;
    ASSERT_EQ(painter.Fills.size(), 1u);
    EXPECT_EQ(painter.Fills[0].Rect, (TRect{left + 10, top, left + 11, top + 32}));
    ASSERT_EQ(painter.Texts.size(), 1u);
    // The text line spans the full bounds width, not just the symbol, and runs from the bar bottom
    // to the symbol's natural bottom.
    EXPECT_EQ(painter.Texts[0].Rect,
              (TRect{bounds.Left, top + 32, bounds.Right, top + natural.Height()}));
    EXPECT_EQ(painter.Texts[0].Format, DT_SINGLELINE | DT_CENTER);
    EXPECT_EQ(painter.Texts[0].Text, text);
}

// Under ifmStretch the bars fill from the top down to the bounds bottom minus one font line, and
// the text takes that last strip.
TEST(LinearBounds, StretchedWithTextTheBarsLeaveTheFontLineHeight) {
    const TFont font;
    const String text = u"101";
    auto symbology = NewModuleSymbology(1);
    symbology->SetFitMode(ifmStretch);
    const TRect natural = NaturalBounds(*symbology, text, font);
    const TRect bounds{0, 0, natural.Width() * 2, natural.Height() * 3};
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, bounds, text, font), bceNone);

    ASSERT_EQ(painter.Texts.size(), 1u);
    // The bar bottom is measured with the font recorded on the text output, which is the font
    // actually drawn with.
    const int barBottom = bounds.Bottom - GetFontTextHeight(*FontOf(painter.Texts[0].Font));
    // "101" has two dark modules, so exactly two fills are expected.
    ASSERT_EQ(painter.Fills.size(), 2u);
    for (const TRect& fill : FilledRects(painter)) {
        EXPECT_EQ(fill.Top, 0);
        EXPECT_EQ(fill.Bottom, barBottom);
    }
    EXPECT_EQ(painter.Texts[0].Rect, (TRect{0, barBottom, bounds.Right, bounds.Bottom}));
}

} // namespace
