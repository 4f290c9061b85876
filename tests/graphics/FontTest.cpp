/*
 * Checks TFont: the conversion between size and height at 96 pixels per inch, OnChange firing once
 * per real change, Assign copying every setting with a single notification, and how heights turn
 * into metrics on the screen canvas through GetTextMetrics. The rendering tests set a height on
 * ScreenCanvas().Font() and read the metrics back through its handle. The last test checks TBrush:
 * any colour set makes a clear brush solid.
 */
#include "platform/graphics/Font.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>
#include <limits>

TEST(TFont, SizeAndHeightConvertAt96PixelsPerInch) {
    // Size = -Height * 72 / 96 rounded, and back: Height = -Size * 96 / 72 rounded.
    const struct {
        int height, size;
    } fromHeight[] = {{-11, 8}, {-13, 10}, {-16, 12}, {-19, 14}, {16, -12}};
    for (const auto& c : fromHeight) {
        TFont font;
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size) << c.height;
    }
    // 8 gives 8 * 96 / 72 = 10.67, so -11. 1 gives 1.33, so -1.
    const struct { int size, height; } fromSize[] = {{8, -11}, {10, -13}, {12, -16}, {1, -1}};
    for (const auto& c : fromSize) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << c.size;
    }
}

TEST(TFont, ReportsEachRealChangeOnce) {
    TFont font;
    int changes = 0;
    font.SetOnChange([&](TObject* sender) {
        EXPECT_EQ(sender, &font);
        ++changes;
    });
    // Setting the value a font already has must not notify.
    font.SetHeight(font.Height());
    font.SetName(font.Name());
    EXPECT_EQ(changes, 0);
    font.SetHeight(-20);
    font.SetColor(clRed);
    font.SetStyle({fsBold});
    font.SetOrientation(900);
    // Four distinct changes, one notification each.
    EXPECT_EQ(changes, 4);
}

TEST(TFont, AssignCopiesEverySettingWithOneNotification) {
    TFont source;
    source.SetName(u"DejaVu Serif");
    source.SetHeight(-20);
    source.SetColor(clGreen);
    source.SetStyle({fsItalic, fsUnderline});
    source.SetOrientation(450);
    source.SetCharset(0);
    TFont copy;
    int changes = 0;
    copy.SetOnChange([&](TObject*) { ++changes; });
    // The single notification covers every copied setting.
    copy.Assign(&source);
    EXPECT_EQ(copy.Data(), source.Data());
    EXPECT_EQ(copy.Color(), clGreen);
    EXPECT_EQ(changes, 1);
}

TEST(TFont, AssignFromAnotherKindRaisesTheAssignError) {
    TFont font;
    TBrush brush;
    try {
        font.Assign(&brush);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TBrush to a TFont");
    }
    // The failed Assign leaves the target at its default data.
    EXPECT_EQ(font.Data(), TFontData{});
}

TEST(TFont, NegativeHeightIsTheCharacterAndPositiveTheCellHeight) {
    TCanvas& screen = ScreenCanvas();
    // A positive height asks for the cell height, which GetTextMetrics should report within a
    // pixel.
    screen.Font().SetHeight(40);
    const TEXTMETRIC cell = GetTextMetrics(screen.Handle());
    screen.Font().SetHeight(-40);
    const TEXTMETRIC character = GetTextMetrics(screen.Handle());
    EXPECT_NEAR(cell.tmHeight, 40, 1);
    // The cell adds ascender and descender room to the em.
    EXPECT_GT(character.tmHeight, 40);
    // For a character height the reported height is exactly ascent plus descent.
    EXPECT_EQ(character.tmHeight, character.tmAscent + character.tmDescent);
}

TEST(TFont, HeightsBeyondTheRenderedRangeRenderAtTheLargestEm) {
    TCanvas& screen = ScreenCanvas();
    // The largest em that renders. Its metrics are the reference for every oversized case below.
    screen.Font().SetHeight(-MaxFontPixels);
    const TEXTMETRIC largest = GetTextMetrics(screen.Handle());
    ASSERT_GT(largest.tmHeight, MaxFontPixels) << "the cell adds room to the em";
    const struct {
        int height;
        const char* source;
    } cases[] = {
        {-MaxFontPixels - 1, "a character height one pixel larger"},
        {-1'000'000, "a character height far beyond"},
        {std::numeric_limits<int>::min(), "the most negative height"},
        {46'341, "a cell height whose square leaves the int range"},
        {1'000'000, "a cell height far beyond"},
        {std::numeric_limits<int>::max(), "the largest height"},
    };
    // Each oversized or extreme height must clamp to the largest em, never fail or render
    // differently.
    for (const auto& c : cases) {
        screen.Font().SetHeight(c.height);
        const TEXTMETRIC metrics = GetTextMetrics(screen.Handle());
        EXPECT_EQ(metrics.tmHeight, largest.tmHeight) << c.source;
        EXPECT_EQ(metrics.tmAscent, largest.tmAscent) << c.source;
    }
}

TEST(TFont, TahomaResolvesToAnInstalledFont) {
    TCanvas& screen = ScreenCanvas();
    screen.Font().SetName(u"Tahoma");
    screen.Font().SetHeight(-13);
    EXPECT_GT(screen.TextWidth(u"Tahoma"), 0);
    // The text height is the cell height, which goes past the 13-pixel character height.
    EXPECT_GT(screen.TextHeight(u"Tahoma"), 13);
}

TEST(TBrush, AColourMakesAClearBrushSolid) {
    TBrush brush;
    brush.SetStyle(bsClear);
    brush.SetColor(clWhite); // the colour it already has
    // Setting any colour, even the one it already has, turns a clear brush solid.
    EXPECT_EQ(brush.Style(), bsSolid);
}
