#define ZX_USE_UTF8 // Result::text() as UTF-8
#include "tests/support/LinearTestSupport.h"

#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/BitmapLuminance.h"

#include <ZXing/ReadBarcode.h>
#include <cstdint>

std::vector<TRect> FilledRects(const TRecordingPainter& painter) {
    std::vector<TRect> rects;
    for (const TRecordingPainter::TFill& fill : painter.Fills)
        rects.push_back(fill.Rect);
    return rects;
}

std::unique_ptr<TFont> FontOf(const TFontData& data) {
    auto font = std::make_unique<TFont>();
    font->SetName(data.Name);
    font->SetHeight(data.Height);
    font->SetStyle(data.Style);
    font->SetOrientation(data.Orientation);
    font->SetCharset(data.Charset);
    return font;
}

TRect NaturalBounds(TqxCustomBarCodeSymbology& symbology, const String& text, const TFont& font) {
    int width = 0;
    int height = 0;
    symbology.CalculateSize(text, font, width, height);
    return {0, 0, width, height};
}

TReadSymbol PaintAndRead(TqxCustomBarCodeSymbology& symbology, const String& text,
                         ZXing::BarcodeFormat format) {
    constexpr int Margin = 8;
    const TFont font;
    const TRect natural = NaturalBounds(symbology, text, font);
    TBitmap bitmap;
    bitmap.SetSize(natural.Width() + 2 * Margin, natural.Height() + 2 * Margin);
    TqcCanvas canvas(&bitmap.Canvas());
    TReadSymbol read;
    read.Painted = symbology.Paint(
        &canvas, {Margin, Margin, Margin + natural.Width(), Margin + natural.Height()}, text, font);

    const std::vector<std::uint8_t> luminance = BitmapLuminance(bitmap);
    const ZXing::ImageView image(luminance.data(), bitmap.Width(), bitmap.Height(),
                                 ZXing::ImageFormat::Lum);
    const ZXing::Result result = ZXing::ReadBarcode(image, ZXing::DecodeHints().setFormats(format));
    read.Valid = result.isValid();
    read.Text = result.text();
    return read;
}
