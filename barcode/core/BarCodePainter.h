#pragma once
// Painters: what a generator draws through.

#include "platform/editors/Canvas.h"
#include "platform/rtl/Classes.h"

class TqxBarCodeCustomPainter : public TObject {
public:
    // Fills a rectangle with a colour.
    virtual void FillRect(const TRect& rect, TColor color) = 0;
    // Draws a text in a rectangle with a font; format holds Windows DrawText flags (DrawText.h).
    virtual void DrawText(const TRect& rect, const String& text, int format, const TFont& font) = 0;
};

// Draws on a canvas wrapper, which it borrows.
class TqxBarCodePainter : public TqxBarCodeCustomPainter {
public:
    explicit TqxBarCodePainter(TqcCanvas* canvas)
        : FCanvas(canvas) {}

    TqcCanvas* Canvas() const { return FCanvas; }

    void FillRect(const TRect& rect, TColor color) override;
    // The whole text, transparent, in the font and the font's colour. The canvas keeps the font,
    // brush and pen it had, also when drawing fails.
    void DrawText(const TRect& rect, const String& text, int format, const TFont& font) override;

private:
    TqcCanvas* FCanvas;
};
