/*
 * Tests the clipboard wrapper against the Qt system clipboard: an assigned bitmap must arrive as
 * an image that later drawing cannot change. Assigning an object it cannot hold must raise
 * EConvertError naming both classes.
 */
#include "platform/editcontrols/Clipboard.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

TEST(TClipboard, TakesACopyOfABitmap) {
    TBitmap bitmap;
    bitmap.SetSize(7, 5);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 3, 5});
    Clipboard().Assign(&bitmap);
    // The brush is still red, so this turns the whole bitmap red. A white pixel at 6,4 below
    // proves the clipboard kept the earlier state.
    bitmap.Canvas().FillRect({0, 0, 7, 5}); // the clipboard holds its own copy

    const QImage held = QGuiApplication::clipboard()->image();
    ASSERT_EQ(held.size(), QSize(7, 5));
    EXPECT_EQ(held.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(held.pixel(6, 4), qRgb(255, 255, 255));
}

TEST(TClipboard, RefusesWhatItCannotHold) {
    TFont font;
    try {
        Clipboard().Assign(&font);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TFont to a TClipboard");
    }
}
