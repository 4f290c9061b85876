#pragma once
// The view info of the barcode editor: paints the editor's background and border, then the
// symbol (turned by a world transform when the editor is rotated) or, in its place, the message
// of the error that stopped it.

#include "barcode/core/BarCodeSymbology.h"
#include "barcode/core/BarCodeTypes.h"
#include "platform/editcontrols/EditTypes.h"
#include "platform/editcontrols/EditViewInfo.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/rtl/Variant.h"

class TqxBarCodeViewInfo : public TqcCustomEditViewInfo {
public:
    // The base paint; then, inside a saved device-context state, the rotation and the symbol of
    // Value in the drawing rectangle (nothing for a Null value); then, unrotated, the message of
    // BarCodeErrorType wrapped and centred in the client rectangle, in Font and its colour.
    void InternalPaint(TqcCanvas* canvas) override;

    // The world transform that turns the drawing about the client rectangle's centre (rounded
    // down) by RotationAngle; all zero for ra0, which draws without a transform.
    XFORM GetRotationTransform() const;
    // The rectangle the symbol is drawn in before the transform: the client rectangle for ra0
    // and ra180; for a quarter turn the client rectangle with width and height exchanged about
    // the same centre, one pixel larger on every side, so that once turned it covers the client
    // rectangle.
    TRect GetDrawingRect() const;

    // The result of the last symbol paint; only a symbol paint changes it.
    TqxBarCodeErrorType BarCodeErrorType = bceNone;
    TqxBarCodeFitMode FitMode = ifmNormal;
    TColor ModuleColor = 0;
    int ModuleWidth = 0; // at the editor's scale factor
    TqcRotationAngle RotationAngle = ra0;
    bool ShowText = false;
    TqxCustomBarCodeSymbology* Symbology = nullptr; // the properties' symbology, borrowed
    Variant Value;                                  // the value to draw
};
