#pragma once
// Device contexts with the Windows GDI calls that the platform's callers use. A device context
// holds the drawing state of a surface (selected font, brush and pen, text and background colour
// and mode, graphics mode and world transform) and a stack of saved states. Every drawing call
// goes through the world transform to the surface; a context without a surface measures text and
// draws nothing. Drawing keeps one painter on the surface from the first drawing call until
// EndPainting, so that a picture of many fills pays for one painter, not one per fill; a solid
// fill of an untransformed 32-bit image at device pixel ratio 1 needs none and writes the pixels
// itself.

#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"

#include <memory>
#include <string_view>
#include <vector>

class QPaintDevice;

// Background modes: text cells are left as they are, or filled with the background colour.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Graphics modes: world transforms apply only in the advanced mode.
constexpr int GM_COMPATIBLE = 1;
constexpr int GM_ADVANCED = 2;

// A world transform: a logical point (x, y) is drawn at
// (x * eM11 + y * eM21 + eDx, x * eM12 + y * eM22 + eDy).
struct XFORM {
    float eM11 = 1;
    float eM12 = 0;
    float eM21 = 0;
    float eM22 = 1;
    float eDx = 0;
    float eDy = 0;
    bool operator==(const XFORM&) const = default;
};

// Text metrics of the selected font, in pixels: the line height tmHeight is ascent plus descent.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
};

class TDeviceContext {
public:
    // The surface is borrowed and must outlive the context; nullptr gives a measuring context. An
    // image surface is not replaced while the context paints on it (EndPainting first).
    explicit TDeviceContext(QPaintDevice* surface);
    // Ends painting.
    ~TDeviceContext();
    TDeviceContext(const TDeviceContext&) = delete;
    TDeviceContext& operator=(const TDeviceContext&) = delete;

    // Ends the painter that drawing keeps on the surface, so that the surface holds everything
    // drawn so far and may be read, copied, resized, replaced or painted on by others; the next
    // drawing call begins a new painter. GetPixel and the owners of surfaces (bitmaps) call it
    // before they touch the pixels; whoever else does must call it too.
    void EndPainting();

    struct TState {
        TFontData Font;
        TBrushData Brush;
        TPenData Pen;
        TColor TextColor = clBlack;
        TColor BkColor = clWhite;
        int BkMode = OPAQUE;
        int GraphicsMode = GM_COMPATIBLE;
        XFORM Transform;
    };

    QPaintDevice* const Surface;
    TState State;
    std::vector<TState> Saved;
    // For checking the kept painter against separate ones: when true, every drawing call begins
    // a painter of its own and ends it before it returns.
    bool PainterPerCall = false;

private:
    friend class TContextPainter;
    struct TPainting;
    std::unique_ptr<TPainting> FPainting; // while a painter is active on the surface
};

using HDC = TDeviceContext*;

// Pushes the whole state; returns the number of saved states, which names this one.
int SaveDC(HDC dc);
// Goes back to saved state savedDC (a positive number from SaveDC) or, for a negative value, to
// the one that many steps back (-1: the last); the states saved after it are dropped. False for
// a state that does not exist.
bool RestoreDC(HDC dc, int savedDC);

// Returns the previous mode, or 0 when mode is not one of the two, or when it is GM_COMPATIBLE
// while the world transform is not the identity (as Windows refuses it).
int SetGraphicsMode(HDC dc, int mode);
int GetGraphicsMode(HDC dc);
// Fails (false, nothing changes) unless the graphics mode is GM_ADVANCED.
bool SetWorldTransform(HDC dc, const XFORM& transform);
XFORM GetWorldTransform(HDC dc);

// Each setter returns the previous value.
TColor SetTextColor(HDC dc, TColor color);
TColor GetTextColor(HDC dc);
TColor SetBkColor(HDC dc, TColor color);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

void SelectFont(HDC dc, const TFontData& font);
void SelectBrush(HDC dc, const TBrushData& brush);
void SelectPen(HDC dc, const TPenData& pen);

// Fills the rectangle (right and bottom excluded) with the brush; a clear brush or the colour
// clNone fills nothing.
void FillRect(HDC dc, const TRect& rect, const TBrushData& brush);
// The selected pen draws the rectangle's outline inside it and the selected brush fills the rest.
void Rectangle(HDC dc, const TRect& rect);

// Width of the text in the selected font, and the line height.
TSize GetTextExtent(HDC dc, std::u16string_view text);
TEXTMETRIC GetTextMetrics(HDC dc);
// The colour of the surface at a logical point; CLR_INVALID outside the surface.
constexpr TColor CLR_INVALID = static_cast<TColor>(0xFFFFFFFF);
TColor GetPixel(HDC dc, int x, int y);
