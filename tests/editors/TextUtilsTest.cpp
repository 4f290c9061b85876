/*
 * Exercises the text helpers on bitmaps. DrawTextOnDC draws or measures with a colour and
 * background mode that hold for the call only; GetTextWidth, GetFontTextHeight and MeasureTextRect
 * measure; DrawWrappedText places, colours and wraps text and leaves the device context's settings
 * as they were. Results are read back from pixels: HasPixel looks for one colour, InkOf for the
 * bounds of whatever was drawn.
 */
#include "platform/editors/TextUtils.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"
#include "tests/support/Ink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A font with only its height set: a negative height is the character height, a positive one the
// cell height, as the GetFontTextHeight test shows.
struct FontOfHeight : TFont {
    explicit FontOfHeight(int height) { SetHeight(height); }
};

bool HasPixel(TBitmap& bitmap, TColor colour) {
    return HasColour(BitmapImage(bitmap), colour);
}

} // namespace

TEST(DrawTextOnDC, AColourAndBackgroundModeHoldForTheCallOnly) {
    TBitmap bitmap;
    bitmap.SetSize(100, 50);
    bitmap.Canvas().Font().SetHeight(-40);
    bitmap.Canvas().Font().SetColor(clGreen);
    HDC dc = bitmap.Canvas().Handle();
    TRect rect{0, 0, 100, 50};
    // Count -1 draws the whole text; red and TRANSPARENT apply only to this call, so the context's
    // green text colour and opaque mode read back afterwards.
    DrawTextOnDC(dc, u"II", rect, DT_LEFT, -1, clRed, TRANSPARENT);
    EXPECT_TRUE(HasPixel(bitmap, clRed));
    EXPECT_EQ(GetTextColor(dc), clGreen);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
}

TEST(DrawTextOnDC, DefaultColourKeepsTheContextsAndCountLimitsTheText) {
    TBitmap bitmap;
    bitmap.SetSize(200, 50);
    bitmap.Canvas().Font().SetHeight(-40);
    bitmap.Canvas().Font().SetColor(clGreen);
    HDC dc = bitmap.Canvas().Handle();
    TRect rect{0, 0, 200, 50};
    // With DT_CALCRECT and a count of 2, only "II" of "IIII" is measured and nothing is drawn, so
    // Right, measured from a Left of 0, equals that width.
    DrawTextOnDC(dc, u"IIII", rect, DT_CALCRECT, 2, clDefault, TRANSPARENT);
    EXPECT_EQ(rect.Right, GetTextWidth(bitmap.Canvas().Font(), u"II"));
    rect = {0, 0, 200, 50};
    DrawTextOnDC(dc, u"II", rect, DT_LEFT, -1, clDefault, TRANSPARENT);
    EXPECT_TRUE(HasPixel(bitmap, 0x008000));
    EXPECT_FALSE(HasPixel(bitmap, clRed));
}

TEST(GetTextWidth, GrowsWithTextAndFont) {
    const FontOfHeight small(-13);
    const FontOfHeight large(-26);
    // Empty text measures zero; more characters or a larger font measure wider.
    EXPECT_EQ(GetTextWidth(small, u""), 0);
    EXPECT_GT(GetTextWidth(small, u"ab"), GetTextWidth(small, u"a"));
    EXPECT_GT(GetTextWidth(large, u"ab"), GetTextWidth(small, u"ab"));
}

TEST(MeasureTextRect, KeepsLeftAndTopAndCountsLines) {
    const FontOfHeight font(-13);
    const int line = GetFontTextHeight(font);
    TRect rect{5, 7, 5, 7};
    // The rectangle grows from its own top-left corner: two lines give twice the line height and
    // the width of the wider line.
    MeasureTextRect(rect, u"one\ntwo", font, DT_CENTER);
    EXPECT_EQ(rect.Left, 5);
    EXPECT_EQ(rect.Top, 7);
    EXPECT_EQ(rect.Height(), 2 * line);
    EXPECT_EQ(rect.Width(), std::max(GetTextWidth(font, u"one"), GetTextWidth(font, u"two")));
    rect = {0, 0, 0, 0};
    // DT_SINGLELINE keeps the newline from starting a second line, so the height is one line.
    MeasureTextRect(rect, u"one\ntwo", font, DT_SINGLELINE);
    EXPECT_EQ(rect.Height(), line);
}

