/*
 * Checks ColorToRGB: system colours must match the Qt application palette, plain RGB values and
 * clNone pass through unchanged, and an unknown system index becomes black. It also checks by
 * painting that TColor keeps red in its low byte.
 */
#include "platform/graphics/Color.h"

#include "platform/graphics/DeviceContext.h"
#include "tests/support/Ink.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TColor PaletteColor(QPalette::ColorRole role) {
    const QColor c = QGuiApplication::palette().color(QPalette::Active, role);
    // Packs the colour as 0x00BBGGRR, the same layout as TColor, so the two can be compared
    // directly.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

TEST(ColorToRGB, SystemColoursComeFromThePalette) {
    ColorToRGB(clBtnFace); // creates the application whose palette is the oracle
    const struct {
        TColor color;
        QPalette::ColorRole role;
    } cases[] = {{clBtnFace, QPalette::Button},
                 {clWindowText, QPalette::WindowText},
                 {clHighlight, QPalette::Highlight},
                 {clWindow, QPalette::Base}};
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRGB(c.color), PaletteColor(c.role)) << std::hex << c.color;
}

TEST(ColorToRGB, RgbValuesPassAndUnknownSystemIndexesAreBlack) {
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    // Index 30 has no colour in the palette mapping, so black is expected.
    EXPECT_EQ(ColorToRGB(clSystemColor | 30), clBlack);
}

TEST(TColor, RedLiesInTheLowByte) {
    const struct {
        TColor color;
        int red, green, blue;
    } cases[] = {{clRed, 255, 0, 0}, {clGreen, 0, 128, 0}, {0xFF0000, 0, 0, 255}};
    for (const auto& c : cases) {
        QImage image = WhiteImage(2, 2);
        TDeviceContext dc(&image);
        // Reading the pixel back through GetPixel must return the same TColor, so the colour
        // round-trips through the device context as well as matching the QImage pixel.
        FillRect(&dc, {0, 0, 2, 2}, {c.color, bsSolid});
        EXPECT_EQ(image.pixel(1, 1), qRgb(c.red, c.green, c.blue)) << std::hex << c.color;
        EXPECT_EQ(GetPixel(&dc, 1, 1), c.color);
    }
}
