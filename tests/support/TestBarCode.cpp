/*
 * Implements the tests' own symbologies and a generator that takes its settings from the
 * TTestSymbology it is working for and records its calls there. Both symbology kinds name
 * TTestGenerator as their generator class. The public wrappers open a TCallScope on the given
 * symbology before calling the base helpers, so that those helpers and the overrides reach it. The
 * overrides reach their symbology through Test(), which assumes that the current symbology is a
 * TTestSymbology.
 */
#include "tests/support/TestBarCode.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Math.h"

TqxCustomBarCodeGeneratorClass TTestSymbology::GetGeneratorClass() const {
    return MetaClassOf<TTestGenerator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TOtherSymbology::GetGeneratorClass() const {
    return MetaClassOf<TTestGenerator, TqxCustomBarCodeGenerator>();
}

TqxBarCodeErrorType TTestGenerator::CalculateSize(const String& text,
                                                  TqxCustomBarCodeSymbology* symbology,
                                                  const TFont& font, int& width, int& height) {
    // The scope lasts until return, so CheckText and CalculateBarCodeSize both run with this
    // symbology.
    const TCallScope scope(*this, symbology, nullptr);
    // On a rejected text the error is returned and width and height are left unchanged.
    if (const TqxBarCodeErrorType error = CheckText(text); error != bceNone)
        return error;
    const TSize size = CalculateBarCodeSize(GetNormalizedText(text), font);
    width = size.cx;
    height = size.cy;
    return bceNone;
}

std::pair<float, float> TTestGenerator::ScaleFactors(TqxCustomBarCodeSymbology* symbology,
                                                     const TSize& available,
                                                     const TSize& required) {
    const TCallScope scope(*this, symbology, nullptr);
    return {GetScaleX(available, required), GetScaleY(available, required)};
}

int TTestGenerator::AdjustedSize(TqxCustomBarCodeSymbology* symbology, const String& text,
                                 int availableWidth, int size) {
    const TCallScope scope(*this, symbology, nullptr);
    TFont font;
    font.SetSize(size);
    // AdjustFontSize changes the font in place; its size afterwards is the result.
    AdjustFontSize(text, availableWidth, font);
    return font.Size();
}

TqxBarCodeErrorType TTestGenerator::CheckText(const String& text) {
    Test().Calls.push_back("CheckText");
    // Any '!' makes the text invalid; every other text is accepted, the empty one included.
    return text.find(u'!') == String::npos ? bceNone : bceInvalidCharacters;
}

TqxBarCodeErrorType TTestGenerator::CheckBounds(const String& text, const TFont& font,
                                                TRect& rect) {
    Test().Calls.push_back("CheckBounds");
    // The narrowed area is written back through the reference, so the caller sees it.
    if (Test().SymbolArea)
        rect = *Test().SymbolArea;
    const float scale = GetScaleX({rect.Width(), rect.Height()}, CalculateBarCodeSize(text, font));
    // With BarCodeWidth 100 and a scale of 1.5, a width of 149 is too small and 150 is enough.
    return rect.Width() < Round(static_cast<double>(scale) * GetBarCodeWidth(text))
               ? bceBoundsTooSmall
               : bceNone;
}

int TTestGenerator::GetBarCodeWidth(const String&) {
    return Test().BarCodeWidth;
}
int TTestGenerator::GetTopQuietZone() {
    return Test().TopQuietZone;
}
int TTestGenerator::GetBottomQuietZone() {
    return Test().BottomQuietZone;
}

void TTestGenerator::DrawBarCode(const TRect& rect, const String&,
                                 const TqxBarCodeModuleSize& moduleSize) {
    Test().Calls.push_back("DrawBarCode");
    Test().BarRects.push_back(rect);
    Test().ModuleSizes.push_back(moduleSize);
    // The call, its rectangle and its module size are recorded before the throw, so a test can see
    // the failed attempt; no fill is made.
    if (Test().FailWhileDrawing)
        throw Exception(u"the device failed");
    FPainter->FillRect(rect, GetSymbology()->ModuleColor());
}

void TTestGenerator::DrawText(const String& text, const TRect& rect, const TqxBarCodeModuleSize&,
                              const TFont& font) {
    Test().Calls.push_back("DrawText");
    // The module size is ignored; the text is always drawn with TestTextFormat.
    FPainter->DrawText(rect, GetDisplayText(text), TestTextFormat, font);
}

std::unique_ptr<TTestSymbology> NewTestSymbology(int moduleWidth) {
    std::unique_ptr<TqxCustomBarCodeSymbology> created =
        MetaClassOf<TTestSymbology, TqxCustomBarCodeSymbology>()->Create();
    // Create returns the base type; the static_cast holds because the metaclass is
    // TTestSymbology's, and release hands ownership over without freeing.
    std::unique_ptr<TTestSymbology> symbology(static_cast<TTestSymbology*>(created.release()));
    symbology->SetModuleWidth(moduleWidth);
    return symbology;
}
