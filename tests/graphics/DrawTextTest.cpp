// DrawText on a real image in the installed fonts. The assertions hold for any font: where the
// ink lies relative to the rectangle, how many lines there are, that a cut line ends in dots.

#include "platform/graphics/DrawText.h"

#include "tests/support/Ink.h"

#include <gtest/gtest.h>

namespace {

// Draws through the real font engine, so tests compare ink positions with tolerances and with
// measured metrics rather than fixed pixels.
class DrawTextOnImage : public ::testing::Test {
protected:
    // Gives each check a fresh white image and a fresh context. A negative fontHeight asks for a
    // character height rather than a cell height.
    void Prepare(int width, int height, int fontHeight = -20) {
        FDC.reset(); // its painter ends before the image it paints on is replaced
        FImage = WhiteImage(width, height);
        FDC = std::make_unique<TDeviceContext>(&FImage);
        SelectFont(FDC.get(), {u"Tahoma", fontHeight, {}, 0, DEFAULT_CHARSET});
        // Transparent background leaves only glyph pixels as ink, so InkBounds measures the text
        // itself.
        SetBkMode(FDC.get(), TRANSPARENT);
    }
    int Draw(std::u16string_view text, TRect rect, int format) {
        return DrawText(FDC.get(), text, -1, rect, format);
    }
    // rect is a copy that DrawText with DT_CALCRECT overwrites with the measured bounds, and that
    // copy is returned instead of drawing.
    TRect Measure(std::u16string_view text, TRect rect, int format) {
        DrawText(FDC.get(), text, -1, rect, format | DT_CALCRECT);
        return rect;
    }
    // Cell height of the selected font, the step between lines of DrawText.
    int LineHeight() { return GetTextMetrics(FDC.get()).tmHeight; }
    int Width(std::u16string_view text) { return GetTextExtent(FDC.get(), text).cx; }

    QImage FImage;
    std::unique_ptr<TDeviceContext> FDC;
};

} // namespace

TEST_F(DrawTextOnImage, CentresHorizontallyAndVertically) {
    Prepare(300, 60);
    // Seven glyphs in a 300 x 60 box, centred both ways on one line.
    Draw(u"Barcode", {0, 0, 300, 60}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const auto ink = InkBounds(FImage);
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->Left, 300 - ink->Right, 3); // side bearings differ by a pixel or two
    EXPECT_GT(ink->Top, 0);
    EXPECT_LT(ink->Bottom, 60);
    // The middle of the ink should sit near the middle of the box, within a quarter of a line.
    EXPECT_NEAR((ink->Top + ink->Bottom) / 2.0, 30, LineHeight() / 4.0);
}

TEST_F(DrawTextOnImage, AlignsLeftByDefaultAndRightOnRequest) {
    Prepare(300, 30);
    Draw(u"Barcode", {0, 0, 300, 30}, DT_SINGLELINE);
    // Left alignment leaves at most a small side bearing before the first glyph.
    EXPECT_LE(InkBounds(FImage)->Left, 3);
    Prepare(300, 30);
    Draw(u"Barcode", {0, 0, 300, 30}, DT_RIGHT | DT_SINGLELINE);
    // Right alignment ends the ink within 3 pixels inside the right edge, never beyond it.
    EXPECT_GE(InkBounds(FImage)->Right, 297);
    EXPECT_LE(InkBounds(FImage)->Right, 300);
}

TEST_F(DrawTextOnImage, DrawsOneLinePerLineBreak) {
    Prepare(200, 200);
    const std::u16string_view text = u"one\ntwo\r\nthree";
    // DrawText returns the drawn height, and the three breaks in the text give three line heights.
    EXPECT_EQ(Draw(text, {0, 0, 200, 200}, DT_LEFT), 3 * LineHeight());
    // Three separate bands of ink, one per line, show that the lines do not overlap.
    EXPECT_EQ(InkRuns(FImage, true).size(), 3u);
    EXPECT_EQ(Measure(text, {0, 0, 200, 200}, DT_LEFT).Bottom, 3 * LineHeight());

    Prepare(200, 200);
    Draw(text, {0, 0, 200, 200}, DT_SINGLELINE);
    // With DT_SINGLELINE the breaks join everything into one band.
    EXPECT_EQ(InkRuns(FImage, true).size(), 1u);
}

TEST_F(DrawTextOnImage, BreaksWordsToTheWidthAndWidensForALongWord) {
    Prepare(200, 200);
    // Two pixels over "alpha beta", so those two words fit on the first line and "gamma" must
    // wrap.
    const int width = Width(u"alpha beta") + 2;
    const TRect wrapped = Measure(u"alpha beta gamma", {0, 0, width, 200}, DT_WORDBREAK);
    EXPECT_EQ(wrapped.Bottom, 2 * LineHeight());
    EXPECT_LE(wrapped.Right, width);
    Draw(u"alpha beta gamma", {0, 0, width, 200}, DT_WORDBREAK);
    EXPECT_EQ(InkRuns(FImage, true).size(), 2u);

    // A single word far wider than the 20-pixel rectangle is kept whole: the measure widens to its
    // full width and stays one line tall.
    const TRect overflow = Measure(u"Supercalifragilistic", {10, 0, 30, 200}, DT_WORDBREAK);
    EXPECT_EQ(overflow.Right - overflow.Left, Width(u"Supercalifragilistic"));
    EXPECT_EQ(overflow.Bottom, LineHeight());
}

