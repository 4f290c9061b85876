/*
 * Resolves system colours to RGB by mapping the colour's low byte to a palette role. The palette's
 * colour is then packed red-low, as TColor holds it.
 */
#include "platform/graphics/Color.h"

#include "platform/graphics/QtSupport.h"

#include <QGuiApplication>
#include <QPalette>
#include <optional>

namespace {

// The palette role that plays the part of a Windows colour index.
std::optional<QPalette::ColorRole> PaletteRole(int index) {
    switch (index) {
    case 5: // COLOR_WINDOW
        return QPalette::Base;
    case 8: // COLOR_WINDOWTEXT
        return QPalette::WindowText;
    case 13: // COLOR_HIGHLIGHT
        return QPalette::Highlight;
    case 15: // COLOR_BTNFACE
        return QPalette::Button;
    default:
        return std::nullopt;
    }
}

} // namespace

TColor ColorToRGB(TColor color) {
    // Every non-negative value passes unchanged, clNone and clDefault among them; only values with
    // the sign bit set reach the palette.
    if (color >= 0)
        return color;
    const auto role = PaletteRole(color & 0xFF);
    if (!role)
        return clBlack;
    // The palette is read only after EnsureGuiApplication.
    EnsureGuiApplication();
    const QColor rgb = QGuiApplication::palette().color(QPalette::Active, *role);
    // A palette colour of red 255, green 128, blue 0 gives 0x0080FF.
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}
