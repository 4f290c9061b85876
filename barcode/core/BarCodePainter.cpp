#include "barcode/core/BarCodePainter.h"

#include "platform/editors/TextUtils.h"

namespace {

// SaveState on creation, RestoreState when the scope ends, however it ends.
class TCanvasStateScope {
public:
    explicit TCanvasStateScope(TqcCanvas& canvas)
        : FCanvas(canvas) {
        FCanvas.SaveState();
    }
    ~TCanvasStateScope() { FCanvas.RestoreState(); }
    TCanvasStateScope(const TCanvasStateScope&) = delete;
    TCanvasStateScope& operator=(const TCanvasStateScope&) = delete;

private:
    TqcCanvas& FCanvas;
};

} // namespace

void TqxBarCodePainter::FillRect(const TRect& rect, TColor color) {
    FCanvas->FillRect(rect, color);
}

void TqxBarCodePainter::DrawText(const TRect& rect, const String& text, int format,
                                 const TFont& font) {
    const TCanvasStateScope state(*FCanvas);
    FCanvas->Font().Assign(&font);
    TRect area = rect;
    // The handle carries the font's colour as text colour, which clDefault keeps.
    DrawTextOnDC(FCanvas->Handle(), text, area, format, -1, clDefault, TRANSPARENT);
}
