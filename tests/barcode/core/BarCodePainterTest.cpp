/*
 * Tests TqxBarCodePainter on a real bitmap canvas: filling rectangles and drawing text in a given
 * font. It also checks that the canvas's font, brush, pen and save stack are left as they were,
 * even when drawing throws. The fixture gives the canvas distinctive settings so
 * ExpectCanvasAsBefore can tell whether the painter restored them. The last test paints a
 * symbology through Paint and counts the inked pixels.
 */
#include "barcode/core/BarCodePainter.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestBarCode.h"

#include <gtest/gtest.h>

namespace {

class PainterOnBitmap : public ::testing::Test {
protected:
    PainterOnBitmap() {
        FBitmap.SetSize(200, 60);
        TCanvas& canvas = FBitmap.Canvas();
        canvas.Font().SetName(u"DejaVu Serif");
        canvas.Font().SetHeight(-12);
        canvas.Font().SetColor(clGreen);
        canvas.Brush().SetColor(0x00FFFF); // yellow
        canvas.Pen().SetWidth(3);
        FTextFont.SetHeight(-40);
        FTextFont.SetColor(clRed);
    }
    // Counts pixels of exactly this colour over the whole bitmap.
    int Count(TColor colour) {
        int count = 0;
        for (int y = 0; y < FBitmap.Height(); ++y)
            for (int x = 0; x < FBitmap.Width(); ++x)
                count += GetPixel(FBitmap.Canvas().Handle(), x, y) == colour;
        return count;
    }
    void ExpectCanvasAsBefore() {
        TCanvas& canvas = FBitmap.Canvas();
        EXPECT_EQ(canvas.Font().Name(), u"DejaVu Serif");
        EXPECT_EQ(canvas.Font().Height(), -12);
        EXPECT_EQ(canvas.Font().Color(), clGreen);
        EXPECT_EQ(canvas.Font().Orientation(), 0);
        EXPECT_EQ(canvas.Brush().Data(), (TBrushData{0x00FFFF, bsSolid}));
        // The pen keeps its default black colour and the width of 3 set in the constructor.
        EXPECT_EQ(canvas.Pen().Data(), (TPenData{clBlack, 3, psSolid}));
        EXPECT_TRUE(canvas.Handle()->Saved.empty());
    }

    TBitmap FBitmap;
    TqcCanvas FCanvas{&FBitmap.Canvas()};
    TqxBarCodePainter FPainter{&FCanvas};
    TFont FTextFont;
};

} // namespace

TEST_F(PainterOnBitmap, FillsInTheColourAndNotAtAllInClNone) {
    FPainter.FillRect({0, 0, 10, 60}, clBlack);
    // clNone leaves the pixels untouched, so the 10-pixel strip stays white.
    FPainter.FillRect({10, 0, 20, 60}, clNone);
    EXPECT_EQ(Count(clBlack), 10 * 60);
    EXPECT_EQ(Count(clWhite), 190 * 60);
    // After filling, the canvas brush is left at the colour of the last fill.
    EXPECT_EQ(FCanvas.Brush().Color(), clBlack); // the last colour it filled with
}

TEST_F(PainterOnBitmap, DrawsTextInTheFontsColourAndRestoresTheCanvas) {
    FPainter.DrawText({0, 0, 200, 60}, u"IIII", DT_CENTER | DT_SINGLELINE, FTextFont);
    EXPECT_GT(Count(clRed), 0);
    EXPECT_EQ(Count(0x00FFFF), 0); // transparent: the brush did not paint a background
    EXPECT_EQ(FPainter.Canvas(), &FCanvas);
    ExpectCanvasAsBefore();
}

TEST_F(PainterOnBitmap, RestoresTheCanvasWhenDrawingFails) {
    bool failed = false;
    // Throws on the first font change only. The painter fails while switching to the text font,
    // and its restore of the old font can still succeed.
    FBitmap.Canvas().Font().SetOnChange([&](TObject*) {
        if (!std::exchange(failed, true))
            throw Exception(u"out of resources");
    });
    EXPECT_THROW(FPainter.DrawText({0, 0, 200, 60}, u"IIII", DT_LEFT, FTextFont), Exception);
    EXPECT_TRUE(failed);
    ExpectCanvasAsBefore();
}

// With clNone the paint still reports success but inks nothing. With black, the 50 by 20 bar is
// inked.
TEST(SymbologyPaint, ClNoneDrawsNoBarsAndStillSucceeds) {
    const struct {
        TColor color;
        int inked;
    } cases[] = {{clNone, 0}, {clBlack, 50 * 20}};
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(100, 20);
        TqcCanvas canvas(&bitmap.Canvas());
        const auto symbology = NewTestSymbology();
        symbology->BarCodeWidth = 50;
        symbology->SetShowText(false);
        symbology->SetModuleColor(c.color);
        TFont font;
        EXPECT_EQ(symbology->Paint(&canvas, {0, 0, 100, 20}, u"123", font), bceNone);
        int inked = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                inked += GetPixel(bitmap.Canvas().Handle(), x, y) != clWhite;
        EXPECT_EQ(inked, c.inked) << std::hex << c.color;
    }
}
