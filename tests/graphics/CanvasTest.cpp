/*
 * Checks TCanvas: drawing without a device context raises, Handle on a bitmap's canvas loads the
 * Font, Brush and Pen settings into the context, and FillRect paints in the brush colour. It also
 * checks that ScreenCanvas measures text but leaves no readable pixels.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

TEST(TCanvas, WithoutADeviceContextItCannotDraw) {
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    try {
        canvas.FillRect({0, 0, 1, 1});
        FAIL() << "no exception";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), u"Canvas does not allow drawing");
    }
}

TEST(TCanvas, HandleSelectsFontBrushAndPen) {
    TBitmap bitmap;
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetColor(clRed);
    canvas.Font().SetHeight(-30);
    canvas.Brush().SetColor(clGreen);
    canvas.Pen().SetWidth(3);
    HDC dc = canvas.Handle();
    EXPECT_EQ(dc->State.Font, canvas.Font().Data());
    EXPECT_EQ(GetTextColor(dc), clRed);
    // A solid brush gives OPAQUE mode with the brush colour as the background; after bsClear the
    // mode reads TRANSPARENT, and it is checked through a fresh Handle call.
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(dc->State.BkColor, clGreen);
    EXPECT_EQ(dc->State.Pen.Width, 3);
    canvas.Brush().SetStyle(bsClear);
    EXPECT_EQ(GetBkMode(canvas.Handle()), TRANSPARENT);
    // A system colour reaches the context as its RGB value.
    canvas.Font().SetColor(clWindowText);
    EXPECT_EQ(GetTextColor(canvas.Handle()), ColorToRGB(clWindowText));
}

TEST(TCanvas, FillsWithTheBrush) {
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    bitmap.Canvas().Brush().SetColor(clRed);
    // The right edge is exclusive: column 4 turns red and column 5 stays white.
    bitmap.Canvas().FillRect({0, 0, 5, 10});
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 4, 9), clRed);
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 5, 9), clWhite);
}

TEST(ScreenCanvas, MeasuresTextAndDrawsNothing) {
    TCanvas& screen = ScreenCanvas();
    screen.Font().SetHeight(-13);
    EXPECT_EQ(screen.TextWidth(u""), 0);
    // A width of 0 for empty text and a larger width for "ab" than for "a" show that the measure
    // grows with the text; the second height checks that measuring still works once the font
    // changes.
    EXPECT_GT(screen.TextWidth(u"ab"), screen.TextWidth(u"a"));
    screen.Font().SetHeight(-26);
    EXPECT_GT(screen.TextWidth(u"ab"), 0);
    screen.FillRect({0, 0, 10, 10});
    // CLR_INVALID from the screen context shows that the FillRect above left nothing that can be
    // read back.
    EXPECT_EQ(GetPixel(screen.Handle(), 0, 0), CLR_INVALID);
}
