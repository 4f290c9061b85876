#include "platform/graphics/DeviceContext.h"

#include "platform/graphics/QtSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

int SaveDC(HDC dc) {
    dc->Saved.push_back(dc->State);
    return static_cast<int>(dc->Saved.size());
}

bool RestoreDC(HDC dc, int savedDC) {
    const int count = static_cast<int>(dc->Saved.size());
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count)
        return false;
    dc->State = dc->Saved[static_cast<std::size_t>(level - 1)];
    dc->Saved.resize(static_cast<std::size_t>(level - 1));
    return true;
}

int SetGraphicsMode(HDC dc, int mode) {
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED)
        return 0;
    if (mode == GM_COMPATIBLE && dc->State.Transform != XFORM{})
        return 0;
    return std::exchange(dc->State.GraphicsMode, mode);
}

int GetGraphicsMode(HDC dc) {
    return dc->State.GraphicsMode;
}

bool SetWorldTransform(HDC dc, const XFORM& transform) {
    if (dc->State.GraphicsMode != GM_ADVANCED)
        return false;
    dc->State.Transform = transform;
    return true;
}

XFORM GetWorldTransform(HDC dc) {
    return dc->State.Transform;
}

TColor SetTextColor(HDC dc, TColor color) {
    return std::exchange(dc->State.TextColor, color);
}
TColor GetTextColor(HDC dc) {
    return dc->State.TextColor;
}
TColor SetBkColor(HDC dc, TColor color) {
    return std::exchange(dc->State.BkColor, color);
}
int SetBkMode(HDC dc, int mode) {
    return std::exchange(dc->State.BkMode, mode);
}
int GetBkMode(HDC dc) {
    return dc->State.BkMode;
}

void SelectFont(HDC dc, const TFontData& font) {
    dc->State.Font = font;
}
void SelectBrush(HDC dc, const TBrushData& brush) {
    dc->State.Brush = brush;
}
void SelectPen(HDC dc, const TPenData& pen) {
    dc->State.Pen = pen;
}

namespace {

bool Paints(const TBrushData& brush) {
    return brush.Style != bsClear && brush.Color != clNone;
}

void Fill(QPainter& painter, const TRect& rect, TColor color) {
    if (!IsRectEmpty(rect))
        painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         ToQColor(ColorToRGB(color)));
}

} // namespace

void FillRect(HDC dc, const TRect& rect, const TBrushData& brush) {
    QPainter painter;
    if (Paints(brush) && BeginPainting(painter, *dc))
        Fill(painter, rect, brush.Color);
}

void Rectangle(HDC dc, const TRect& rect) {
    QPainter painter;
    if (!BeginPainting(painter, *dc))
        return;
    const TDeviceContext::TState& state = dc->State;
    if (Paints(state.Brush))
        Fill(painter, rect, state.Brush.Color);
    if (state.Pen.Style == psClear || state.Pen.Color == clNone)
        return;
    const int w = std::max(1, state.Pen.Width);
    const auto [l, t, r, b] = rect;
    for (const TRect& side : {TRect{l, t, r, t + w}, TRect{l, b - w, r, b}, TRect{l, t, l + w, b},
                              TRect{r - w, t, r, b}})
        Fill(painter, side, state.Pen.Color);
}

TSize GetTextExtent(HDC dc, std::u16string_view text) {
    const QFontMetrics metrics(ToQFont(dc->State.Font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.ascent() + metrics.descent()};
}

TEXTMETRIC GetTextMetrics(HDC dc) {
    const QFontMetrics metrics(ToQFont(dc->State.Font));
    return {metrics.ascent() + metrics.descent(), metrics.ascent(), metrics.descent()};
}

TColor GetPixel(HDC dc, int x, int y) {
    if (dc->Surface == nullptr || dc->Surface->devType() != QInternal::Image)
        return CLR_INVALID;
    const auto* image = static_cast<const QImage*>(dc->Surface);
    if (dc->State.GraphicsMode == GM_ADVANCED) {
        const XFORM& m = dc->State.Transform;
        const float dx = x * m.eM11 + y * m.eM21 + m.eDx;
        const float dy = x * m.eM12 + y * m.eM22 + m.eDy;
        x = static_cast<int>(std::floor(dx));
        y = static_cast<int>(std::floor(dy));
    }
    if (!image->valid(x, y))
        return CLR_INVALID;
    const QRgb rgb = image->pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}
