/*
 * A base generator that lays out and paints a symbol through overridable steps. Paint installs the
 * symbology and painter for the call, checks and normalizes the text, and lets CheckBounds adjust
 * the symbol rectangle. It then scales by the fit mode, sizes a horizontal working font, works out
 * the module size and calls DrawBarCode and, when text is shown, DrawText. The base steps report
 * no error, a zero width and no quiet zones, and they draw nothing. Sizes are summed with the
 * clamping extent helpers, so a huge symbol yields ExtentTooLarge.
 */
#include "barcode/core/BarCodeGenerator.h"

#include "barcode/core/BarCodeExtent.h"
#include "barcode/core/BarCodeSymbology.h"
#include "platform/editors/AdjustFontSize.h"
#include "platform/editors/Geometry.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"

#include <algorithm>
#include <utility>

// std::exchange installs the call's symbology and painter and keeps the previous ones.
TqxCustomBarCodeGenerator::TCallScope::TCallScope(TqxCustomBarCodeGenerator& generator,
                                                  TqxCustomBarCodeSymbology* symbology,
                                                  TqxBarCodeCustomPainter* painter)
    : FGenerator(generator)
    , FSymbology(std::exchange(generator.FSymbology, symbology))
    , FPainter(std::exchange(generator.FPainter, painter)) {}

TqxCustomBarCodeGenerator::TCallScope::~TCallScope() {
    // Restores the previous pair on every exit from Paint, the early error returns included.
    FGenerator.FSymbology = FSymbology;
    FGenerator.FPainter = FPainter;
}

TqxBarCodeErrorType TqxCustomBarCodeGenerator::CalculateSize(const String&,
                                                             TqxCustomBarCodeSymbology*,
                                                             const TFont&, int&, int&) {
    // Leaves width and height as the caller passed them.
    return bceNone;
}

TqxBarCodeErrorType TqxCustomBarCodeGenerator::Paint(TqxBarCodeCustomPainter* painter,
                                                     const TRect& bounds, const String& text,
                                                     TqxCustomBarCodeSymbology* symbology,
                                                     const TFont& font) {
    // Installed before any step runs, and undone when Paint returns.
    const TCallScope scope(*this, symbology, painter);
    if (const TqxBarCodeErrorType error = CheckText(text); error != bceNone)
        return error;
    // CheckText sees the raw text; CheckBounds and every later step use the normalized copy.
    const String normalized = GetNormalizedText(text);
    TRect symbolRect = bounds;
    // CheckBounds may change symbolRect through its reference; bounds itself is kept for the scale
    // ratios.
    if (const TqxBarCodeErrorType error = CheckBounds(normalized, font, symbolRect);
        error != bceNone)
        return error;

    // Text is always drawn horizontally, whatever the caller's font says.
    TFont workingFont;
    workingFont.Assign(&font);
    workingFont.SetOrientation(0);

    const TSize available{bounds.Width(), bounds.Height()};
    const int width = GetBarCodeWidth(normalized);
    const float scaleX = GetScaleX(available, CalculateBarCodeSize(normalized, workingFont));
    // With scaleX 0.5 and a 96-pixel symbol width, the bars take 48 pixels, centred across
    // symbolRect.
    const int barWidth = static_cast<int>(Round(static_cast<double>(scaleX) * width));
    const TRect barRect = CenterRect(symbolRect, barWidth, symbolRect.Height());

    // The height is first scaled like the bars; AdjustFontSize may then change the size so that
    // the display text fits the symbol rectangle's width.
    workingFont.SetHeight(CalculateFontHeight(bounds, workingFont, normalized));
    AdjustFontSize(GetDisplayText(normalized), symbolRect.Right - symbolRect.Left, workingFont);
    // Measures the required size with the caller's font rather than the working font; the working
    // font only decides the text height.
    const TqxBarCodeModuleSize moduleSize =
        CalculateModuleSize(bounds, font, normalized, workingFont);

    DrawBarCode(barRect, normalized, moduleSize);
    if (GetSymbology()->ShowText())
        DrawText(normalized, CalculateTextRect(bounds, symbolRect), moduleSize, workingFont);
    return bceNone;
}

void TqxCustomBarCodeGenerator::NormalizeText(String&) {}

TqxBarCodeErrorType TqxCustomBarCodeGenerator::CheckText(const String&) {
    return bceNone;
}

String TqxCustomBarCodeGenerator::GetNormalizedText(const String& text) {
    String normalized = text;
    NormalizeText(normalized);
    return normalized;
}

String TqxCustomBarCodeGenerator::GetDisplayText(const String& text) {
    return text;
}

TqxBarCodeErrorType TqxCustomBarCodeGenerator::CheckBounds(const String&, const TFont&, TRect&) {
    return bceNone;
}

int TqxCustomBarCodeGenerator::GetBarHeight() {
    // By default the bars are one module width high.
    return GetSymbology()->ModuleWidth();
}

int TqxCustomBarCodeGenerator::GetBarCodeWidth(const String&) {
    return 0;
}

TSize TqxCustomBarCodeGenerator::CalculateBarCodeSize(const String& text, const TFont& font) {
    TSize size{GetBarCodeWidth(text), GetBarHeight()};
    if (GetSymbology()->ShowText())
        size.cy = AddExtents(size.cy, GetTextHeight(GetDisplayText(text), font));
    const int quietZones = GetTopQuietZone() + GetBottomQuietZone();
    // Quiet zones are counted in modules: 2 on top and 3 below at module width 2 add 10 pixels.
    size.cy = AddExtents(size.cy, MultiplyExtent(quietZones, GetSymbology()->ModuleWidth()));
    return size;
}

