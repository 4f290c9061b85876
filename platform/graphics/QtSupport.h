#pragma once
// What the graphics sources share about Qt; for this library's .cpp files only. Qt types are
// declared, not included, so that the header stays plain C++.

#include "platform/graphics/Color.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"

#include <string_view>

class QColor;
class QFont;
class QPainter;
class QString;

// Fonts and palettes need an application object. Programs create theirs first; for anything else
// (tests, tools) the first use creates a QGuiApplication that lives until the process exits.
void EnsureGuiApplication();

QString ToQString(std::u16string_view text);
// An RGB colour (not a system colour or a marker) as Qt's colour.
QColor ToQColor(TColor rgb);
// The Qt font for a logical font at 96 pixels per inch.
QFont ToQFont(const TFontData& font);

// The painter of one drawing call: the context's painter on its surface, begun when the context
// has none active, with the world transform of the context's state (in GM_ADVANCED) set when it
// differs from the one set last. Empty when there is nothing to draw on: no surface, or one
// without pixels. A call that changes more of the painter's state saves and restores it.
class TContextPainter {
public:
    explicit TContextPainter(TDeviceContext& dc);
    // Ends the context's painter when the context paints call by call.
    ~TContextPainter();
    TContextPainter(const TContextPainter&) = delete;
    TContextPainter& operator=(const TContextPainter&) = delete;

    explicit operator bool() const { return FPainter != nullptr; }
    QPainter& operator*() const { return *FPainter; }
    QPainter* operator->() const { return FPainter; }

private:
    TDeviceContext& FDC;
    QPainter* FPainter = nullptr;
};
