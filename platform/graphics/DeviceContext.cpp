/*
 * Implements the GDI-style calls on a TDeviceContext. Setters write State, SaveDC and RestoreDC
 * copy it to and from Saved, and drawing reads State at the moment it draws. TContextPainter
 * begins a QPainter on first use and keeps it in FPainting, setting the world transform only when
 * it differs from the last one set; EndPainting closes it. Fills write straight into 32-bit image
 * memory when DirectFillTarget allows it, otherwise they go through a painter. GetPixel ends
 * painting first, so the image holds everything drawn.
 */
#include "platform/graphics/DeviceContext.h"

#include "platform/graphics/QtSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

// Exists only while a painter is active, so ending painting is a reset of the pointer.
struct TDeviceContext::TPainting {
    QPainter Painter;
    XFORM Transform; // the world transform set on the painter; the identity in GM_COMPATIBLE
};

TDeviceContext::TDeviceContext(QPaintDevice* surface)
    : Surface(surface) {}

TDeviceContext::~TDeviceContext() {
    // The painter is ended here, before the borrowed surface can go away.
    EndPainting();
}

void TDeviceContext::EndPainting() {
    // With no painter this does nothing, so it may be called any number of times.
    if (FPainting)
        FPainting->Painter.end();
    FPainting.reset();
}

TContextPainter::TContextPainter(TDeviceContext& dc)
    : FDC(dc) {
    // A missing or zero-sized surface returns without a painter, and callers then draw nothing.
    if (dc.Surface == nullptr || dc.Surface->width() <= 0 || dc.Surface->height() <= 0)
        return;
    if (!dc.FPainting) {
        auto painting = std::make_unique<TDeviceContext::TPainting>();
        // A failed begin leaves FPainting empty, so the next drawing call tries again.
        if (!painting->Painter.begin(dc.Surface))
            return;
        dc.FPainting = std::move(painting);
    }
    const XFORM transform = dc.State.GraphicsMode == GM_ADVANCED ? dc.State.Transform : XFORM{};
    // Comparing with the last transform set spares a setWorldTransform on every call that reuses
    // the kept painter.
    if (transform != dc.FPainting->Transform) {
        dc.FPainting->Painter.setWorldTransform(QTransform(transform.eM11, transform.eM12,
                                                           transform.eM21, transform.eM22,
                                                           transform.eDx, transform.eDy));
        dc.FPainting->Transform = transform;
    }
    FPainter = &dc.FPainting->Painter;
}

TContextPainter::~TContextPainter() {
    // In this mode the painter is closed after every call, so each drawing call begins its own.
    if (FDC.PainterPerCall)
        FDC.EndPainting();
}

int SaveDC(HDC dc) {
    // Two SaveDC calls return 1 and 2; a later RestoreDC(dc, 1) then empties the stack.
    dc->Saved.push_back(dc->State);
    return static_cast<int>(dc->Saved.size());
}

bool RestoreDC(HDC dc, int savedDC) {
    const int count = static_cast<int>(dc->Saved.size());
    // With 3 saved states, -1 gives level 3 and -3 gives level 1; 0 and -4 give levels 0 and 0 and
    // fail.
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count)
        return false;
    dc->State = dc->Saved[static_cast<std::size_t>(level - 1)];
    // The restored state is dropped too, so each saved state can be restored once.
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

// Selecting what is already selected costs a comparison, not a copy of the font's name.
void SelectFont(HDC dc, const TFontData& font) {
    if (dc->State.Font != font)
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
    // The clNone colour counts as no fill even on a solid brush.
    return brush.Style != bsClear && brush.Color != clNone;
}

