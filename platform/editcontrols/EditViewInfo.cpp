/*
 * Paints a laid-out editor: Paint notifies OnPaint before drawing, and InternalPaint fills the
 * background and then the border.
 */
#include "platform/editcontrols/EditViewInfo.h"

#include "platform/editors/Canvas.h"

void TqcCustomEditViewInfo::Paint(TqcCanvas* canvas) {
    if (OnPaint)
        OnPaint(this);
    InternalPaint(canvas);
}

void TqcCustomEditViewInfo::InternalPaint(TqcCanvas* canvas) {
    if (!Transparent)
        canvas->FillRect(ClientRect, BackgroundColor);
    const TRect& outer = Bounds;
    const TRect& inner = ClientRect;
    // The top and bottom strips span the full width and the left and right strips only the height
    // between them, so no corner is filled twice; with no border each strip has zero height or
    // width.
    for (const TRect& side : {TRect{outer.Left, outer.Top, outer.Right, inner.Top},
                              TRect{outer.Left, inner.Bottom, outer.Right, outer.Bottom},
                              TRect{outer.Left, inner.Top, inner.Left, inner.Bottom},
                              TRect{inner.Right, inner.Top, outer.Right, inner.Bottom}})
        canvas->FillRect(side, BorderColor);
}
