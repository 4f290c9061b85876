#pragma once
// Code 128 (ISO/IEC 15417): any text of ASCII 0 to 126 as symbol characters of code sets A
// (upper case, digits, punctuation and control characters), B (printable ASCII) and C (digit
// pairs), between a start symbol and a modulo-103 check symbol with the stop symbol. The set is
// either fixed or chosen symbol by symbol.

#include "barcode/core/BarCodeSymbology.h"
#include "barcode/linear/BarCodeLinear.h"

#include <cstdint>
#include <optional>

// csA, csB and csC are the code sets of that name; under csAuto the generator chooses the set
// symbol by symbol. The generator also uses csA to csC for the set of the symbol in hand.
enum TqxBarCode128CharacterSet : std::uint8_t { csAuto, csA, csB, csC };

class TqxBarCode128Symbology;

class TqxBarCode128Generator : public TqxBarCodeEANTypeGenerator {
public:
    // The framework's size and paint requests. The framework asks for the encoded text several
    // times in one request (module count, row, width, size, drawing); within a request the text
    // is encoded once, and the encoding is dropped when the request ends.
    TqxBarCodeErrorType CalculateSize(const String& text, TqxCustomBarCodeSymbology* symbology,
                                      const TFont& font, int& width, int& height) override;
    TqxBarCodeErrorType Paint(TqxBarCodeCustomPainter* painter, const TRect& bounds,
                              const String& text, TqxCustomBarCodeSymbology* symbology,
                              const TFont& font) override;

protected:
    // One symbol character of the encoded text and the code set it belongs to.
    struct TqxBarCode128Symbol {
        TqxBarCode128CharacterSet CodeSet;
        char16_t Character;
    };

    // bceInvalidTextFormat for a character outside the symbology's CharacterSet, or a text of odd
    // length under csC; never bceInvalidCharacters. The empty text passes under every set.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // The framework's size, widened to the display text when that is wider, whether the text is
    // shown or not.
    TSize CalculateBarCodeSize(const String& text, const TFont& font) override;
    // 10 modules on each side.
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    // The whole symbol but the stop pattern's final bar, one character per symbol character:
    // start, data with code changes, check, stop. A character c stands for the symbol value
    // c + 64 below 32 and c - 32 from 32 on (GetSymbolValue).
    String GetEncodedText(const String& text) override;
    // 11 modules per symbol character.
    int GetCharModuleCount() override;
    // "11": the last two modules of the 13-module stop character, whose first 11 are its row in
    // the pattern table.
    String GetStopPattern() override;
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override;
    // Whether FNC1 follows the start symbol. False here; a derived generator may answer true.
    virtual bool NeedFNC1();

    TqxBarCodeErrorType CheckCharacterSet(const String& text,
                                          TqxBarCode128CharacterSet characterSet);
    // A character that characterSet cannot encode: csA above 95, csB below 32 or above 126,
    // csC anything but a digit, csAuto above 126.
    bool IsInvalidChar(char16_t character, TqxBarCode128CharacterSet characterSet);
    // The symbol value (0 to 106) that a character of the encoded text stands for.
    int GetSymbolValue(char16_t character);
    // The modulo-103 check character over the encoded text so far: the start symbol's value plus
    // each later symbol's value times its place behind the start symbol.
    char16_t CalculateCheckSymbol(const String& encodedText);
    // The code set and the symbol for the text from position (1-based) on, after a symbol of
    // previousSet; advances position past the characters that the symbol takes (2 in set C).
    TqxBarCode128Symbol GetNextSymbol(const String& text, int& position,
                                      TqxBarCode128CharacterSet previousSet);
    // csAuto: set C for more than three digits from position on, or for two or more after a
    // symbol in C. Looks at four characters at most.
    bool NeedCodeC(const String& text, int position, TqxBarCode128CharacterSet previousSet);
    // csAuto, where set C is not needed (so at most three digits lead from position on): set A
    // for a run of digits and control characters that holds a control character, or for a digit
    // after a symbol in A. Looks at four characters at most.
    bool NeedCodeA(const String& text, int position, TqxBarCode128CharacterSet previousSet);

    TqxBarCode128Symbology* GetSymbology() const;

private:
    struct TEncoding {
        String Text;
        String Encoded;
    };

    // The encoded text, built anew: start, data with code changes, check, stop.
    String EncodeText(const String& text);
    // Runs a size or paint request in which the text is encoded at most once.
    template <class Request> TqxBarCodeErrorType EncodingOnce(Request request);

    // Set while a request runs; FRequestEncoding holds the request's encoding once made. Both
    // are cleared when the request ends, so nothing is kept between requests.
    bool FInRequest = false;
    std::optional<TEncoding> FRequestEncoding;
};

class TqxBarCode128Symbology : public TqxCustomBarCodeSymbology {
public:
    // The base's display settings from any symbology; CharacterSet too from a Code 128
    // symbology, without a change notification.
    void Assign(const TPersistent* source) override;
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;

    // csAuto at first. The form layout always stores it: it declares no default.
    TqxBarCode128CharacterSet CharacterSet() const { return FCharacterSet; }
    // Stores a different value and calls Changed; an equal value does nothing.
    void SetCharacterSet(TqxBarCode128CharacterSet value);

private:
    TqxBarCode128CharacterSet FCharacterSet = csAuto;
};
