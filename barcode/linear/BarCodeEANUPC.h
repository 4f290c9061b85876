#pragma once
// The EAN/UPC family of ISO/IEC 15420: EAN-13, EAN-8, UPC-A and UPC-E. A text of digits is filled
// with leading zeros or cut to the symbology's length and completed with its modulo-10 check
// digit; the symbol has long guard bars and the digits in groups under the bars.

#include "barcode/linear/BarCodeLinear.h"

// How one member of the family differs from the others: lengths, encoding, guards, sizes and the
// placing of the digits.
struct TqxEANUPCLayout;

// The design that the four generators share; each passes its layout.
class TqxBarCodeEANUPCGenerator : public TqxBarCodeEANTypeGenerator {
public:
    // The check digit of the text's first digits (12, 7, 11 or 7) as one character.
    String CalculateCheckDigit(const String& text);
    // "01010", between the two halves of the symbol.
    String GetCenterGuardPattern();

protected:
    explicit TqxBarCodeEANUPCGenerator(const TqxEANUPCLayout& layout)
        : FLayout(layout) {}

    // Fills with leading '0' or cuts to the symbology's length, then (all but UPC-E) appends the
    // check digit; a check digit that the text brought along is replaced.
    void NormalizeText(String& text) override;
    // Only the digits '0' to '9', of any number; UPC-E also needs the number system '0' or '1'
    // first. Never bceInvalidTextFormat.
    TqxBarCodeErrorType CheckText(const String& text) override;
    String GetDisplayText(const String& text) override;
    int GetBarHeight() override;
    // 8.3 points per pixel of scaled module width, whatever the font's own size.
    int CalculateFontHeight(const TRect& bounds, const TFont& font, const String& text) override;
    // The text in the font sized for the unscaled module width and fitted to a sample group.
    int GetTextHeight(const String& text, const TFont& font) override;
    // The barcode rectangle itself, quiet zones included.
    TRect CalculateTextRect(const TRect& bounds, const TRect& symbolRect) override;
    // The digits in their groups under the bars, the first and last digit outside them where the
    // symbology puts one.
    void DrawText(const String& text, const TRect& rect, const TqxBarCodeModuleSize& moduleSize,
                  const TFont& font) override;
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    int GetModuleCount(const String& text) override;
    // The text with the check digit appended when it has exactly the symbology's length without
    // one; a normalized EAN-13, EAN-8 or UPC-A text comes back unchanged.
    String GetEncodedText(const String& text) override;
    int GetCharModuleCount() override;
    String GetStartPattern() override;
    String GetStopPattern() override;
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;
    // Five module widths longer than the other bars.
    float GetLongBarHeight(float moduleWidth, float barHeight) override;
    // The dark modules of the guards (UPC-A: also of its first and last digit).
    TqxBitArray GetLongBarMask(const String& text) override;

private:
    const TqxEANUPCLayout& FLayout;
};

class TqxBarCodeEAN13Generator : public TqxBarCodeEANUPCGenerator {
public:
    TqxBarCodeEAN13Generator();
};

class TqxBarCodeEAN8Generator : public TqxBarCodeEANUPCGenerator {
public:
    TqxBarCodeEAN8Generator();
};

class TqxBarCodeUPCAGenerator : public TqxBarCodeEANUPCGenerator {
public:
    TqxBarCodeUPCAGenerator();
};

// The check digit is that of the UPC-A number that the seven digits stand for.
class TqxBarCodeUPCEGenerator : public TqxBarCodeEANUPCGenerator {
public:
    TqxBarCodeUPCEGenerator();
};

class TqxBarCodeEAN13Symbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TqxBarCodeEAN8Symbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TqxBarCodeUPCASymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TqxBarCodeUPCESymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
