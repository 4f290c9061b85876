/*
 * Forwards every size and paint request to the generator the symbology owns, passing itself as the
 * symbology for that call. AfterConstruction creates the generator and the destructor frees it, so
 * each request needs AfterConstruction to have run first. Paint wraps a canvas in a painter that
 * lives on the stack for that one call only.
 */
#include "barcode/core/BarCodeSymbology.h"

TqxCustomBarCodeSymbology::~TqxCustomBarCodeSymbology() {
    // While the generator is being destroyed, Generator() already returns null.
    const std::unique_ptr<TqxCustomBarCodeGenerator> generator = std::move(FGenerator);
}

void TqxCustomBarCodeSymbology::AfterConstruction() {
    if (!FGenerator)
        FGenerator = GetGeneratorClass()->Create();
}

void TqxCustomBarCodeSymbology::Assign(const TPersistent* source) {
    const auto* symbology = dynamic_cast<const TqxCustomBarCodeSymbology*>(source);
    if (symbology == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    FFitMode = symbology->FFitMode;
    FModuleColor = symbology->FModuleColor;
    FModuleWidth = symbology->FModuleWidth;
    FShowText = symbology->FShowText;
}

void TqxCustomBarCodeSymbology::Changed() {
    if (FOnChanged)
        FOnChanged(this);
}

TqxBarCodeErrorType TqxCustomBarCodeSymbology::CalculateSize(const String& text, const TFont& font,
                                                             int& width, int& height) {
    // FGenerator is null until AfterConstruction has run, and this dereference does not check it.
    return FGenerator->CalculateSize(text, this, font, width, height);
}

TqxBarCodeErrorType TqxCustomBarCodeSymbology::DoPaint(TqxBarCodeCustomPainter* painter,
                                                       const TRect& bounds, const String& text,
                                                       const TFont& font) {
    return FGenerator->Paint(painter, bounds, text, this, font);
}

TqxBarCodeErrorType TqxCustomBarCodeSymbology::Paint(TqcCanvas* canvas, const TRect& bounds,
                                                     const String& text, const TFont& font) {
    // The painter only borrows the canvas and is destroyed when Paint returns.
    TqxBarCodePainter painter(canvas);
    return DoPaint(&painter, bounds, text, font);
}
