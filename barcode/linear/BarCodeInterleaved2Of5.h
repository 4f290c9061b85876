#pragma once
// Interleaved 2 of 5 (ISO/IEC 16390): a text of digits encoded in pairs, the first digit of each
// pair in five bars and the second in the five spaces between them, with an optional modulo-10
// check digit.

#include "barcode/linear/BarCodeLinear.h"

class TqxBarCodeInterleaved2Of5Symbology;

class TqxBarCodeInterleaved2Of5Generator : public TqxBarCodeITFTypeGenerator {
public:
    // The check digit of a digit string: weight 3 on the rightmost digit, alternating with 1
    // towards the left; "0" for an empty string.
    static String CalculateCheckDigit(const String& digits);

protected:
    // Only the digits '0' to '9'; an empty text passes.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The encoded text, check digit and leading zero included.
    String GetDisplayText(const String& text) override;
    // 10 modules on either side.
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The text with its check digit when Checksum is set, then a leading '0' when the length is
    // odd, so that the digits always form pairs. The check digit does not count the leading zero.
    String GetEncodedText(const String& text) override;
    // 5: a pair of digits fills the ten elements of two encoded characters.
    int GetCharModuleCount() override;
    // Narrow bar, narrow space, narrow bar, narrow space.
    String GetStartPattern() override;
    // Wide bar, narrow space, narrow bar.
    String GetStopPattern() override;
    // At an odd index writes the pair of digits at index and index + 1 as ten elements, the first
    // digit's pattern on the bars and the second's on the spaces; at an even index nothing.
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;

    TqxBarCodeInterleaved2Of5Symbology* GetSymbology() const;
};

class TqxBarCodeInterleaved2Of5Symbology : public TqxBarCodeITFTypeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
};