TEST_F(DrawTextOnImage, CutsAWideLineWithAnEllipsis) {
    Prepare(400, 40);
    const TRect rect{0, 0, 150, 40};
    // The sentence is far wider than 150, so it must be cut and end in dots.
    Draw(u"The control is too narrow to display a barcode", rect, DT_END_ELLIPSIS | DT_SINGLELINE);
    const auto ink = InkBounds(FImage);
    ASSERT_TRUE(ink);
    EXPECT_LE(ink->Right, rect.Right);
    // The last three marks are dots: small, and all in the lower part of the line.
    const auto columns = InkRuns(FImage.copy(0, 0, rect.Right, 40), false);
    ASSERT_GE(columns.size(), 3u);
    for (std::size_t i = columns.size() - 3; i < columns.size(); ++i) {
        const auto [first, last] = columns[i];
        const auto dot = InkBounds(FImage, TRect{first, 0, last, 40});
        // Each of the last three marks must start below the middle of the text's ink, as dots do
        // and letters do not.
        EXPECT_GE(dot->Top, (ink->Top + ink->Bottom) / 2) << "mark " << i;
    }
}

TEST_F(DrawTextOnImage, ClipsToTheRectangle) {
    Prepare(200, 60);
    // Far wider than the 50 x 20 rectangle, so any ink outside it would show clipping failed.
    Draw(u"WWWWWWWWWWWWWWWWWW", {10, 10, 60, 30}, DT_LEFT);
    const auto ink = InkBounds(FImage);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->Left, 10);
    EXPECT_GE(ink->Top, 10);
    EXPECT_LE(ink->Right, 60);
    EXPECT_LE(ink->Bottom, 30);
}

TEST_F(DrawTextOnImage, CalcRectDrawsNothing) {
    Prepare(200, 60);
    Measure(u"Barcode", {0, 0, 200, 60}, DT_CENTER);
    // DT_CALCRECT only measures, so the image stays white.
    EXPECT_FALSE(InkBounds(FImage));
}

TEST_F(DrawTextOnImage, UsesTheTextColourAndTheBackgroundMode) {
    Prepare(200, 60, -40);
    SetTextColor(FDC.get(), clRed);
    // Colours are 0x00BBGGRR, so this value is pure blue.
    SetBkColor(FDC.get(), 0xFF0000); // blue
    Draw(u"IIII", {0, 0, 200, 60}, DT_LEFT);
    const auto count = [&](QRgb colour) {
        int n = 0;
        for (int y = 0; y < FImage.height(); ++y)
            for (int x = 0; x < FImage.width(); ++x)
                n += FImage.pixel(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(qRgb(255, 0, 0)), 0);
    // In the fixture's transparent mode, the background colour is never painted.
    EXPECT_EQ(count(qRgb(0, 0, 255)), 0); // transparent
    SetBkMode(FDC.get(), OPAQUE);
    Draw(u"IIII", {0, 0, 200, 60}, DT_LEFT);
    // In opaque mode the same text paints its background box in blue.
    EXPECT_GT(count(qRgb(0, 0, 255)), 0);
}

TEST_F(DrawTextOnImage, UnderlinesThePrefixedCharacter) {
    Prepare(100, 60, -30);
    Draw(u"W", {0, 0, 100, 60}, DT_LEFT);
    // Bottom of the plain glyph, the baseline for comparison with the underlined one.
    const int plainBottom = InkBounds(FImage)->Bottom;
    Prepare(100, 60, -30);
    Draw(u"&W", {0, 0, 100, 60}, DT_LEFT);
    const auto underlined = InkBounds(FImage);
    // The ampersand underlines the W, and the underline reaches below the glyph.
    EXPECT_GT(underlined->Bottom, plainBottom);
    // The ampersand itself is not drawn: ink ends where a lone W would.
    EXPECT_LE(underlined->Right, Width(u"W") + 1); // no ampersand drawn
}

TEST_F(DrawTextOnImage, OrientationTurnsTheLine) {
    Prepare(200, 200);
    // Orientation 900 turns the line of text.
    SelectFont(FDC.get(), {u"Tahoma", -20, {}, 900, DEFAULT_CHARSET});
    Draw(u"WWWWW", {0, 0, 200, 200}, DT_BOTTOM | DT_SINGLELINE);
    const auto ink = InkBounds(FImage);
    ASSERT_TRUE(ink);
    // Five W's laid on a turned line make ink more than twice as tall as it is wide.
    EXPECT_GT(ink->Height(), 2 * ink->Width());
}
