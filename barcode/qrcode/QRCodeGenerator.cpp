#include "barcode/qrcode/QRCodeGenerator.h"

#include "barcode/core/BarCodeExtent.h"
#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "platform/editors/Geometry.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"

#include <algorithm>

namespace {

// Modules on every side; ISO/IEC 18004 asks for 4, this system draws 3.
constexpr int kQuietZone = 3;

// The size that CalculateSize reports for a text that cannot be encoded.
constexpr TSize kFallbackSize{100, 40};

// Centred horizontally and laid out from the top; DT_BOTTOM acts only with DT_SINGLELINE.
constexpr int kTextFormat = DT_CENTER | DT_BOTTOM | DT_END_ELLIPSIS;

} // namespace

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CalculateSize(const String& text,
                                                             TqxCustomBarCodeSymbology* symbology,
                                                             const TFont& font, int& width,
                                                             int& height) {
    const TCallScope scope(*this, symbology, nullptr);
    SetVersionInUse(text);
    TSize size = kFallbackSize;
    TqxBarCodeErrorType error = CheckText(text);
    if (error == bceNone)
        size = CalculateBarCodeSize(GetNormalizedText(text), font);
    if (IsOutOfRange(size)) {
        error = bceBoundsTooSmall;
        size = kFallbackSize;
    }
    width = size.cx;
    height = size.cy;
    return error;
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::Paint(TqxBarCodeCustomPainter* painter,
                                                     const TRect& bounds, const String& text,
                                                     TqxCustomBarCodeSymbology* symbology,
                                                     const TFont& font) {
    const TCallScope scope(*this, symbology, painter);
    SetVersionInUse(text);
    if (symbology->FitMode() == ifmStretch)
        symbology->SetFitMode(ifmProportionalStretch);
    return TqxCustomBarCodeGenerator::Paint(painter, bounds, text, symbology, font);
}

void TqxBarCodeQRCodeGenerator::SetVersionInUse(const String& text) {
    FVersion = GetSymbology()->Version();
    if (FVersion == 0)
        FVersion = CalculateVersion(text);
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CheckText(const String& text) {
    const TqxBarCodeQRCodeSymbology& symbology = *GetSymbology();
    return QRCode::CheckText(text, symbology.CompactionMode(), symbology.ErrorCorrectionLevel(),
                             FVersion);
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CheckBounds(const String& text, const TFont& font,
                                                           TRect& rect) {
    const TSize available{rect.Width(), rect.Height()};
    const auto scaledSize = [&](const TSize& required) {
        return TSize{static_cast<int>(
                         Round(static_cast<double>(GetScaleX(available, required)) * required.cx)),
                     static_cast<int>(
                         Round(static_cast<double>(GetScaleY(available, required)) * required.cy))};
    };
    // The symbol without its text decides; the text may be cut to the bounds.
    const TSize symbolRequired = CalculateBarCodeSize(String(), font);
    const TSize symbolOnly = scaledSize(symbolRequired);
    const TSize withText = scaledSize(CalculateBarCodeSize(text, font));
    // After an error the rectangle is not used, and a symbol larger than the rectangle is not
    // centred in it: its start could lie beyond the int range.
    if (IsOutOfRange(symbolRequired) || available.cx < symbolOnly.cx ||
        available.cy < symbolOnly.cy)
        return bceBoundsTooSmall;
    rect = CenterRect(rect, withText.cx, withText.cy);
    return bceNone;
}

int TqxBarCodeQRCodeGenerator::GetBarCodeWidth(const String&) {
    return MultiplyExtent(GetLeftQuietZone() + GetSymbolSize() + GetRightQuietZone(),
                          GetSymbology()->ModuleWidth());
}

TSize TqxBarCodeQRCodeGenerator::CalculateBarCodeSize(const String& text, const TFont& font) {
    const TqxBarCodeQRCodeSymbology& symbology = *GetSymbology();
    TSize size{
        GetBarCodeWidth(text),
        MultiplyExtent(GetTopQuietZone() + GetSymbolSize() + GetBottomQuietZone(), GetBarHeight())};
    if (symbology.ShowText()) {
        size.cx = std::max(size.cx, GetTextWidth(font, text));
        size.cy =
            AddExtents(size.cy, AddExtents(GetTextHeight(text, font), symbology.ModuleWidth()));
    }
    return size;
}

void TqxBarCodeQRCodeGenerator::DrawBarCode(const TRect& rect, const String& text,
                                            const TqxBarCodeModuleSize& moduleSize) {
    const Tqx2DBitArray matrix = BuildMatrix(text, -1, true);
    const TColor color = GetSymbology()->ModuleColor();
    const auto pixel = [](float edge) { return static_cast<int>(Round(edge)); };
    float x = static_cast<float>(rect.Left + GetLeftQuietZone() * double{moduleSize.X});
    for (const TqxBitArray& column : matrix) {
        // The right edge is the next column's left edge, the very same single-precision value.
        const float right = x + moduleSize.X;
        float y = static_cast<float>(rect.Top + GetTopQuietZone() * double{moduleSize.Y});
        for (const TqxBit module : column) {
            const float bottom = y + moduleSize.Y;
            if (module == bit1)
                FPainter->FillRect({pixel(x), pixel(y), pixel(right), pixel(bottom)}, color);
            y = bottom;
        }
        x = right;
    }
}

void TqxBarCodeQRCodeGenerator::DrawText(const String& text, const TRect& rect,
                                         const TqxBarCodeModuleSize& moduleSize,
                                         const TFont& font) {
    const int symbolModules = GetTopQuietZone() + GetSymbolSize() + GetBottomQuietZone();
    TRect textRect = rect;
    textRect.Top = static_cast<int>(Trunc(textRect.Top + symbolModules * double{moduleSize.Y}));
    // One module width, X rather than Y, comes off the bottom.
    textRect.Bottom = static_cast<int>(Round(textRect.Bottom - double{moduleSize.X}));
    FPainter->DrawText(textRect, text, kTextFormat, font);
}

int TqxBarCodeQRCodeGenerator::GetBottomQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetLeftQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetRightQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetTopQuietZone() {
    return kQuietZone;
}

TqxBarCodeQRCodeSymbology* TqxBarCodeQRCodeGenerator::GetSymbology() const {
    return static_cast<TqxBarCodeQRCodeSymbology*>(TqxCustomBarCodeGenerator::GetSymbology());
}
