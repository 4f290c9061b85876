#pragma once
// Code 39 (ISO/IEC 16388): 43 characters of nine elements each, three of them wide, between
// start/stop characters, with an optional modulo-43 check character; and its full ASCII form,
// which spells each of the 128 ASCII characters with one or two Code 39 characters.

#include "barcode/linear/BarCodeLinear.h"

class TqxBarCode39Symbology;
class TqxBarCode39ExtendedSymbology;

class TqxBarCode39Generator : public TqxBarCodeITFTypeGenerator {
public:
    // The character whose value is the sum of the values of text, modulo 43; "0" for an empty
    // text. Every character of text must be a Code 39 character.
    static String CalculateCheckChar(const String& text);
    // The value of a Code 39 character: '0'-'9' 0 to 9, 'A'-'Z' 10 to 35, then '-', '.', space,
    // '$', '/', '+', '%' 36 to 42. -1 for any other character.
    static int GetCharValue(char16_t character);
    // The start/stop character, which the symbol has at either end.
    static String GetStartStopPattern();

protected:
    // Only the 43 Code 39 characters: no lower-case letters, no '*'.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The encoded text: the text and, with Checksum, its check character.
    String GetDisplayText(const String& text) override;
    // 10 modules on either side.
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The text followed by its check character when Checksum is set.
    String GetEncodedText(const String& text) override;
    // 10: nine elements and a narrow space between characters.
    int GetCharModuleCount() override;
    // The start/stop character and the narrow space after it.
    String GetStartPattern() override;
    // The start/stop character alone.
    String GetStopPattern() override;
    // The character's nine elements; the tenth, the gap, stays a narrow space.
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;

    TqxBarCode39Symbology* GetSymbology() const;
};

class TqxBarCode39ExtendedGenerator : public TqxBarCode39Generator {
protected:
    // Every character code from 0 to 127.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The text itself, followed with Checksum by the check character of its expansion.
    String GetDisplayText(const String& text) override;
    // The Code 39 characters that spell the text, followed by their check character when
    // Checksum is set.
    String GetEncodedText(const String& text) override;

    TqxBarCode39ExtendedSymbology* GetSymbology() const;
};

class TqxBarCode39Symbology : public TqxBarCodeITFTypeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};

class TqxBarCode39ExtendedSymbology : public TqxBarCode39Symbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
