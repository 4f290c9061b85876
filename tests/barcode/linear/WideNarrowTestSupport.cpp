/*
 * Paints a symbology at its calculated size into a bitmap with an 8-pixel margin, converts every
 * pixel to luminance, and passes the image to zxing-cpp. DarkRow reads one row of the same pixels
 * as '1' below luminance 128 and '0' otherwise. PaintGrey fills Pixels, which Decode and DarkRow
 * then read.
 */
#define ZX_USE_UTF8 // Result::text() as UTF-8
#include "tests/barcode/linear/WideNarrowTestSupport.h"

#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"

#include <ZXing/ReadBarcode.h>

std::string TGreyImage::DarkRow(int y) const {
    std::string row;
    for (int x = 0; x < Width; ++x)
        row += Pixels.at(static_cast<std::size_t>(y * Width + x)) < 128 ? '1' : '0';
    return row;
}

TGreyImage PaintGrey(TqxCustomBarCodeSymbology& symbology, const String& text) {
    constexpr int Margin = 8;
    const TFont font;
    int width = 0;
    int height = 0;
    symbology.CalculateSize(text, font, width, height);
    TGreyImage image;
    image.Symbol = {Margin, Margin, Margin + width, Margin + height};
    image.Width = width + 2 * Margin;
    image.Height = height + 2 * Margin;

    TBitmap bitmap;
    bitmap.SetSize(image.Width, image.Height);
    TqcCanvas canvas(&bitmap.Canvas());
    image.Painted = symbology.Paint(&canvas, image.Symbol, text, font);
    const HDC dc = bitmap.Canvas().Handle();
    // Pixels are stored row by row, so pixel (x, y) is at y * Width + x, the index DarkRow uses.
    image.Pixels.reserve(static_cast<std::size_t>(image.Width * image.Height));
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            // GetPixel returns a COLORREF with red in the low byte, so the shifts below extract
            // red, green and blue in that order.
            const TColor bgr = GetPixel(dc, x, y);
            image.Pixels.push_back(
                ZXing::RGBToLum(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        }
    return image;
}

TDecoded Decode(const TGreyImage& image, const ZXing::DecodeHints& hints) {
    const ZXing::ImageView view(image.Pixels.data(), image.Width, image.Height,
                                ZXing::ImageFormat::Lum);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return {result.isValid(), result.text()};
}