int TqxCustomBarCodeGenerator::CalculateFontHeight(const TRect& bounds, const TFont& font,
                                                   const String& text) {
    const float scaleX =
        GetScaleX({bounds.Width(), bounds.Height()}, CalculateBarCodeSize(text, font));
    // Truncated towards zero, so a character height (negative) stays negative. A height beyond
    // the int range is held at its end; the font renders no larger than MaxFontPixels anyway.
    return ClampExtent(Trunc(static_cast<double>(scaleX) * font.Height()));
}

int TqxCustomBarCodeGenerator::GetTextHeight(const String& text, const TFont& font) {
    // Without DT_SINGLELINE a text with line breaks measures as several lines.
    TRect rect{0, 0, GetTextWidth(font, text), 0};
    MeasureTextRect(rect, text, font, DT_CENTER);
    return rect.Bottom - rect.Top;
}

TRect TqxCustomBarCodeGenerator::CalculateTextRect(const TRect& bounds, const TRect& symbolRect) {
    return {bounds.Left, symbolRect.Top, bounds.Right, symbolRect.Bottom};
}

namespace {

// available / required in extended precision. A required size below 1 lies outside the
// framework's range (a module width below 1); it scales by 1 rather than dividing by zero.
long double Ratio(int available, int required) {
    // Available 300 and required 200 give 1.5.
    return required > 0 ? static_cast<long double>(available) / required : 1.0L;
}

// The factor in one direction: own is the ratio in that direction, other the ratio across it.
float ScaleFactor(TqxBarCodeFitMode fitMode, long double own, long double other) {
    // With own 1.5 and other 0.8: ifmStretch gives 1.5, ifmProportionalStretch 0.8 and ifmFit 0.8.
    // With own 1.5 and other 2, ifmFit gives 1, because it never enlarges. Any other mode,
    // ifmNormal included, draws at 1.
    switch (fitMode) {
    case ifmStretch:
        return static_cast<float>(own);
    case ifmProportionalStretch:
        return static_cast<float>(std::min(own, other));
    case ifmFit:
        return static_cast<float>(std::min({own, other, 1.0L}));
    default:
        return 1.0f;
    }
}

} // namespace

float TqxCustomBarCodeGenerator::GetScaleX(const TSize& available, const TSize& required) {
    return ScaleFactor(GetSymbology()->FitMode(), Ratio(available.cx, required.cx),
                       Ratio(available.cy, required.cy));
}

float TqxCustomBarCodeGenerator::GetScaleY(const TSize& available, const TSize& required) {
    // The same as GetScaleX with the directions exchanged, so a stretch scales each direction by
    // its own ratio.
    return ScaleFactor(GetSymbology()->FitMode(), Ratio(available.cy, required.cy),
                       Ratio(available.cx, required.cx));
}

// The base drawing steps draw nothing.
void TqxCustomBarCodeGenerator::DrawBarCode(const TRect&, const String&,
                                            const TqxBarCodeModuleSize&) {}

void TqxCustomBarCodeGenerator::DrawText(const String&, const TRect&, const TqxBarCodeModuleSize&,
                                         const TFont&) {}

int TqxCustomBarCodeGenerator::GetBottomQuietZone() {
    return 0;
}
int TqxCustomBarCodeGenerator::GetLeftQuietZone() {
    return 0;
}
int TqxCustomBarCodeGenerator::GetRightQuietZone() {
    return 0;
}
int TqxCustomBarCodeGenerator::GetTopQuietZone() {
    return 0;
}

void TqxCustomBarCodeGenerator::AdjustFontSize(const String& text, int availableWidth,
                                               TFont& font) {
    // Works on a copy of the font; only the fitted size is written back to font.
    TqxAdjustFontSizeHelper fitting;
    fitting.Font().Assign(&font);
    fitting.Calculate(availableWidth, text);
    font.SetSize(fitting.Font().Size());
}

TqxBarCodeModuleSize TqxCustomBarCodeGenerator::CalculateModuleSize(const TRect& bounds,
                                                                    const TFont& callerFont,
                                                                    const String& text,
                                                                    const TFont& workingFont) {
    const TSize available{bounds.Width(), bounds.Height()};
    const TSize required = CalculateBarCodeSize(text, callerFont);
    const TqxCustomBarCodeSymbology& symbology = *GetSymbology();
    TqxBarCodeModuleSize size;
    size.X = static_cast<float>(static_cast<double>(GetScaleX(available, required)) *
                                symbology.ModuleWidth());
    // Each direction scales by its own fit-mode factor: X from the module width, Y from the bar
    // height.
    size.Y =
        static_cast<float>(static_cast<double>(GetScaleY(available, required)) * GetBarHeight());
    // Stretched with text, the bars take all the height that the text line and the top and
    // bottom quiet zones leave.
    if (symbology.ShowText() && symbology.FitMode() == ifmStretch)
        size.Y = static_cast<float>((bounds.Height() - GetFontTextHeight(workingFont)) -
                                    (GetBottomQuietZone() + GetTopQuietZone()) *
                                        static_cast<double>(size.X));
    return size;
}
