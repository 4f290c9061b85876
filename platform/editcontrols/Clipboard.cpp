#include "platform/editcontrols/Clipboard.h"

#include "platform/graphics/Bitmap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void TClipboard::Assign(const TPersistent* source) {
    const auto* bitmap = dynamic_cast<const TBitmap*>(source);
    if (bitmap == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // A bitmap's device context draws on the bitmap's own image, so its surface is that image.
    const QPaintDevice* surface = const_cast<TBitmap*>(bitmap)->Canvas().Handle()->Surface;
    QGuiApplication::clipboard()->setImage(*static_cast<const QImage*>(surface));
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
