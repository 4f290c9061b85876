/*
 * Checks the device-context functions on a TDeviceContext, built either with no image (nullptr) to
 * test only its saved state, or over a white QImage so that the ink it leaves can be measured with
 * InkBounds and GetPixel. SaveDC pushes the whole drawing state and returns its level. RestoreDC
 * takes a level counted from the top when negative and an absolute level when positive. It pops
 * that level and every later one. The rest covers the world transform, rectangle fills and the pen
 * and brush of Rectangle.
 */
#include "platform/graphics/DeviceContext.h"

#include "tests/support/Ink.h"

#include <gtest/gtest.h>

namespace {
// In XFORM field order (eM11, eM12, eM21, eM22, eDx, eDy), x' = x*0 + y*(-1) + 150 and y' = x*1 +
// y*0 - 50.
const XFORM QuarterTurn{0, 1, -1, 0, 150, -50}; // (x, y) drawn at (150 - y, x - 50)
}

TEST(SaveDC, RestoreBringsBackTransformModeFontAndColours) {
    TDeviceContext dc(nullptr);
    // The first save returns 1 and records the default state, which RestoreDC(&dc, 1) brings back
    // at the end.
    EXPECT_EQ(SaveDC(&dc), 1);
    // SetGraphicsMode returns the previous mode, so GM_COMPATIBLE here proves the context starts
    // in compatible mode.
    ASSERT_EQ(SetGraphicsMode(&dc, GM_ADVANCED), GM_COMPATIBLE);
    ASSERT_TRUE(SetWorldTransform(&dc, QuarterTurn));
    SetTextColor(&dc, clRed);
    SetBkMode(&dc, TRANSPARENT);
    // The fourth field, 900, is the orientation (see the turned-text test). The whole font is part
    // of the state that level 1 must undo.
    SelectFont(&dc, {u"DejaVu Serif", -30, {}, 900, 0});
    EXPECT_EQ(SaveDC(&dc), 2);
    // Only this identity transform, set after the second save, distinguishes level 2 from the
    // current state.
    SetWorldTransform(&dc, XFORM{});

    // -1 restores the most recent save, level 2, which holds QuarterTurn. Level 2 is consumed by
    // this call.
    ASSERT_TRUE(RestoreDC(&dc, -1));
    EXPECT_EQ(GetWorldTransform(&dc), QuarterTurn);
    ASSERT_TRUE(RestoreDC(&dc, 1));
    EXPECT_EQ(GetGraphicsMode(&dc), GM_COMPATIBLE);
    EXPECT_EQ(GetWorldTransform(&dc), XFORM{});
    EXPECT_EQ(GetTextColor(&dc), clBlack);
    EXPECT_EQ(GetBkMode(&dc), OPAQUE);
    EXPECT_EQ(dc.State.Font, TFontData{});
    // Restoring level 1 used up the last saved level, so no relative restore can succeed.
    EXPECT_FALSE(RestoreDC(&dc, -1)); // nothing left
}

TEST(SaveDC, RestoringALevelDropsTheLaterOnes) {
    TDeviceContext dc(nullptr);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(SaveDC(&dc), level);
    // Only levels 1 to 3 exist: 4 is beyond them and 0 names no level, so both calls fail and
    // leave the three levels in place.
    EXPECT_FALSE(RestoreDC(&dc, 4));
    EXPECT_FALSE(RestoreDC(&dc, 0));
    // Restoring level 2 drops levels 2 and 3, so the next save is numbered 2 again.
    EXPECT_TRUE(RestoreDC(&dc, 2));
    EXPECT_EQ(SaveDC(&dc), 2);
}

