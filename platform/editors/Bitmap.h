#pragma once
// The editor framework's bitmap: a platform bitmap of a given size with a canvas wrapper on it.

#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"

class TqcBitmap : public TBitmap {
public:
    // A bitmap of the rectangle's width and height (white), to be drawn on through qcCanvas.
    explicit TqcBitmap(const TRect& rect);

    TqcCanvas* qcCanvas() { return &FqcCanvas; }

private:
    TqcCanvas FqcCanvas;
};