TEST(GetFontTextHeight, IsTheCellHeight) {
    // A positive height asks for the cell (ascent + descent) itself.
    for (const int cell : {12, 16, 25, 40})
        EXPECT_NEAR(GetFontTextHeight(FontOfHeight(cell)), cell, 1) << cell;
    // A character height leaves room above and below the em.
    EXPECT_GT(GetFontTextHeight(FontOfHeight(-13)), 13);
    EXPECT_GT(GetFontTextHeight(FontOfHeight(-26)), GetFontTextHeight(FontOfHeight(-13)));
}

namespace {

// Bounds of the drawn pixels, empty when nothing was drawn.
std::optional<TRect> InkOf(TBitmap& bitmap) {
    return InkBounds(BitmapImage(bitmap));
}

} // namespace

TEST(DrawWrappedText, CentresTheLinesBothWays) {
    FontOfHeight font(-13);
    const int line = GetFontTextHeight(font);
    const TRect rect{10, 20, 110, 180};
    const int flags = qctoCenterX | qctoCenterY | qctoWordBreak;

    TBitmap oneLine;
    oneLine.SetSize(120, 200);
    DrawWrappedText(oneLine.Canvas().Handle(), u"centred", rect, flags, font, clDefault);
    const auto word = InkOf(oneLine);
    ASSERT_TRUE(word.has_value());
    // The left and right margins must match within 3 pixels, and the top and bottom ones within
    // half a line.
    EXPECT_NEAR(word->Left - rect.Left, rect.Right - word->Right, 3);
    EXPECT_NEAR(word->Top - rect.Top, rect.Bottom - word->Bottom, line / 2);

    TBitmap wrapped;
    wrapped.SetSize(120, 200);
    DrawWrappedText(wrapped.Canvas().Handle(), u"several words that need more than one line", rect,
                    flags, font, clDefault);
    const auto block = InkOf(wrapped);
    ASSERT_TRUE(block.has_value());
    EXPECT_GE(block->Left, rect.Left);
    EXPECT_LE(block->Right, rect.Right);
    EXPECT_GT(block->Height(), 2 * line) << "wrapped into three lines or more";
    EXPECT_NEAR(block->Top - rect.Top, rect.Bottom - block->Bottom, line / 2)
        << "the block of lines is centred, not its first line";
}

TEST(DrawWrappedText, DrawsInTheFontsColourOrTheGivenOne) {
    FontOfHeight font(-20);
    font.SetColor(clRed);
    for (const TColor given : {clDefault, clGreen}) {
        TBitmap bitmap;
        bitmap.SetSize(100, 40);
        DrawWrappedText(bitmap.Canvas().Handle(), u"HH", {0, 0, 100, 40}, 0, font, given);
        // clDefault draws in the font's red; any other colour overrides it.
        const TColor expected = given == clDefault ? clRed : clGreen;
        EXPECT_TRUE(HasPixel(bitmap, expected));
    }
}

TEST(DrawWrappedText, LeavesTheContextAsItWasAndDrawsNothingForEmptyText) {
    TBitmap bitmap;
    bitmap.SetSize(100, 40);
    const HDC dc = bitmap.Canvas().Handle();
    constexpr TColor blue = 0xFF0000;
    SetTextColor(dc, clGreen);
    SetBkColor(dc, blue);
    SetBkMode(dc, OPAQUE);
    FontOfHeight font(-13);
    // Empty text draws nothing and still leaves the text colour as it was.
    DrawWrappedText(dc, u"", {0, 0, 100, 40}, qctoCenterX, font, clRed);
    EXPECT_EQ(GetTextColor(dc), clGreen);
    EXPECT_FALSE(InkOf(bitmap).has_value());

    SetTextColor(dc, clGreen); // reading pixels through the canvas selected its own colour
    DrawWrappedText(dc, u"top left", {0, 0, 100, 40}, 0, font, clRed);
    EXPECT_EQ(GetTextColor(dc), clGreen);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    const auto ink = InkOf(bitmap);
    ASSERT_TRUE(ink.has_value());
    // Flags 0 put the text at the top left: its ink starts within 3 pixels of the left edge and
    // ends inside the first line's height.
    EXPECT_LT(ink->Left, 3);
    EXPECT_LE(ink->Bottom, GetFontTextHeight(font));
    EXPECT_FALSE(HasPixel(bitmap, blue)) << "transparent: no background behind the text";
}