TEST(SetWorldTransform, NeedsTheAdvancedModeAndBlocksGoingBack) {
    TDeviceContext dc(nullptr);
    // In the default compatible mode the transform is refused and the identity stays.
    EXPECT_FALSE(SetWorldTransform(&dc, QuarterTurn));
    EXPECT_EQ(GetWorldTransform(&dc), XFORM{});
    SetGraphicsMode(&dc, GM_ADVANCED);
    EXPECT_TRUE(SetWorldTransform(&dc, QuarterTurn));
    // A return of 0 means refused: leaving the advanced mode is blocked while a non-identity
    // transform is set.
    EXPECT_EQ(SetGraphicsMode(&dc, GM_COMPATIBLE), 0); // refused while transformed
    // An unknown mode value is refused the same way and changes nothing.
    EXPECT_EQ(SetGraphicsMode(&dc, 7), 0);
    EXPECT_EQ(GetGraphicsMode(&dc), GM_ADVANCED);
}

TEST(SetWorldTransform, DrawingGoesThroughTheTransform) {
    QImage image = WhiteImage(200, 100);
    TDeviceContext dc(&image);
    SetGraphicsMode(&dc, GM_ADVANCED);
    SetWorldTransform(&dc, QuarterTurn);
    // Logical x 60..70, y 0..10 lands on x 140..150, y 10..20.
    FillRect(&dc, {60, 0, 70, 10}, {clBlack, bsSolid});
    // Corner (60, 0) maps to (150, 10) and corner (70, 10) maps to (140, 20), so the ink spans x
    // 140..150 and y 10..20.
    EXPECT_EQ(InkBounds(image), (TRect{140, 10, 150, 20}));
    // GetPixel goes through the transform too: logical (65, 5) reads device (145, 15), inside the
    // fill.
    EXPECT_EQ(GetPixel(&dc, 65, 5), clBlack);
}

TEST(FillRect, RightAndBottomEdgesStayOutside) {
    QImage image = WhiteImage(10, 10);
    TDeviceContext dc(&image);
    FillRect(&dc, {2, 3, 5, 7}, {clBlack, bsSolid});
    // Ink covers columns 2..4 and rows 3..6. InkBounds reports exclusive right and bottom edges,
    // so the result equals the given rectangle.
    EXPECT_EQ(InkBounds(image), (TRect{2, 3, 5, 7}));
}

TEST(FillRect, ClearBrushNoColourAndEmptyRectanglesDrawNothing) {
    QImage image = WhiteImage(10, 10);
    TDeviceContext dc(&image);
    FillRect(&dc, {0, 0, 10, 10}, {clBlack, bsClear});
    FillRect(&dc, {0, 0, 10, 10}, {clNone, bsSolid});
    // Left 5 is past right 2, so this rectangle is empty.
    FillRect(&dc, {5, 5, 2, 8}, {clBlack, bsSolid});
    // InkBounds yields a false value when no pixel differs from white.
    EXPECT_FALSE(InkBounds(image));
}

TEST(FillRect, ContextWithoutPixelsIgnoresDrawing) {
    QImage empty;
    TDeviceContext dc(&empty);
    FillRect(&dc, {0, 0, 10, 10}, {clBlack, bsSolid});
    // With an image that has no pixels, the fill is skipped and GetPixel reports CLR_INVALID
    // rather than a colour.
    EXPECT_EQ(GetPixel(&dc, 0, 0), CLR_INVALID);
}

TEST(Rectangle, PenOutlinesInsideAndBrushFills) {
    QImage image = WhiteImage(20, 20);
    TDeviceContext dc(&image);
    SelectPen(&dc, {clRed, 2, psSolid});
    SelectBrush(&dc, {clGreen, bsSolid});
    // The 2-pixel pen is drawn inside the 10x10 box: columns and rows 0..1 and 8..9 are red, the
    // green brush fills 2..7, and column 10 is outside because the right edge is exclusive.
    Rectangle(&dc, {0, 0, 10, 10});
    EXPECT_EQ(GetPixel(&dc, 0, 0), clRed);
    EXPECT_EQ(GetPixel(&dc, 9, 9), clRed);
    EXPECT_EQ(GetPixel(&dc, 8, 5), clRed);
    EXPECT_EQ(GetPixel(&dc, 5, 5), clGreen);
    EXPECT_EQ(GetPixel(&dc, 10, 5), clWhite);
}
