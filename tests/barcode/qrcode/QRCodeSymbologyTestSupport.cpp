/*
 * Helpers for the QR Code symbology tests. One builds a symbology through the shared factory with
 * the given settings and its text hidden. The other paints text through a canvas into a bitmap,
 * then decodes the bitmap's luminance. Painting's error result and the decoded symbol are returned
 * together, so a test can check either.
 */
#include "tests/barcode/qrcode/QRCodeSymbologyTestSupport.h"

#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/BitmapLuminance.h"

std::unique_ptr<TqxBarCodeQRCodeSymbology> NewQRCodeSymbology(int moduleWidth,
                                                              TqxQRCodeCompactionMode mode,
                                                              TqxQRCodeErrorCorrectionLevel level,
                                                              int version) {
    auto symbology = NewSymbology<TqxBarCodeQRCodeSymbology>(moduleWidth);
    symbology->SetCompactionMode(mode);
    symbology->SetErrorCorrectionLevel(level);
    symbology->SetVersion(version);
    // Hidden text keeps the painted area to the symbol alone, which the decoder then reads.
    symbology->SetShowText(false);
    return symbology;
}

TPaintedQRCode PaintAndReadQRCode(TqxBarCodeQRCodeSymbology& symbology, const String& text,
                                  const TRect& bounds, int margin) {
    TBitmap bitmap;
    // The bitmap starts at 0,0, so its size is the bounds' far edges plus margin; the left and top
    // quiet zone comes from the bounds themselves.
    bitmap.SetSize(bounds.Right + margin, bounds.Bottom + margin);
    TqcCanvas canvas(&bitmap.Canvas());
    TPaintedQRCode painted;
    // Decoding runs even when Paint reports an error, so Decoded may then be empty.
    painted.Painted = symbology.Paint(&canvas, bounds, text, TFont());
    const std::vector<std::uint8_t> luminance = BitmapLuminance(bitmap);
    painted.Decoded = ReadQRCode(luminance.data(), bitmap.Width(), bitmap.Height());
    return painted;
}
