// The control painted into a bitmap through the device context's kept painter (and its direct
// pixel fills) equals, pixel for pixel, the same paint with a fresh painter for every call
// (PainterPerCall), for symbols, a rotated control and an error message; the symbols still read
// back, and the control on the screen shows the same picture.

#include "barcode/control/qxBarCode.h"
#include "platform/forms/Forms.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/Ink.h"
#include "tests/support/QRCodeReader.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One row of the paint table. The symbology is chosen by its class name. ReadsAsQRCode marks the
// rows whose painted bitmap must decode back to Text.
struct TPaintCase {
    const char* Name;
    const char16_t* Symbology;
    String Text;
    TqcRotationAngle Angle;
    bool ShowText;
    bool ReadsAsQRCode; // decoded with zxing-cpp as well
};

// The rows cover upright symbols with and without their text, a quarter turn each way and a half
// turn. The last two rows hold texts the symbology cannot encode, so the error-message paint path
// is compared too.
const TPaintCase PaintCases[] = {
    {"QR Code", u"TqxBarCodeQRCodeSymbology", u"otpauth://totp/quorlix?secret=JBFHX9CSUMMI2IFV",
     ra0, false, true},
    {"QR Code with its text", u"TqxBarCodeQRCodeSymbology", u"HELLO 14", ra0, true, true},
    {"Code 128 with its text", u"TqxBarCode128Symbology", u"Label-0042", ra0, true, false},
    {"QR Code, control turned +90", u"TqxBarCodeQRCodeSymbology", u"turned", raPlus90, false, true},
    {"Code 128 with its text, control turned -90", u"TqxBarCode128Symbology", u"Label-0042",
     raMinus90, true, false},
    {"EAN-13 with its text, control turned 180", u"TqxBarCodeEAN13Symbology", u"590123412345",
     ra180, true, false},
    {"error message: too long for a QR Code", u"TqxBarCodeQRCodeSymbology", String(3000, u'a'), ra0,
     false, false},
    {"error message: invalid characters, turned +90", u"TqxBarCodeEAN13Symbology", u"12ab",
     raPlus90, true, false},
};

// Text is set last, after Form.Show(), because the control only takes its symbol's size once its
// window exists.
struct TShownBarCode {
    explicit TShownBarCode(const TPaintCase& paintCase)
        : BarCode(
              static_cast<TqxBarCode*>(ComponentClassOf<TqxBarCode>()->Create(&Form).release())) {
        BarCode->SetParent(&Form);
        BarCode->SetBounds(8, 8, 230, 100);
        BarCode->Properties()->SetBarCodeSymbologyClassName(paintCase.Symbology);
        BarCode->Properties()->SetModuleWidth(2);
        BarCode->Properties()->SetShowText(paintCase.ShowText);
        BarCode->Properties()->SetRotationAngle(paintCase.Angle);
        Form.Show();
        BarCode->SetText(paintCase.Text);
    }
    TForm Form{nullptr};
    TqxBarCode* BarCode;
};

// Paints the control by assigning it to a fresh bitmap. PainterPerCall on the bitmap's device
// context chooses between the kept painter and a new painter for each call. copy() takes a deep
// copy, so the returned image no longer depends on the bitmap that is destroyed on return.
QImage PaintedInto(TqxBarCode& barCode, bool painterPerCall) {
    TBitmap bitmap;
    bitmap.Canvas().Handle()->PainterPerCall = painterPerCall;
    bitmap.Assign(&barCode);
    return bitmap.Image().copy();
}

} // namespace

// Both pictures come from one shown control, so any difference comes only from the painter path.
// The HasColour check matters because two blank pictures would also compare equal.
TEST(TqxBarCodePaintPath, TheKeptPainterPaintsWhatAPainterPerCallPaints) {
    for (const TPaintCase& paintCase : PaintCases) {
        TShownBarCode shown(paintCase);
        const QImage kept = PaintedInto(*shown.BarCode, false);
        const QImage reference = PaintedInto(*shown.BarCode, true);
        EXPECT_TRUE(SamePicture(kept, reference)) << paintCase.Name;
        EXPECT_TRUE(HasColour(kept, clBlack)) << paintCase.Name << ": bars, modules or message";
        if (paintCase.ReadsAsQRCode) {
            // The reader takes packed 8-bit luminance, one byte per pixel. The rows are copied one
            // by one because a Grayscale8 scan line is padded to a 4-byte boundary when the width
            // is not a multiple of 4.
            const QImage gray = kept.convertToFormat(QImage::Format_Grayscale8);
            std::vector<std::uint8_t> pixels;
            for (int y = 0; y < gray.height(); ++y)
                pixels.insert(pixels.end(), gray.constScanLine(y),
                              gray.constScanLine(y) + gray.width());
            const auto decoded = ReadQRCode(pixels.data(), gray.width(), gray.height());
            // Inside the loop, ASSERT ends the whole test at the first row that fails to decode.
            ASSERT_TRUE(decoded.has_value()) << paintCase.Name;
            EXPECT_EQ(decoded->Bytes, Utf8Encode(paintCase.Text)) << paintCase.Name;
        }
    }
}

// The screen path is checked against the per-call reference; the kept painter was already matched
// to that reference.
TEST(TqxBarCodePaintPath, TheControlOnTheScreenShowsThePictureOfAPainterPerCall) {
    for (const TPaintCase& paintCase : PaintCases) {
        TShownBarCode shown(paintCase);
        const QImage reference = PaintedInto(*shown.BarCode, true);
        // The widget paints through its own context, whose painter ends with the paint event.
        const QImage grabbed = shown.BarCode->Handle()
                                   ->grab()
                                   .toImage()
                                   .copy(0, 0, reference.width(), reference.height())
                                   .convertToFormat(QImage::Format_RGB32);
        // The grab is cropped from the widget's top-left corner to the reference's size and
        // converted to RGB32 before the comparison. The bitmap paint also starts at the border's
        // corner, so both pictures start at the same point.
        EXPECT_TRUE(SamePicture(grabbed, reference)) << paintCase.Name;
    }
}
