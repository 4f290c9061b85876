#include "editors/TextUtils.h"

#include "graphics/Bitmap.h"
#include "graphics/DrawText.h"

#include <gtest/gtest.h>

namespace {

struct FontOfHeight : TFont {
    explicit FontOfHeight(int height) { SetHeight(height); }
};

bool HasPixel(TBitmap& bitmap, TColor colour) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (GetPixel(bitmap.Canvas().Handle(), x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST(DrawTextOnDC, AColourAndBackgroundModeHoldForTheCallOnly) {
    TBitmap bitmap;
    bitmap.SetSize(100, 50);
    bitmap.Canvas().Font().SetHeight(-40);
    bitmap.Canvas().Font().SetColor(clGreen);
    HDC dc = bitmap.Canvas().Handle();
    TRect rect{0, 0, 100, 50};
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
    EXPECT_EQ(GetTextWidth(small, u""), 0);
    EXPECT_GT(GetTextWidth(small, u"ab"), GetTextWidth(small, u"a"));
    EXPECT_GT(GetTextWidth(large, u"ab"), GetTextWidth(small, u"ab"));
}

TEST(MeasureTextRect, KeepsLeftAndTopAndCountsLines) {
    const FontOfHeight font(-13);
    const int line = GetFontTextHeight(font);
    TRect rect{5, 7, 5, 7};
    MeasureTextRect(rect, u"one\ntwo", font, DT_CENTER);
    EXPECT_EQ(rect.Left, 5);
    EXPECT_EQ(rect.Top, 7);
    EXPECT_EQ(rect.Height(), 2 * line);
    EXPECT_EQ(rect.Width(), std::max(GetTextWidth(font, u"one"), GetTextWidth(font, u"two")));
    rect = {0, 0, 0, 0};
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
