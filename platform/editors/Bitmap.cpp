/*
 * Builds a bitmap sized to a rectangle, with a wrapper on its own canvas.
 */
#include "platform/editors/Bitmap.h"

TqcBitmap::TqcBitmap(const TRect& rect)
    : FqcCanvas(&Canvas()) {
    SetSize(rect.Width(), rect.Height());
}
