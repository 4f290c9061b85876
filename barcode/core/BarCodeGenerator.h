#pragma once
// The base of every barcode generator: checks a text, sizes its symbol, fits the symbol into a
// rectangle by the symbology's fit mode, and draws bars and text through a painter. Concrete
// generators override the virtual operations; the paint sequence in Paint is the one all run.

#include "barcode/core/BarCodePainter.h"
#include "barcode/core/BarCodeTypes.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"

class TqxCustomBarCodeSymbology;
class TqxCustomBarCodeGenerator;

// A generator class reference: its name and a factory.
using TqxCustomBarCodeGeneratorClass = const TMetaClass<TqxCustomBarCodeGenerator>*;

class TqxCustomBarCodeGenerator : public TObject {
public:
    TqxCustomBarCodeGenerator() = default;
    TqxCustomBarCodeGenerator(const TqxCustomBarCodeGenerator&) = delete;
    TqxCustomBarCodeGenerator& operator=(const TqxCustomBarCodeGenerator&) = delete;

    // The natural (unscaled) size of the symbol in pixels, quiet zones and text included. An
    // override lends itself the symbology for the call (TCallScope). The base returns bceNone and
    // leaves width and height as they are.
    virtual TqxBarCodeErrorType CalculateSize(const String& text,
                                              TqxCustomBarCodeSymbology* symbology,
                                              const TFont& font, int& width, int& height);
    // Checks the text and the bounds and, only when both pass, draws the symbol fitted into the
    // bounds, with the text in the font (and the font's colour) when the symbology shows it.
    virtual TqxBarCodeErrorType Paint(TqxBarCodeCustomPainter* painter, const TRect& bounds,
                                      const String& text, TqxCustomBarCodeSymbology* symbology,
                                      const TFont& font);

protected:
    // Lends the generator a symbology and a painter for one call. When the scope ends, however it
    // ends, the references go back to what they were before (none, outside a call).
    class TCallScope {
    public:
        TCallScope(TqxCustomBarCodeGenerator& generator, TqxCustomBarCodeSymbology* symbology,
                   TqxBarCodeCustomPainter* painter);
        ~TCallScope();
        TCallScope(const TCallScope&) = delete;
        TCallScope& operator=(const TCallScope&) = delete;

    private:
        TqxCustomBarCodeGenerator& FGenerator;
        TqxCustomBarCodeSymbology* FSymbology;
        TqxBarCodeCustomPainter* FPainter;
    };

    // The operations in the order in which the generators declare them.
    virtual void NormalizeText(String& text);
    // Judges the text as the caller passed it. Every operation after CheckText receives the
    // normalized text (GetNormalizedText) and may take it as valid.
    virtual TqxBarCodeErrorType CheckText(const String& text);
    // A copy of the text passed through NormalizeText; never overridden.
    virtual String GetNormalizedText(const String& text);
    virtual String GetDisplayText(const String& text);
    // May narrow rect to the area the scaled symbol takes: the bars are centred in it and the
    // text takes its top and bottom.
    virtual TqxBarCodeErrorType CheckBounds(const String& text, const TFont& font, TRect& rect);
    // Unscaled pixels; the width includes the left and right quiet zones.
    virtual int GetBarHeight();
    virtual int GetBarCodeWidth(const String& text);
    // The required size: width and height above 0 whenever ModuleWidth is at least 1.
    virtual TSize CalculateBarCodeSize(const String& text, const TFont& font);
    virtual int CalculateFontHeight(const TRect& bounds, const TFont& font, const String& text);
    virtual int GetTextHeight(const String& text, const TFont& font);
    virtual TRect CalculateTextRect(const TRect& bounds, const TRect& symbolRect);
    virtual float GetScaleX(const TSize& available, const TSize& required);
    virtual float GetScaleY(const TSize& available, const TSize& required);
    // Draws every dark area with FPainter->FillRect in the symbology's ModuleColor.
    virtual void DrawBarCode(const TRect& rect, const String& text,
                             const TqxBarCodeModuleSize& moduleSize);
    // Draws the human-readable text with FPainter->DrawText.
    virtual void DrawText(const String& text, const TRect& rect,
                          const TqxBarCodeModuleSize& moduleSize, const TFont& font);
    // Quiet zones in modules.
    virtual int GetBottomQuietZone();
    virtual int GetLeftQuietZone();
    virtual int GetRightQuietZone();
    virtual int GetTopQuietZone();

    // Shrinks font's point size until text fits in availableWidth; it never grows.
    void AdjustFontSize(const String& text, int availableWidth, TFont& font);
    // The module size for the bounds and caller's font of a Paint call, with the working font.
    TqxBarCodeModuleSize CalculateModuleSize(const TRect& bounds, const TFont& callerFont,
                                             const String& text, const TFont& workingFont);

    TqxCustomBarCodeSymbology* GetSymbology() const { return FSymbology; }

    // Borrowed for the call in progress; none between calls.
    TqxBarCodeCustomPainter* FPainter = nullptr;
    TqxCustomBarCodeSymbology* FSymbology = nullptr;
};