// The 32-bit image that the context fills pixel by pixel, or nullptr. A solid fill of whole pixels
// without a world transform sets exactly the rectangle's pixels inside the image to the opaque
// colour, so writing them needs no painter; the painter on a raster image writes straight into the
// same pixels, so fills and painted text stay in the order of the calls. An image with a device
// pixel ratio other than 1 has a painter scale every logical pixel to several of its own, so it
// is left to the painter. A context that paints call by call goes through painters only.
QImage* DirectFillTarget(const TDeviceContext& dc) {
    // Pixels are written directly only when the image's own 32-bit pixels sit at the logical
    // coordinates.
    if (dc.PainterPerCall || dc.Surface == nullptr || dc.Surface->devType() != QInternal::Image)
        return nullptr;
    if (dc.State.GraphicsMode == GM_ADVANCED && dc.State.Transform != XFORM{})
        return nullptr;
    auto* image = static_cast<QImage*>(dc.Surface);
    if (image->devicePixelRatio() != 1.0)
        return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

void FillPixels(QImage& image, const TRect& rect, TColor rgb) {
    // The rectangle is clipped to the image: {-5,2,10,4} on an 8-wide image fills columns 0 to 7
    // of rows 2 and 3.
    const int left = std::max(rect.Left, 0);
    const int right = std::min(rect.Right, image.width());
    const int top = std::max(rect.Top, 0);
    const int bottom = std::min(rect.Bottom, image.height());
    if (left >= right || top >= bottom)
        return;
    // TColor holds red in the low byte; qRgb sets alpha to 255, so every accepted format gets an
    // opaque pixel.
    const QRgb pixel = qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        // Each row start is computed from bytesPerLine, since rows are stride bytes apart.
        auto* const row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + left, row + right, pixel);
    }
}

void Fill(TDeviceContext& dc, const TRect& rect, TColor color) {
    // An empty rectangle returns before any painter is begun.
    if (IsRectEmpty(rect))
        return;
    if (QImage* const image = DirectFillTarget(dc)) {
        FillPixels(*image, rect, ColorToRGB(color));
        return;
    }
    // Without a surface no painter exists and nothing is drawn.
    if (const TContextPainter painter(dc); painter)
        painter->fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                          ToQColor(ColorToRGB(color)));
}

} // namespace

void FillRect(HDC dc, const TRect& rect, const TBrushData& brush) {
    if (Paints(brush))
        Fill(*dc, rect, brush.Color);
}

void Rectangle(HDC dc, const TRect& rect) {
    const TDeviceContext::TState& state = dc->State;
    if (Paints(state.Brush))
        Fill(*dc, rect, state.Brush.Color);
    if (state.Pen.Style == psClear || state.Pen.Color == clNone)
        return;
    // The sides lie inside the rectangle and are drawn after the brush fill, so they cover its
    // edge: width 2 on {0,0,10,6} fills rows 0-1 and 4-5 and columns 0-1 and 8-9.
    const int w = std::max(1, state.Pen.Width);
    const auto [l, t, r, b] = rect;
    for (const TRect& side : {TRect{l, t, r, t + w}, TRect{l, b - w, r, b}, TRect{l, t, l + w, b},
                              TRect{r - w, t, r, b}})
        Fill(*dc, side, state.Pen.Color);
}

TSize GetTextExtent(HDC dc, std::u16string_view text) {
    // Only the selected font is used, not the surface, transform or painter, so a measuring
    // context gives the same result.
    const QFontMetrics metrics(ToQFont(dc->State.Font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.ascent() + metrics.descent()};
}

TEXTMETRIC GetTextMetrics(HDC dc) {
    const QFontMetrics metrics(ToQFont(dc->State.Font));
    return {metrics.ascent() + metrics.descent(), metrics.ascent(), metrics.descent()};
}

TColor GetPixel(HDC dc, int x, int y) {
    // Painting ends first so the pixels read include every fill and text; the next drawing call
    // begins a new painter.
    dc->EndPainting();
    if (dc->Surface == nullptr || dc->Surface->devType() != QInternal::Image)
        return CLR_INVALID;
    const auto* image = static_cast<const QImage*>(dc->Surface);
    // The logical point goes through the world transform and is floored to a device pixel: with
    // eDx 10.5, x 0 reads column 10.
    if (dc->State.GraphicsMode == GM_ADVANCED) {
        const XFORM& m = dc->State.Transform;
        const float dx = x * m.eM11 + y * m.eM21 + m.eDx;
        const float dy = x * m.eM12 + y * m.eM22 + m.eDy;
        x = static_cast<int>(std::floor(dx));
        y = static_cast<int>(std::floor(dy));
    }
    // Points outside the image, negative ones included, give CLR_INVALID.
    if (!image->valid(x, y))
        return CLR_INVALID;
    const QRgb rgb = image->pixel(x, y);
    // The alpha channel is dropped and the rest packed red-low as TColor.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}
