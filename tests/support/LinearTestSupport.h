#pragma once
// What the linear symbology tests share: symbologies made through their class references, what
// the recording painter was asked to draw, a generator with its protected operations opened up,
// and a symbol painted into a bitmap and read back with zxing-cpp.

#include "barcode/core/BarCodeSymbology.h"
#include "tests/support/TestBarCode.h"

#include <ZXing/BarcodeFormat.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A symbology of class T through its class reference, as the barcode properties create one.
template <class T> std::unique_ptr<T> NewSymbology(int moduleWidth) {
    std::unique_ptr<TqxCustomBarCodeSymbology> created =
        MetaClassOf<T, TqxCustomBarCodeSymbology>()->Create();
    std::unique_ptr<T> symbology(static_cast<T*>(created.release()));
    symbology->SetModuleWidth(moduleWidth);
    return symbology;
}

// A symbology of class T, made through its class reference, that counts its change notifications
// and keeps the sender of the last one.
template <class T> struct TObservedSymbology {
    std::unique_ptr<T> Symbology = NewSymbology<T>(1);
    int Notifications = 0;
    TObject* Sender = nullptr;

    TObservedSymbology() {
        Symbology->SetOnChanged([this](TObject* sender) {
            ++Notifications;
            Sender = sender;
        });
    }
    // The callback holds this object's address.
    TObservedSymbology(const TObservedSymbology&) = delete;
    TObservedSymbology& operator=(const TObservedSymbology&) = delete;
};

// The rectangles that the painter was asked to fill, in order.
std::vector<TRect> FilledRects(const TRecordingPainter& painter);

// A font with the logical font that the painter was handed.
std::unique_ptr<TFont> FontOf(const TFontData& data);

// Generator with its protected operations public, and a way to lend it a symbology and a
// painter for one test step.
template <class Generator> class TOpenGenerator : public Generator {
public:
    using Generator::CalculateBarCodeSize;
    using Generator::CalculateBits;
    using Generator::CalculateFontHeight;
    using Generator::CheckText;
    using Generator::DrawBarCode;
    using Generator::GetBarCodeWidth;
    using Generator::GetDisplayText;
    using Generator::GetEncodedText;
    using Generator::GetModuleCount;
    using Generator::GetNormalizedText;
    using Generator::GetSymbology;

    template <class Step>
    auto With(TqxCustomBarCodeSymbology* symbology, TqxBarCodeCustomPainter* painter, Step step) {
        const typename Generator::TCallScope scope(*this, symbology, painter);
        return step();
    }
    template <class Step> auto With(TqxCustomBarCodeSymbology* symbology, Step step) {
        return With(symbology, nullptr, step);
    }
};

// The smallest bounds that hold the symbol at its natural size (CalculateSize), at the origin.
TRect NaturalBounds(TqxCustomBarCodeSymbology& symbology, const String& text, const TFont& font);

struct TReadSymbol {
    TqxBarCodeErrorType Painted = bceNone;
    bool Valid = false; // zxing found a symbol of the format with a correct check digit
    std::string Text;   // what zxing read
};

// Paints the text at its natural size with a margin around it into a white bitmap, through the
// symbology's canvas painter, and reads the bitmap with zxing-cpp for the one format.
TReadSymbol PaintAndRead(TqxCustomBarCodeSymbology& symbology, const String& text,
                         ZXing::BarcodeFormat format);
