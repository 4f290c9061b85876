#pragma once
// A canvas: a font, a brush and a pen, drawing on a device context that its owner (a bitmap, the
// screen) gives it.

#include "platform/graphics/Brush.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"

class TCanvas : public TPersistent {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return FFont; }
    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }

    // The device context, with this canvas's font, brush and pen selected, the font's colour as
    // text colour, and the brush's colour and style as background colour and mode (a clear brush
    // draws text transparently). Raises EInvalidOperation "Canvas does not allow drawing" when the
    // canvas has no device context.
    HDC Handle();
    void SetHandle(HDC dc) { FHandle = dc; }
    bool HandleAllocated() const { return FHandle != nullptr; }

    // Fills the rectangle with the brush.
    void FillRect(const TRect& rect);
    // Outline with the pen, interior with the brush.
    void Rectangle(const TRect& rect);

    TSize TextExtent(std::u16string_view text);
    int TextWidth(std::u16string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::u16string_view text) { return TextExtent(text).cy; }

private:
    // The device context with only the brush selected, and its colour and style as background
    // colour and mode; raises as Handle does.
    HDC BrushHandle();

    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    HDC FHandle = nullptr;
};

// The shared canvas on which text is measured, as the screen's canvas is on Windows. It draws
// nothing.
TCanvas& ScreenCanvas();
