#pragma once
// Code 93 (AIM USS-93) and its full-ASCII form. Every symbol character is 9 modules of three bars
// and three spaces; two check characters, C and K, always follow the data.

#include "barcode/linear/BarCodeLinear.h"

// Code 93 of the 43 data characters: digits, upper-case letters, space and "$%+-./".
class TqxBarCode93Generator : public TqxBarCodeEANTypeGenerator {
public:
    // The check character of text, which holds characters of the encoded-text alphabet: the sum
    // of value x weight, mod 47. The last character weighs 1, the one before it 2, and so on up
    // to maxWeight, after which the weights begin again at 1.
    static char16_t CalculateCheckChar(std::u16string_view text, int maxWeight);
    // The Code 93 value of a character of an encoded text: 0 to 42 for the data characters, 43 to
    // 46 for the shift characters ($), (%), (/) and (+), which an encoded text holds as ':', ';',
    // '<' and '='. -1 for any other character.
    static int GetCharValue(char16_t character);

protected:
    // bceInvalidCharacters at the first character outside the 43 data characters (lower-case
    // letters and the shift characters ":;<=" included); the empty text passes.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The framework's size, widened to the display text whether it is shown or not.
    TSize CalculateBarCodeSize(const String& text, const TFont& font) override;
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The text followed by C (weights up to 20) and K (weights up to 15, over the text and C).
    String GetEncodedText(const String& text) override;
    int GetCharModuleCount() override;
    String GetStartPattern() override;
    // The start/stop character followed by the final one-module bar.
    String GetStopPattern() override;
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;
};

// Code 93 of the character codes 0 to 127: each character becomes one or two Code 93 characters
// (the full-ASCII expansion, with shift characters), and C and K cover the expansion. The text
// line shows the text itself.
class TqxBarCode93ExtendedGenerator : public TqxBarCode93Generator {
protected:
    // bceInvalidCharacters at the first character with a code above 127.
    TqxBarCodeErrorType CheckText(const String& text) override;
    String GetEncodedText(const String& text) override;
};

class TqxBarCode93Symbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TqxBarCode93ExtendedSymbology : public TqxBarCode93Symbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
