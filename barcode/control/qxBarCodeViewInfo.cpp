/*
 * Paints the barcode editor. InternalPaint saves the device-context state and, for a rotated
 * editor, switches to advanced graphics mode with GetRotationTransform. It then pushes its
 * settings into the borrowed symbology and paints Value into GetDrawingRect. The saved state comes
 * back before any error message is drawn.
 */
#include "barcode/control/qxBarCodeViewInfo.h"

#include "barcode/core/BarCodeMessages.h"
#include "platform/editors/Canvas.h"
#include "platform/editors/TextUtils.h"

#include <cmath>

namespace {

// The canvas's device-context state (world transform and graphics mode included) as it was when
// the scope began, put back when it ends, however it ends.
class TSavedCanvasDC {
public:
    explicit TSavedCanvasDC(TqcCanvas* canvas)
        : FCanvas(canvas) {
        FCanvas->SaveDC();
    }
    ~TSavedCanvasDC() { FCanvas->RestoreDC(); }
    TSavedCanvasDC(const TSavedCanvasDC&) = delete;
    TSavedCanvasDC& operator=(const TSavedCanvasDC&) = delete;

private:
    TqcCanvas* FCanvas;
};

int FloorHalf(int sum) {
    // Rounds down rather than toward zero: a sum of -3 gives -2, not -1.
    return static_cast<int>(std::floor(sum / 2.0));
}

} // namespace

XFORM TqxBarCodeViewInfo::GetRotationTransform() const {
    XFORM transform{0, 0, 0, 0, 0, 0};
    const int cx = FloorHalf(ClientRect.Left + ClientRect.Right);
    const int cy = FloorHalf(ClientRect.Top + ClientRect.Bottom);
    switch (RotationAngle) {
    case raPlus90:
        // Maps (x, y) to (cx + cy - y, y + cy - cx), which keeps the centre fixed; with cx = 50
        // and cy = 20, the point (60, 20) goes to (50, 30).
        transform = {0, 1, -1, 0, float(cx + cy), float(cy - cx)};
        break;
    case raMinus90:
        transform = {0, -1, 1, 0, float(cx - cy), float(cx + cy)};
        break;
    case ra180:
        // Maps (x, y) to (2cx - x, 2cy - y), a half turn about the centre.
        transform = {-1, 0, 0, -1, float(2 * cx), float(2 * cy)};
        break;
    case ra0:
        break;
    }
    return transform;
}

TRect TqxBarCodeViewInfo::GetDrawingRect() const {
    if (RotationAngle != raPlus90 && RotationAngle != raMinus90)
        return ClientRect;
    const TRect& r = ClientRect;
    // A 100 x 40 client rectangle at the origin gives d = 30 and the drawing rectangle (29, -31,
    // 71, 71), which is 42 x 102 about the same centre.
    const int d = (r.Width() - r.Height()) / 2; // truncated toward zero
    return {r.Left + d - 1, r.Top - d - 1, r.Right - d + 1, r.Bottom + d + 1};
}

void TqxBarCodeViewInfo::InternalPaint(TqcCanvas* canvas) {
    TqcCustomEditViewInfo::InternalPaint(canvas);
    {
        const TSavedCanvasDC saved(canvas);
        if (RotationAngle != ra0) {
            SetGraphicsMode(canvas->Handle(), GM_ADVANCED);
            SetWorldTransform(canvas->Handle(), GetRotationTransform());
        }
        if (!Value.IsNull() && Symbology != nullptr) {
            Symbology->SetFitMode(FitMode);
            Symbology->SetModuleColor(ModuleColor);
            Symbology->SetModuleWidth(ModuleWidth);
            Symbology->SetShowText(ShowText);
            BarCodeErrorType = Symbology->Paint(canvas, GetDrawingRect(), VarToStr(Value), Font);
        }
    }
    // Outside the saved scope, so the message is drawn without the rotation; a Null value or no
    // symbology leaves the earlier paint's error in place.
    if (BarCodeErrorType != bceNone)
        DrawWrappedText(canvas->Handle(), qxBarCodeErrorMessage(BarCodeErrorType), ClientRect,
                        qctoCenterX | qctoCenterY | qctoWordBreak, Font, clDefault);
}
