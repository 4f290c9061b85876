#pragma once
// A symbology and generator of the tests' own, and a painter that records what it is asked to
// draw. The test symbol is a block BarCodeWidth unscaled pixels wide, drawn as one bar; '!' is a
// character it cannot encode; bounds narrower than the scaled symbol are too small.

#include "barcode/core/BarCodeSymbology.h"
#include "platform/graphics/DrawText.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TTestSymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;

    // The symbol.
    int BarCodeWidth = 100;
    int TopQuietZone = 0;
    int BottomQuietZone = 0;
    bool FailWhileDrawing = false;   // DrawBarCode raises, as a failing platform would
    std::optional<TRect> SymbolArea; // where CheckBounds narrows the rectangle to

    // What the generator did.
    std::vector<std::string> Calls;
    std::vector<TRect> BarRects;
    std::vector<TqxBarCodeModuleSize> ModuleSizes;
};

// Another kind, for assignments between kinds.
class TOtherSymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TTestGenerator : public TqxCustomBarCodeGenerator {
public:
    TTestGenerator() { ++Live; }
    ~TTestGenerator() override { --Live; }
    static inline int Live = 0; // generators alive

    TqxBarCodeErrorType CalculateSize(const String& text, TqxCustomBarCodeSymbology* symbology,
                                      const TFont& font, int& width, int& height) override;

    // Both scale factors for a symbology.
    std::pair<float, float> ScaleFactors(TqxCustomBarCodeSymbology* symbology,
                                         const TSize& available, const TSize& required);
    // The font that AdjustFontSize leaves.
    int AdjustedSize(TqxCustomBarCodeSymbology* symbology, const String& text, int availableWidth,
                     int size);
    TqxCustomBarCodeSymbology* CurrentSymbology() const { return GetSymbology(); }
    TqxBarCodeCustomPainter* CurrentPainter() const { return FPainter; }

protected:
    TqxBarCodeErrorType CheckText(const String& text) override;
    TqxBarCodeErrorType CheckBounds(const String& text, const TFont& font, TRect& rect) override;
    int GetBarCodeWidth(const String& text) override;
    int GetTopQuietZone() override;
    int GetBottomQuietZone() override;
    void DrawBarCode(const TRect& rect, const String& text,
                     const TqxBarCodeModuleSize& moduleSize) override;
    void DrawText(const String& text, const TRect& rect, const TqxBarCodeModuleSize& moduleSize,
                  const TFont& font) override;

private:
    TTestSymbology& Test() const { return *static_cast<TTestSymbology*>(GetSymbology()); }
};

// The flags that the test generator draws its text with.
constexpr int TestTextFormat = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;

class TRecordingPainter : public TqxBarCodeCustomPainter {
public:
    struct TFill {
        TRect Rect;
        TColor Color;
    };
    struct TText {
        TRect Rect;
        String Text;
        int Format;
        TFontData Font;
        TColor FontColor;
    };
    void FillRect(const TRect& rect, TColor color) override { Fills.push_back({rect, color}); }
    void DrawText(const TRect& rect, const String& text, int format, const TFont& font) override {
        Texts.push_back({rect, text, format, font.Data(), font.Color()});
    }
    std::vector<TFill> Fills;
    std::vector<TText> Texts;
};

// A test symbology made through its class reference, with the given module width.
std::unique_ptr<TTestSymbology> NewTestSymbology(int moduleWidth = 1);
