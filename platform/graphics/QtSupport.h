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

// Starts painting on the context's surface with its world transform (in GM_ADVANCED). False when
// there is nothing to draw on: no surface, or one without pixels.
bool BeginPainting(QPainter& painter, const TDeviceContext& dc);
