#pragma once
// View info: one editor laid out for painting (its rectangles, font and colours, and whatever
// its kind adds), and the painting itself.

#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"

class TqcCanvas;

class TqcCustomEditViewInfo : public TObject {
public:
    TqcCustomEditViewInfo() = default;
    TqcCustomEditViewInfo(const TqcCustomEditViewInfo&) = delete;
    TqcCustomEditViewInfo& operator=(const TqcCustomEditViewInfo&) = delete;

    // The painting entry for the screen: OnPaint, then InternalPaint.
    void Paint(TqcCanvas* canvas);
    // Paints the editor: the background in BackgroundColor over the client rectangle (none when
    // Transparent) and the border in BorderColor around it. Editor kinds paint their content
    // after the base step.
    virtual void InternalPaint(TqcCanvas* canvas);

    TRect Bounds;     // the whole editor
    TRect ClientRect; // the editor's content: Bounds less the border
    TColor BackgroundColor = clWindow;
    TColor BorderColor = clWindowText;
    // The client rectangle is left as it is, so that what lies beneath shows around the
    // content. The border still draws: it is where the editor ends and what its size counts.
    bool Transparent = false;
    TFont Font;           // the content's font; its colour is the text colour
    TNotifyEvent OnPaint; // fired by Paint, with the view info as sender
};
