#pragma once
// Code 11: the digits and '-', five elements each (three bars, two spaces), always followed by
// the check character C and, for texts of more than nine characters, by K as well. Its wide
// elements are two module widths wide.

#include "barcode/linear/BarCodeLinear.h"

class TqxBarCode11Generator : public TqxBarCodeITFTypeGenerator {
public:
    // C over the text (weights 1 to 10 from the right); for a text of more than nine characters
    // also K over the text followed by C (weights 1 to 9). Each is the weighted sum modulo 11,
    // written '-' for 10.
    static String CalculateCheckChars(const String& text);
    // A digit's own value, 10 for '-'; -1 for any other character.
    static int GetCharValue(char16_t character);

protected:
    // Only the digits '0' to '9' and '-'.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // 2 modules on either side.
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The text followed by its check characters, whatever Checksum holds.
    String GetEncodedText(const String& text) override;
    // 6: five elements and a narrow space between characters.
    int GetCharModuleCount() override;
    // The start/stop character and a narrow space, at either end: the row ends with a narrow
    // space, which counts in the width.
    String GetStartPattern() override;
    String GetStopPattern() override;
    // The character's five elements and the narrow space after it.
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;
};

class TqxBarCode11Symbology : public TqxBarCodeITFTypeSymbology {
public:
    // WideNarrowRatio 2.0, set through its writer before anyone can listen for changes.
    TqxBarCode11Symbology();

    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
