// A device context keeps one painter for all its drawing calls. Each script below draws the same
// calls twice on white images of each kind below: once as the context normally draws, once with a
// painter of its own for every call (PainterPerCall, which begins a fresh QPainter, applies the
// transform, draws and ends it, as the context drew before it kept its painter). The pictures
// must be equal to the pixel, and a few fills are also checked where they must land, so that two
// equally wrong pictures fail too.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"
#include "tests/support/Ink.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Colours as 0x00BBGGRR.
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kAqua = 0xFFFF00;
constexpr TColor kPurple = 0x800080;
constexpr TColor kMaroon = 0x000080;
constexpr TColor kNavy = 0x800000;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kTeal = 0x808000;
constexpr TColor kOlive = 0x008080;
constexpr TColor kFuchsia = 0xFF00FF;

const XFORM QuarterTurn{0, 1, -1, 0, 150, -50}; // (x, y) drawn at (150 - y, x - 50)
const XFORM Doubled{2, 0, 0, 2, 10, 5};         // (x, y) drawn at (2x + 10, 2y + 5)
const TFontData TextFont{u"Tahoma", -16, {}, 0, DEFAULT_CHARSET};

void Fill(HDC dc, const TRect& rect, TColor color) {
    FillRect(dc, rect, {color, bsSolid});
}

void Text(HDC dc, std::u16string_view text, TRect rect, int format = DT_SINGLELINE) {
    DrawText(dc, text, -1, rect, format);
}

struct TScript {
    const char* Name;
    std::function<void(HDC)> Draw;
    // A logical pixel that the script fills last, in a colour that nothing else there uses.
    TPoint Probe;
    TColor ProbeColour;
};

const TScript Scripts[] = {
    {"fills, opaque text, a framed rectangle and fills over the text",
     [](HDC dc) {
         Fill(dc, {0, 0, 40, 30}, clRed);
         SelectFont(dc, TextFont);
         SetTextColor(dc, kBlue);
         SetBkColor(dc, kYellow);
         SetBkMode(dc, OPAQUE);
         Text(dc, u"&Barcode 128", {10, 10, 190, 40});
         SelectPen(dc, {clGreen, 3, psSolid});
         SelectBrush(dc, {kAqua, bsSolid});
         Rectangle(dc, {100, 50, 160, 90});
         Fill(dc, {20, 15, 60, 20}, kPurple);
     },
     {59, 19},
     kPurple},
    {"a world transform set, changed, then undone by RestoreDC between fills and text",
     [](HDC dc) {
         Fill(dc, {5, 5, 25, 25}, clRed);
         const int saved = SaveDC(dc);
         SetGraphicsMode(dc, GM_ADVANCED);
         SetWorldTransform(dc, QuarterTurn);
         Fill(dc, {60, 0, 70, 10}, clBlack);
         SelectFont(dc, TextFont);
         SetBkMode(dc, TRANSPARENT);
         Text(dc, u"turned", {60, 20, 140, 50});
         SetWorldTransform(dc, Doubled);
         Fill(dc, {0, 30, 10, 35}, clGreen);
         Text(dc, u"big", {20, 30, 80, 50});
         RestoreDC(dc, saved);
         SetTextColor(dc, kMaroon);
         Text(dc, u"upright", {0, 100, 100, 120});
         Fill(dc, {180, 110, 190, 118}, kNavy);
     },
     {185, 115},
     kNavy},
    {"text clipped to its rectangle, then text and painted fills outside that rectangle",
     [](HDC dc) {
         SelectFont(dc, {u"Tahoma", -40, {}, 0, DEFAULT_CHARSET});
         SetBkMode(dc, OPAQUE);
         SetBkColor(dc, kLime);
         Text(dc, u"Clipped text", {10, 10, 60, 30});
         Text(dc, u"more", {0, 50, 200, 90});
         SetGraphicsMode(dc, GM_ADVANCED);
         SetWorldTransform(dc, Doubled); // these fills go through the painter
         Fill(dc, {0, 15, 25, 20}, kOlive);
         Fill(dc, {30, 0, 40, 20}, kTeal);
     },
     {75, 35},
     kTeal},
    {"vertical, underlined, wrapped text between transformed fills, back to compatible mode",
     [](HDC dc) {
         SetGraphicsMode(dc, GM_ADVANCED);
         SetWorldTransform(dc, Doubled);
         Fill(dc, {0, 0, 5, 5}, clRed);
         SetWorldTransform(dc, XFORM{});
         SetGraphicsMode(dc, GM_COMPATIBLE);
         SelectFont(dc, {u"Tahoma", -14, {fsUnderline}, 900, DEFAULT_CHARSET});
         SetBkMode(dc, TRANSPARENT);
         Text(dc, u"up", {30, 20, 190, 110});
         SelectFont(dc, TextFont);
         Text(dc, u"alpha beta gamma delta", {60, 10, 140, 110}, DT_WORDBREAK | DT_CENTER);
         Fill(dc, {150, 100, 200, 120}, kFuchsia);
     },
     {199, 119},
     kFuchsia},
};

