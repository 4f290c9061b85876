#pragma once
// The common layer of the linear symbologies. A text becomes a row of modules (module family:
// EAN/UPC, Code 128, Code 93, MSI) or of narrow and wide elements (wide/narrow family:
// Interleaved 2 of 5, Code 39, Code 11); the row is sized, checked against the rectangle and
// drawn, with one line of human-readable text under the bars.

#include "barcode/core/BarCodeGenerator.h"
#include "barcode/core/BitArray.h"
#include "barcode/linear/BarCodeITFTypeSymbology.h"

// What every linear generator shares: the row built from start pattern, encoded characters and
// stop pattern, the size and bounds rules, and the text line.
class TqxBarCodeOneDimensionalGenerator : public TqxCustomBarCodeGenerator {
public:
    // The natural size; the width also makes room for the display text, whether it is shown or
    // not. After a rejected text, width and height are left as they were; so they are after
    // bceBoundsTooSmall for a symbol that no rectangle holds (IsOutOfRange).
    TqxBarCodeErrorType CalculateSize(const String& text, TqxCustomBarCodeSymbology* symbology,
                                      const TFont& font, int& width, int& height) override;

protected:
    // bceBoundsTooSmall when rect is smaller than the scaled symbol, or no rectangle holds the
    // symbol (IsOutOfRange); rect is then left as it is. Otherwise rect becomes the scaled
    // symbol's size centred in it.
    TqxBarCodeErrorType CheckBounds(const String& text, const TFont& font, TRect& rect) override;
    // 32 module widths.
    int GetBarHeight() override;
    // The display text on one line, centred across rect, directly under the bars.
    void DrawText(const String& text, const TRect& rect, const TqxBarCodeModuleSize& moduleSize,
                  const TFont& font) override;

    // The row: GetModuleCount elements, the start pattern, each encoded character through
    // EncodeChar, then the stop pattern. Elements that no step writes stay clear.
    virtual TqxBitArray CalculateBits(const String& text);
    // Elements of the row, quiet zones excluded. The base counts the start and stop patterns and
    // GetCharModuleCount per encoded character.
    virtual int GetModuleCount(const String& text);
    // What is encoded between start and stop pattern: the text with its check, shift or expansion
    // characters. The base returns the text.
    virtual String GetEncodedText(const String& text);
    virtual int GetEncodedTextLength(const String& text);
    virtual int GetCharModuleCount();
    // Patterns are texts of '0' and '1', one character per element; '1' is a set element.
    virtual String GetStartPattern();
    virtual String GetStopPattern();
    // Writes the pattern of encoded character number index (1-based) into bits from position on
    // and advances position past what it covers. After the last character, position must leave
    // room for the stop pattern. The base writes nothing.
    virtual void EncodeChar(const String& encodedText, TqxBitArray& bits, int index, int& position);

    // Writes a pattern into bits from position on ('1' sets an element, anything else clears
    // it) and advances position past it.
    static void WritePattern(std::u16string_view pattern, TqxBitArray& bits, int& position);

    // The size made at least as wide as the display text in the font, whether the text is shown
    // or not, for symbologies whose text line may be wider than their bars.
    TSize WidenToDisplayText(TSize size, const String& text, const TFont& font);
};

// The module family: every set element of the row is one dark module of equal width. Some
// modules (guard bars) may reach further down while the text is shown.
class TqxBarCodeEANTypeGenerator : public TqxBarCodeOneDimensionalGenerator {
protected:
    // (row length + left and right quiet zones) module widths.
    int GetBarCodeWidth(const String& text) override;
    // One rectangle per dark module; module edges are accumulated in single precision and each
    // rounded by itself, so neighbouring modules neither overlap nor leave gaps.
    void DrawBarCode(const TRect& rect, const String& text,
                     const TqxBarCodeModuleSize& moduleSize) override;

    // The height of a long bar for the module size (X, Y). The base returns barHeight: no bar is
    // longer than the others.
    virtual float GetLongBarHeight(float moduleWidth, float barHeight);
    // As long as the row; a set element marks a module drawn as a long bar while the text is
    // shown. The base marks none.
    virtual TqxBitArray GetLongBarMask(const String& text);
};

// The wide/narrow family: a set element is wide (WideNarrowRatio module widths), a clear one
// narrow; even elements are bars, odd ones spaces. Its symbology is a TqxBarCodeITFTypeSymbology.
class TqxBarCodeITFTypeGenerator : public TqxBarCodeOneDimensionalGenerator {
protected:
    // Quiet zones plus every element in single precision, then Trunc + 1: a whole width gains a
    // pixel, any other is rounded up.
    int GetBarCodeWidth(const String& text) override;
    // The text part of the height is the font's line height, not the measured display text.
    TSize CalculateBarCodeSize(const String& text, const TFont& font) override;
    // One rectangle per bar, all of height Y; there are no long bars.
    void DrawBarCode(const TRect& rect, const String& text,
                     const TqxBarCodeModuleSize& moduleSize) override;

    TqxBarCodeITFTypeSymbology* GetSymbology() const;
};
