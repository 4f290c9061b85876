#pragma once
// MSI (modified Plessey): digits only, each written as its four bits, with one Mod 10 check digit
// that the text line shows too.

#include "barcode/linear/BarCodeLinear.h"

class TqxBarCodeMSIGenerator : public TqxBarCodeEANTypeGenerator {
public:
    // The Mod 10 check digit of a text of digits, as one character: the Luhn rule with the
    // rightmost digit doubled.
    static String CalculateCheckDigit(std::u16string_view text);

protected:
    // bceInvalidCharacters at the first character that is not a digit '0' to '9'; the empty text
    // passes.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The text followed by its check digit.
    String GetDisplayText(const String& text) override;
    // The framework's size, widened to the display text whether it is shown or not.
    TSize CalculateBarCodeSize(const String& text, const TFont& font) override;
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The text followed by its check digit.
    String GetEncodedText(const String& text) override;
    int GetCharModuleCount() override;
    String GetStartPattern() override;
    String GetStopPattern() override;
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;
};

class TqxBarCodeMSISymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
