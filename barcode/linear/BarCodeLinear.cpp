/*
 * Builds, measures and draws linear symbols. CalculateBits sizes the row with GetModuleCount and
 * then fills it with the start pattern, one EncodeChar call per encoded character and the stop
 * pattern, so a subclass must keep its count and its patterns in step. CalculateSize checks and
 * normalizes the text, sizes it through CalculateBarCodeSize and widens the result to the display
 * text. CheckBounds then scales that size and centres it in a rectangle. The module family draws
 * one equal-width module per element, with optional long bars; the wide/narrow family turns set
 * elements into wide ones and paints only the even elements, which are bars. Each width or draw
 * call builds the row again.
 */
#include "barcode/linear/BarCodeLinear.h"

#include "barcode/core/BarCodeExtent.h"
#include "barcode/core/BarCodeSymbology.h"
#include "platform/editors/Geometry.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"

#include <algorithm>
#include <cstdint>

namespace {

int Length(const String& text) {
    return static_cast<int>(text.size());
}

// Each edge is rounded on its own, so two rectangles that share an unrounded edge also share the
// rounded one.
TRect RoundedRect(float left, float top, float right, float bottom) {
    return {static_cast<int>(Round(left)), static_cast<int>(Round(top)),
            static_cast<int>(Round(right)), static_cast<int>(Round(bottom))};
}

} // namespace

// --- TqxBarCodeOneDimensionalGenerator ---

TqxBarCodeErrorType
TqxBarCodeOneDimensionalGenerator::CalculateSize(const String& text,
                                                 TqxCustomBarCodeSymbology* symbology,
                                                 const TFont& font, int& width, int& height) {
    const TCallScope scope(*this, symbology, nullptr);
    if (const TqxBarCodeErrorType error = CheckText(text); error != bceNone)
        return error;
    // Sizing and the display text both use the normalized text, not the text as passed.
    const String normalized = GetNormalizedText(text);
    const TSize size = CalculateBarCodeSize(normalized, font);
    if (IsOutOfRange(size))
        return bceBoundsTooSmall;
    const int textWidth = GetTextWidth(font, GetDisplayText(normalized));
    // For example, a symbol 120 wide whose display text measures 150 reports a width of 150, while
    // the height stays the symbol's.
    width = std::max(size.cx, textWidth);
    height = size.cy;
    return bceNone;
}

TqxBarCodeErrorType TqxBarCodeOneDimensionalGenerator::CheckBounds(const String& text,
                                                                   const TFont& font, TRect& rect) {
    const TSize required = CalculateBarCodeSize(text, font);
    const TSize available{rect.Width(), rect.Height()};
    // Each axis is scaled by its own factor and rounded; for example, a factor of 1.5 on a natural
    // width of 100 gives 150.
    const int width =
        static_cast<int>(Round(static_cast<double>(GetScaleX(available, required)) * required.cx));
    const int height =
        static_cast<int>(Round(static_cast<double>(GetScaleY(available, required)) * required.cy));
    // After an error the rectangle is not used, and a symbol larger than the rectangle is not
    // centred in it: its start could lie beyond the int range.
    if (IsOutOfRange(required) || rect.Height() < height || rect.Width() < width)
        return bceBoundsTooSmall;
    rect = CenterRect(rect, width, height);
    return bceNone;
}

int TqxBarCodeOneDimensionalGenerator::GetBarHeight() {
    return MultiplyExtent(32, GetSymbology()->ModuleWidth());
}

void TqxBarCodeOneDimensionalGenerator::DrawText(const String& text, const TRect& rect,
                                                 const TqxBarCodeModuleSize& moduleSize,
                                                 const TFont& font) {
    TRect line = rect;
    // The text line starts Y below the top of rect, truncated, and ends above the bottom quiet
    // zone, which is measured in module widths X.
    line.Top = static_cast<int>(Trunc(rect.Top + static_cast<double>(moduleSize.Y)));
    line.Bottom = static_cast<int>(
        Round(rect.Bottom - GetBottomQuietZone() * static_cast<double>(moduleSize.X)));
    FPainter->DrawText(line, GetDisplayText(text), DT_SINGLELINE | DT_CENTER, font);
}

