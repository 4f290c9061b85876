/*
 * Puts a bitmap's picture on Qt's system clipboard; Clipboard gives one shared object, created on
 * first call and kept until the program ends.
 */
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
    QGuiApplication::clipboard()->setImage(bitmap->Image());
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
