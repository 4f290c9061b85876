/*
 * Drives TqcCanvas, a wrapper around a bitmap's canvas, and TqcBitmap, reading the results back as
 * pixels of a 20 by 20 bitmap. FillRect is checked for how its colour argument treats the brush,
 * SaveState and RestoreState for bringing back font, brush, pen and device-context settings, and
 * SaveDC and RestoreDC for nesting.
 */
#include "platform/editors/Canvas.h"

#include "platform/editors/Bitmap.h"
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

namespace {

class TqcCanvasOnBitmap : public ::testing::Test {
protected:
    // Every test starts on a 20 by 20 bitmap whose unpainted pixels read white, as the clWhite
    // checks show.
    TqcCanvasOnBitmap() { FBitmap.SetSize(20, 20); }
    TColor Pixel(int x, int y) { return GetPixel(FBitmap.Canvas().Handle(), x, y); }

    TBitmap FBitmap;
    // FBitmap is declared before FCanvas so it is built before FCanvas takes the address of its
    // canvas; swapping the two would hand FCanvas a canvas not yet constructed.
    TqcCanvas FCanvas{&FBitmap.Canvas()};
};

} // namespace

TEST_F(TqcCanvasOnBitmap, FillRectLeavesTheBrushAtTheLastColour) {
    FCanvas.FillRect({0, 0, 10, 10}, clRed);
    EXPECT_EQ(Pixel(5, 5), clRed);
    EXPECT_EQ(FCanvas.Brush().Color(), clRed);

    FCanvas.FillRect({10, 0, 20, 10}, clDefault); // keeps the brush colour
    EXPECT_EQ(Pixel(15, 5), clRed);

    FCanvas.FillRect({0, 10, 20, 20}, clNone); // nothing
    EXPECT_EQ(Pixel(5, 15), clWhite);
    EXPECT_EQ(FCanvas.Brush().Color(), clRed);
}

TEST_F(TqcCanvasOnBitmap, FillRectIsSolidEvenAfterAClearBrush) {
    FCanvas.Brush().SetStyle(bsClear);
    FCanvas.FillRect({0, 0, 10, 10}, clDefault);
    EXPECT_EQ(Pixel(5, 5), clWhite); // the brush's own colour, now solid
    // The style is cleared again before the second fill, so the solid green there comes from
    // FillRect itself and not from the first call.
    FCanvas.Brush().SetStyle(bsClear);
    FCanvas.FillRect({0, 0, 10, 10}, clGreen);
    EXPECT_EQ(Pixel(5, 5), clGreen);
}

TEST_F(TqcCanvasOnBitmap, RestoreStateBringsBackFontBrushPenAndTheDeviceContext) {
    FCanvas.Font().SetHeight(-20);
    FCanvas.Font().SetColor(clGreen);
    FCanvas.Brush().SetColor(clRed);
    FCanvas.Pen().SetWidth(2);
    // What is set before this call is what RestoreState must return to; every change below,
    // including those made on the raw device context, must be undone.
    FCanvas.SaveState();

    FCanvas.Font().SetOrientation(900);
    FCanvas.Font().SetColor(clBlack);
    FCanvas.Brush().SetStyle(bsClear);
    FCanvas.Pen().SetColor(clRed);
    SetGraphicsMode(FCanvas.Handle(), GM_ADVANCED);
    SetWorldTransform(FCanvas.Handle(), {-1, 0, 0, -1, 20, 20});

    FCanvas.RestoreState();
    EXPECT_EQ(FCanvas.Font().Height(), -20);
    EXPECT_EQ(FCanvas.Font().Orientation(), 0);
    EXPECT_EQ(FCanvas.Font().Color(), clGreen);
    EXPECT_EQ(FCanvas.Brush().Data(), (TBrushData{clRed, bsSolid}));
    // The pen's colour was set to red only after the save, so it comes back as black; its width of
    // 2 was set before.
    EXPECT_EQ(FCanvas.Pen().Data(), (TPenData{clBlack, 2, psSolid}));
    EXPECT_EQ(GetGraphicsMode(FCanvas.Handle()), GM_COMPATIBLE);
    EXPECT_EQ(GetWorldTransform(FCanvas.Handle()), XFORM{});
    EXPECT_TRUE(FCanvas.Handle()->Saved.empty());
}

TEST_F(TqcCanvasOnBitmap, SaveDCAndRestoreDCNest) {
    FCanvas.SaveDC();
    SetGraphicsMode(FCanvas.Handle(), GM_ADVANCED);
    FCanvas.SaveDC();
    SetWorldTransform(FCanvas.Handle(), {0, 1, -1, 0, 20, 0});
    FCanvas.RestoreDC();
    EXPECT_EQ(GetGraphicsMode(FCanvas.Handle()), GM_ADVANCED);
    // The inner RestoreDC drops the rotation set after the second save but keeps the advanced mode
    // set before it.
    EXPECT_EQ(GetWorldTransform(FCanvas.Handle()), XFORM{});
    FCanvas.RestoreDC();
    EXPECT_EQ(GetGraphicsMode(FCanvas.Handle()), GM_COMPATIBLE);
    FCanvas.RestoreDC(); // nothing saved: nothing happens
    EXPECT_TRUE(FCanvas.Handle()->Saved.empty());
}

TEST(TqcBitmap, TakesTheRectanglesSizeAndDrawsThroughItsCanvasWrapper) {
    // The rectangle 5,7 to 25,17 gives 25 - 5 = 20 wide and 17 - 7 = 10 high; pixel 19,9 is the
    // bottom-right one of the fill.
    TqcBitmap bitmap({5, 7, 25, 17});
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 10);
    bitmap.qcCanvas()->FillRect({0, 0, 20, 10}, clRed);
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 19, 9), clRed);
}