TqxBitArray TqxBarCodeOneDimensionalGenerator::CalculateBits(const String& text) {
    // The row is sized in advance and cleared, so GetModuleCount must cover everything the
    // patterns and EncodeChar write; elements nobody writes stay 0.
    TqxBitArray bits(static_cast<std::size_t>(GetModuleCount(text)), bit0);
    int position = 0;
    WritePattern(GetStartPattern(), bits, position);
    const String encoded = GetEncodedText(text);
    const int length = GetEncodedTextLength(text);
    // Indexes are 1-based and run to GetEncodedTextLength, so a subclass may write a group of
    // characters at one index and nothing at the next, as the interleaved pairs do.
    for (int index = 1; index <= length; ++index)
        EncodeChar(encoded, bits, index, position);
    WritePattern(GetStopPattern(), bits, position);
    return bits;
}

int TqxBarCodeOneDimensionalGenerator::GetModuleCount(const String& text) {
    // For example, MSI with the text "12" encodes "125", giving 3 * 12 + 3 + 4 = 43 elements;
    // Interleaved 2 of 5 with "1234" and no check digit gives 4 * 5 + 4 + 3 = 27.
    return GetEncodedTextLength(text) * GetCharModuleCount() + Length(GetStartPattern()) +
           Length(GetStopPattern());
}

String TqxBarCodeOneDimensionalGenerator::GetEncodedText(const String& text) {
    return text;
}

int TqxBarCodeOneDimensionalGenerator::GetEncodedTextLength(const String& text) {
    // Builds the encoded text only to count its characters.
    return Length(GetEncodedText(text));
}

// Zero here, together with the empty start and stop patterns, gives the base an empty row.
int TqxBarCodeOneDimensionalGenerator::GetCharModuleCount() {
    return 0;
}

String TqxBarCodeOneDimensionalGenerator::GetStartPattern() {
    return {};
}

String TqxBarCodeOneDimensionalGenerator::GetStopPattern() {
    return {};
}

void TqxBarCodeOneDimensionalGenerator::EncodeChar(const String&, TqxBitArray&, int, int&) {}

void TqxBarCodeOneDimensionalGenerator::WritePattern(std::u16string_view pattern, TqxBitArray& bits,
                                                     int& position) {
    for (const char16_t element : pattern)
        bits.at(static_cast<std::size_t>(position++)) = element == u'1' ? bit1 : bit0;
}

TSize TqxBarCodeOneDimensionalGenerator::WidenToDisplayText(TSize size, const String& text,
                                                            const TFont& font) {
    size.cx = std::max(size.cx, GetTextWidth(font, GetDisplayText(text)));
    return size;
}

// --- TqxBarCodeEANTypeGenerator ---

int TqxBarCodeEANTypeGenerator::GetBarCodeWidth(const String& text) {
    // The sum is formed in 64 bits before MultiplyExtent; MSI with "12" gives 43 + 2 + 2 = 47
    // modules.
    const auto modules = static_cast<std::int64_t>(CalculateBits(text).size()) +
                         GetLeftQuietZone() + GetRightQuietZone();
    return MultiplyExtent(modules, GetSymbology()->ModuleWidth());
}

void TqxBarCodeEANTypeGenerator::DrawBarCode(const TRect& rect, const String& text,
                                             const TqxBarCodeModuleSize& moduleSize) {
    // The mask is read with at at every index of the row, so it must be at least as long as the
    // row.
    const TqxBitArray mask = GetLongBarMask(text);
    const TqxBitArray bits = CalculateBits(text);
    const TqxCustomBarCodeSymbology& symbology = *GetSymbology();
    // Both the top quiet zone and the left quiet zone are measured in module widths X, vertically
    // as well.
    const float top = static_cast<float>(GetTopQuietZone()) * moduleSize.X + rect.Top;
    float x = static_cast<float>(GetLeftQuietZone()) * moduleSize.X + rect.Left;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const float left = x;
        const float right = x + moduleSize.X;
        float bottom = top + moduleSize.Y;
        // Guard bars are lengthened only while the text is shown; with the text hidden, every bar
        // has height Y.
        if (mask.at(i) == bit1 && symbology.ShowText())
            bottom = top + GetLongBarHeight(moduleSize.X, moduleSize.Y);
        // Light modules are not painted, but x still advances past them.
        if (bits[i] == bit1)
            FPainter->FillRect(RoundedRect(left, top, right, bottom), symbology.ModuleColor());
        x = right;
    }
}