// The images drawn on: 200 x 120 logical pixels. The context fills a 32-bit image at ratio 1
// itself and leaves any other to the painter.
struct TSurface {
    const char* Name;
    QImage::Format Format;
    int Ratio; // device pixels per logical pixel, each way
};

const TSurface Surfaces[] = {
    {"32-bit", QImage::Format_RGB32, 1},
    {"32-bit at device pixel ratio 2", QImage::Format_RGB32, 2},
    {"24-bit", QImage::Format_RGB888, 1},
};

QImage Drawn(const TScript& script, const TSurface& surface, bool painterPerCall) {
    QImage image(200 * surface.Ratio, 120 * surface.Ratio, surface.Format);
    image.fill(Qt::white);
    image.setDevicePixelRatio(surface.Ratio);
    {
        TDeviceContext dc(&image);
        dc.PainterPerCall = painterPerCall;
        script.Draw(&dc);
    }
    return image;
}

} // namespace

TEST(KeptPainter, DrawsWhatAPainterPerCallDraws) {
    for (const TSurface& surface : Surfaces)
        for (const TScript& script : Scripts) {
            const QImage kept = Drawn(script, surface, false);
            const QImage reference = Drawn(script, surface, true);
            EXPECT_TRUE(SamePicture(kept, reference)) << surface.Name << ": " << script.Name;
            const QRgb probe =
                kept.pixel(script.Probe.X * surface.Ratio, script.Probe.Y * surface.Ratio);
            EXPECT_EQ(probe, qRgb(script.ProbeColour & 0xFF, (script.ProbeColour >> 8) & 0xFF,
                                  (script.ProbeColour >> 16) & 0xFF))
                << surface.Name << ": " << script.Name;
        }
}

TEST(KeptPainter, ATransformedFillLandsWhereTheTransformPutsIt) {
    QImage image = WhiteImage(200, 100);
    TDeviceContext dc(&image);
    Fill(&dc, {0, 0, 10, 10}, clRed);
    SetGraphicsMode(&dc, GM_ADVANCED);
    SetWorldTransform(&dc, QuarterTurn);
    Fill(&dc, {60, 0, 70, 10}, clBlack); // lands on x 140..150, y 10..20
    SetWorldTransform(&dc, XFORM{});
    Fill(&dc, {20, 80, 30, 90}, clBlack); // the identity again: where it says
    EXPECT_EQ(InkBounds(image, TRect{100, 0, 200, 50}), (TRect{140, 10, 150, 20}));
    EXPECT_EQ(InkBounds(image, TRect{0, 50, 100, 100}), (TRect{20, 80, 30, 90}));
    EXPECT_EQ(InkBounds(image, TRect{0, 0, 50, 50}), (TRect{0, 0, 10, 10}));
}

TEST(KeptPainter, ReadingABitmapMidwaySeesEveryEarlierFill) {
    QTemporaryDir folder;
    const QString path = folder.filePath("midway.bmp");
    TBitmap bitmap;
    bitmap.SetSize(40, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.FillRect({0, 0, 10, 10});
    // Text goes through the painter, which stays active on the image until something reads it.
    canvas.Brush().SetStyle(bsClear);
    TRect area{0, 10, 40, 20};
    DrawText(canvas.Handle(), u"ab", -1, area, DT_SINGLELINE);

    bitmap.SaveToFile(String(reinterpret_cast<const char16_t*>(path.utf16())));
    const QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(saved.copy(0, 10, 40, 10), bitmap.Image().copy(0, 10, 40, 10)) << "the text too";

    canvas.Brush().SetColor(kBlue);
    canvas.FillRect({10, 0, 20, 10});
    const QImage copied = bitmap.Image(); // a copy that shares the pixels until either changes
    EXPECT_EQ(copied.pixel(15, 5), qRgb(0, 0, 255));

    canvas.Brush().SetColor(kLime);
    canvas.FillRect({10, 0, 20, 10});
    TRect more{0, 10, 40, 20};
    DrawText(canvas.Handle(), u"cd", -1, more, DT_SINGLELINE);
    EXPECT_EQ(copied.pixel(15, 5), qRgb(0, 0, 255)) << "the copy keeps what it saw";
    EXPECT_EQ(bitmap.Image().pixel(15, 5), qRgb(0, 255, 0));

    // Resizing in the middle, while the text's painter is active on the old pixels, keeps the
    // pixels drawn so far, and drawing goes on in the new size, also through a painter.
    canvas.Brush().SetColor(kBlue);
    canvas.FillRect({20, 0, 30, 10});
    TRect last{30, 10, 40, 20};
    DrawText(canvas.Handle(), u"e", -1, last, DT_SINGLELINE);
    bitmap.SetSize(60, 20);
    SetGraphicsMode(canvas.Handle(), GM_ADVANCED);
    SetWorldTransform(canvas.Handle(), {1, 0, 0, 1, 30, 0}); // a transformed fill takes the painter
    canvas.FillRect({20, 0, 30, 10});
    const QImage resized = bitmap.Image();
    EXPECT_EQ(resized.pixel(25, 5), qRgb(0, 0, 255));
    EXPECT_EQ(resized.pixel(55, 5), qRgb(0, 0, 255));
    EXPECT_EQ(resized.pixel(45, 5), qRgb(255, 255, 255));
}