float TqxBarCodeEANTypeGenerator::GetLongBarHeight(float, float barHeight) {
    return barHeight;
}

TqxBitArray TqxBarCodeEANTypeGenerator::GetLongBarMask(const String& text) {
    return TqxBitArray(static_cast<std::size_t>(GetModuleCount(text)), bit0);
}

// --- TqxBarCodeITFTypeGenerator ---

int TqxBarCodeITFTypeGenerator::GetBarCodeWidth(const String& text) {
    const TqxBitArray bits = CalculateBits(text);
    const int moduleWidth = GetSymbology()->ModuleWidth();
    // A wide element is ModuleWidth times WideNarrowRatio and is kept fractional; for example,
    // width 2 and ratio 2.5 give 5.
    const double wide = moduleWidth * static_cast<double>(GetSymbology()->WideNarrowRatio());
    // Held in single precision after each addition.
    const int quietZones = GetLeftQuietZone() + GetRightQuietZone();
    float width = static_cast<float>(std::int64_t{quietZones} * moduleWidth);
    // Example: width 2, ratio 2.5, 20 quiet-zone modules and elements 0, 1, 0 give 40 + 2 + 5 + 2
    // = 49.0, returned as 50.
    for (const TqxBit element : bits)
        width = static_cast<float>(width + (element == bit1 ? wide : moduleWidth));
    // One pixel more than a whole width, a fractional one rounded up.
    return ClampExtent(Trunc(width) + 1);
}

TSize TqxBarCodeITFTypeGenerator::CalculateBarCodeSize(const String& text, const TFont& font) {
    const TqxBarCodeITFTypeSymbology& symbology = *GetSymbology();
    // The height is the bar height, plus the font's line height when the text is shown, plus the
    // top and bottom quiet zones in module widths, each combined through AddExtents.
    TSize size{GetBarCodeWidth(text), GetBarHeight()};
    if (symbology.ShowText())
        size.cy = AddExtents(size.cy, GetFontTextHeight(font));
    const int quietZones = GetTopQuietZone() + GetBottomQuietZone();
    size.cy = AddExtents(size.cy, MultiplyExtent(quietZones, symbology.ModuleWidth()));
    return size;
}

void TqxBarCodeITFTypeGenerator::DrawBarCode(const TRect& rect, const String& text,
                                             const TqxBarCodeModuleSize& moduleSize) {
    const TqxBarCodeITFTypeSymbology& symbology = *GetSymbology();
    // The wide width scales with the drawn module width X, not with the symbology's ModuleWidth,
    // so a stretched symbol keeps its ratio.
    const double wide = static_cast<double>(symbology.WideNarrowRatio()) * moduleSize.X;
    const float top = static_cast<float>(GetTopQuietZone()) * moduleSize.X + rect.Top;
    const float bottom = top + moduleSize.Y;
    float x = static_cast<float>(GetLeftQuietZone()) * moduleSize.X + rect.Left;
    const TqxBitArray bits = CalculateBits(text);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const float start = x;
        // x advances for spaces as well as bars, and each bar's right edge is the next element's
        // unrounded start.
        x = static_cast<float>(x + (bits[i] == bit1 ? wide : moduleSize.X));
        // Even elements are bars; odd ones are spaces, which the background shows.
        if (i % 2 == 0)
            FPainter->FillRect(RoundedRect(start, top, x, bottom), symbology.ModuleColor());
    }
}

TqxBarCodeITFTypeSymbology* TqxBarCodeITFTypeGenerator::GetSymbology() const {
    // This relies on the symbology being a TqxBarCodeITFTypeSymbology, which static_cast does not
    // verify.
    return static_cast<TqxBarCodeITFTypeSymbology*>(TqxCustomBarCodeGenerator::GetSymbology());
}
