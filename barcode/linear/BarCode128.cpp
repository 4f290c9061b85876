#include "barcode/linear/BarCode128.h"

#include "barcode/linear/BarSpacePattern.h"
#include "platform/rtl/Published.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using TPattern = std::u16string_view;

// The symbol character patterns of ISO/IEC 15417, indexed by symbol value: 11 modules each, '1'
// dark, from the left. Values 0 to 95 are data in sets A and B, 0 to 99 digit pairs in set C.
constexpr int SymbolModules = 11;
constexpr std::array<TPattern, 107> SymbolPatterns{
    u"11011001100", u"11001101100", u"11001100110", u"10010011000", u"10010001100", // 0-4
    u"10001001100", u"10011001000", u"10011000100", u"10001100100", u"11001001000", // 5-9
    u"11001000100", u"11000100100", u"10110011100", u"10011011100", u"10011001110", // 10-14
    u"10111001100", u"10011101100", u"10011100110", u"11001110010", u"11001011100", // 15-19
    u"11001001110", u"11011100100", u"11001110100", u"11101101110", u"11101001100", // 20-24
    u"11100101100", u"11100100110", u"11101100100", u"11100110100", u"11100110010", // 25-29
    u"11011011000", u"11011000110", u"11000110110", u"10100011000", u"10001011000", // 30-34
    u"10001000110", u"10110001000", u"10001101000", u"10001100010", u"11010001000", // 35-39
    u"11000101000", u"11000100010", u"10110111000", u"10110001110", u"10001101110", // 40-44
    u"10111011000", u"10111000110", u"10001110110", u"11101110110", u"11010001110", // 45-49
    u"11000101110", u"11011101000", u"11011100010", u"11011101110", u"11101011000", // 50-54
    u"11101000110", u"11100010110", u"11101101000", u"11101100010", u"11100011010", // 55-59
    u"11101111010", u"11001000010", u"11110001010", u"10100110000", u"10100001100", // 60-64
    u"10010110000", u"10010000110", u"10000101100", u"10000100110", u"10110010000", // 65-69
    u"10110000100", u"10011010000", u"10011000010", u"10000110100", u"10000110010", // 70-74
    u"11000010010", u"11001010000", u"11110111010", u"11000010100", u"10001111010", // 75-79
    u"10100111100", u"10010111100", u"10010011110", u"10111100100", u"10011110100", // 80-84
    u"10011110010", u"11110100100", u"11110010100", u"11110010010", u"11011011110", // 85-89
    u"11011110110", u"11110110110", u"10101111000", u"10100011110", u"10001011110", // 90-94
    u"10111101000", // 95: A US, B DEL
    u"10111100010", // 96: FNC3
    u"11110101000", // 97: FNC2
    u"11110100010", // 98: Shift
    u"10111011110", // 99: Code C (C: 99)
    u"10111101110", // 100: Code B (B: FNC4)
    u"11101011110", // 101: Code A (A: FNC4)
    u"11110101110", // 102: FNC1
    u"11010000100", // 103: Start A
    u"11010010000", // 104: Start B
    u"11010011100", // 105: Start C
    u"11000111010", // 106: Stop, followed by the final bar of the stop pattern
};

// Every symbol character is three bars and three spaces of 1 to 4 modules, beginning with a bar,
// and its bars cover an even number of modules (the parity that readers check).
consteval bool IsSymbolCharacter(TPattern pattern) {
    return IsBarSpacePattern(pattern, SymbolModules, 3, 4) &&
           std::ranges::count(pattern, u'1') % 2 == 0;
}

consteval bool AllDistinctSymbolCharacters() {
    for (std::size_t i = 0; i < SymbolPatterns.size(); ++i) {
        if (!IsSymbolCharacter(SymbolPatterns[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (SymbolPatterns[i] == SymbolPatterns[j])
                return false;
    }
    return true;
}
static_assert(AllDistinctSymbolCharacters());

constexpr TPattern StopPattern = u"11";

constexpr int QuietZoneModules = 10;

// Symbol values of the function characters.
constexpr int CodeCValue = 99;
constexpr int CodeBValue = 100;
constexpr int CodeAValue = 101;
constexpr int FNC1Value = 102;
constexpr int StartAValue = 103;
constexpr int StartBValue = 104;
constexpr int StartCValue = 105;
constexpr int StopValue = 106;
constexpr int CheckModulus = 103;
static_assert(SymbolPatterns.size() == StopValue + 1);

// The character of the encoded text for a symbol value of 0 and above.
char16_t SymbolCharacter(int value) {
    return static_cast<char16_t>(u' ' + value);
}

bool IsControl(char16_t character) {
    return character < u' ';
}

// A run of this many digits enters set C under csAuto.
constexpr int DigitsThatEnterC = 4;

// The digits with which the text from position (1-based) on begins, counted up to limit: the set
// choice never needs to know more.
int LeadingDigits(std::u16string_view text, int position, int limit) {
    const auto ahead =
        text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(limit));
    return static_cast<int>(std::ranges::find_if_not(ahead, IsAsciiDigit) - ahead.begin());
}

// The start symbol and the code change into each code set.
struct TCodeSetSymbols {
    int Start;
    int CodeChange;
};

const TCodeSetSymbols& CodeSetSymbols(TqxBarCode128CharacterSet codeSet) {
    static constexpr std::array<TCodeSetSymbols, 3> Symbols{{
        {StartAValue, CodeAValue}, // csA
        {StartBValue, CodeBValue}, // csB
        {StartCValue, CodeCValue}, // csC
    }};
    return Symbols.at(static_cast<std::size_t>(codeSet - csA));
}

constexpr std::u16string_view CharacterSetNames[] = {u"csAuto", u"csA", u"csB", u"csC"};

// Without a declared default: the form layout always holds it.
const bool Published = TPublished<TqxBarCode128Symbology>()
                           .Enumeration(u"CharacterSet", &TqxBarCode128Symbology::CharacterSet,
                                        &TqxBarCode128Symbology::SetCharacterSet, CharacterSetNames)
                           .Register();

} // namespace

// --- TqxBarCode128Generator ---

template <class Request> TqxBarCodeErrorType TqxBarCode128Generator::EncodingOnce(Request request) {
    class TRequestScope {
    public:
        explicit TRequestScope(TqxBarCode128Generator& generator)
            : FGenerator(generator)
            , FOuter(std::exchange(generator.FInRequest, true)) {}
        ~TRequestScope() {
            FGenerator.FInRequest = FOuter;
            if (!FOuter)
                FGenerator.FRequestEncoding.reset();
        }
        TRequestScope(const TRequestScope&) = delete;
        TRequestScope& operator=(const TRequestScope&) = delete;

    private:
        TqxBarCode128Generator& FGenerator;
        bool FOuter;
    };
    const TRequestScope scope(*this);
    return request();
}

TqxBarCodeErrorType TqxBarCode128Generator::CalculateSize(const String& text,
                                                          TqxCustomBarCodeSymbology* symbology,
                                                          const TFont& font, int& width,
                                                          int& height) {
    return EncodingOnce([&] {
        return TqxBarCodeEANTypeGenerator::CalculateSize(text, symbology, font, width, height);
    });
}

TqxBarCodeErrorType TqxBarCode128Generator::Paint(TqxBarCodeCustomPainter* painter,
                                                  const TRect& bounds, const String& text,
                                                  TqxCustomBarCodeSymbology* symbology,
                                                  const TFont& font) {
    return EncodingOnce(
        [&] { return TqxBarCodeEANTypeGenerator::Paint(painter, bounds, text, symbology, font); });
}

TqxBarCodeErrorType TqxBarCode128Generator::CheckText(const String& text) {
    return CheckCharacterSet(text, GetSymbology()->CharacterSet());
}

TSize TqxBarCode128Generator::CalculateBarCodeSize(const String& text, const TFont& font) {
    return WidenToDisplayText(TqxBarCodeEANTypeGenerator::CalculateBarCodeSize(text, font), text,
                              font);
}

int TqxBarCode128Generator::GetLeftQuietZone() {
    return QuietZoneModules;
}

int TqxBarCode128Generator::GetRightQuietZone() {
    return QuietZoneModules;
}

String TqxBarCode128Generator::GetEncodedText(const String& text) {
    if (!FInRequest)
        return EncodeText(text);
    if (!FRequestEncoding || FRequestEncoding->Text != text)
        FRequestEncoding = TEncoding{text, EncodeText(text)};
    return FRequestEncoding->Encoded;
}

String TqxBarCode128Generator::EncodeText(const String& text) {
    const TqxBarCode128CharacterSet fixedSet = GetSymbology()->CharacterSet();
    TqxBarCode128CharacterSet codeSet = fixedSet == csAuto ? csB : fixedSet;
    String encoded;
    int position = 1;
    while (position <= static_cast<int>(text.size())) {
        const TqxBarCode128CharacterSet previousSet = codeSet;
        const TqxBarCode128Symbol symbol = GetNextSymbol(text, position, previousSet);
        codeSet = symbol.CodeSet;
        if (encoded.empty()) {
            encoded += SymbolCharacter(CodeSetSymbols(codeSet).Start);
            if (NeedFNC1())
                encoded += SymbolCharacter(FNC1Value);
        } else if (codeSet != previousSet) {
            // A code change holds until the next one; Shift is never used.
            encoded += SymbolCharacter(CodeSetSymbols(codeSet).CodeChange);
        }
        encoded += symbol.Character;
    }
    if (encoded.empty())
        encoded += SymbolCharacter(CodeSetSymbols(codeSet).Start);
    encoded += CalculateCheckSymbol(encoded);
    encoded += SymbolCharacter(StopValue);
    return encoded;
}

int TqxBarCode128Generator::GetCharModuleCount() {
    return SymbolModules;
}

String TqxBarCode128Generator::GetStopPattern() {
    return String(StopPattern);
}

void TqxBarCode128Generator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                        int& position) {
    const int value = GetSymbolValue(encodedText.at(static_cast<std::size_t>(index - 1)));
    WritePattern(SymbolPatterns.at(static_cast<std::size_t>(value)), bits, position);
}

bool TqxBarCode128Generator::NeedFNC1() {
    return false;
}

TqxBarCodeErrorType
TqxBarCode128Generator::CheckCharacterSet(const String& text,
                                          TqxBarCode128CharacterSet characterSet) {
    if (characterSet == csC && text.size() % 2 != 0)
        return bceInvalidTextFormat;
    const bool invalid = std::ranges::any_of(
        text, [&](char16_t character) { return IsInvalidChar(character, characterSet); });
    return invalid ? bceInvalidTextFormat : bceNone;
}

bool TqxBarCode128Generator::IsInvalidChar(char16_t character,
                                           TqxBarCode128CharacterSet characterSet) {
    switch (characterSet) {
    case csA:
        return character > u'_';
    case csB:
        return character < u' ' || character > u'~';
    case csC:
        return !IsAsciiDigit(character);
    default:
        // DEL (127) is refused too, so the symbol of value 95 in set B is never produced.
        return character > u'~';
    }
}

int TqxBarCode128Generator::GetSymbolValue(char16_t character) {
    return IsControl(character) ? character + 64 : character - 32;
}

char16_t TqxBarCode128Generator::CalculateCheckSymbol(const String& encodedText) {
    int sum = 0;
    for (std::size_t place = 0; place < encodedText.size(); ++place) {
        // The start symbol weighs 1, as does the symbol right behind it.
        const int weight = std::max(static_cast<int>(place), 1);
        sum = (sum + GetSymbolValue(encodedText[place]) * weight) % CheckModulus;
    }
    return SymbolCharacter(sum);
}

TqxBarCode128Generator::TqxBarCode128Symbol
TqxBarCode128Generator::GetNextSymbol(const String& text, int& position,
                                      TqxBarCode128CharacterSet previousSet) {
    TqxBarCode128CharacterSet codeSet = GetSymbology()->CharacterSet();
    if (codeSet == csAuto) {
        if (NeedCodeC(text, position, previousSet))
            codeSet = csC;
        else if (NeedCodeA(text, position, previousSet))
            codeSet = csA;
        else
            codeSet = csB;
    }
    const auto at = [&](int number) { return text.at(static_cast<std::size_t>(number - 1)); };
    if (codeSet == csC) {
        const int pair = (at(position) - u'0') * 10 + (at(position + 1) - u'0');
        position += 2;
        return {codeSet, SymbolCharacter(pair)};
    }
    return {codeSet, at(position++)};
}

bool TqxBarCode128Generator::NeedCodeC(const String& text, int position,
                                       TqxBarCode128CharacterSet previousSet) {
    // Entering C costs a code change, and often one back, which three digits do not earn; once
    // in C, every pair saves a symbol. Four digits decide, so the count stops there.
    const int digits = LeadingDigits(text, position, DigitsThatEnterC);
    return digits >= DigitsThatEnterC || (digits >= 2 && previousSet == csC);
}

bool TqxBarCode128Generator::NeedCodeA(const String& text, int position,
                                       TqxBarCode128CharacterSet previousSet) {
    // The run of digits and control characters from position on holds a control character when
    // the first character after its leading digits is one. Where NeedCodeC answered no, fewer
    // than four digits lead, so the look-ahead ends within four characters.
    const auto rest = std::u16string_view(text).substr(static_cast<std::size_t>(position - 1));
    const int digits = LeadingDigits(text, position, DigitsThatEnterC);
    const auto next = static_cast<std::size_t>(digits);
    if (digits < DigitsThatEnterC && next < rest.size() && IsControl(rest[next]))
        return true;
    return previousSet == csA && !rest.empty() && IsAsciiDigit(rest.front());
}

TqxBarCode128Symbology* TqxBarCode128Generator::GetSymbology() const {
    return static_cast<TqxBarCode128Symbology*>(TqxCustomBarCodeGenerator::GetSymbology());
}

// --- TqxBarCode128Symbology ---

void TqxBarCode128Symbology::Assign(const TPersistent* source) {
    TqxCustomBarCodeSymbology::Assign(source);
    if (const auto* code128 = dynamic_cast<const TqxBarCode128Symbology*>(source))
        FCharacterSet = code128->FCharacterSet;
}

TqxCustomBarCodeGeneratorClass TqxBarCode128Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode128Generator, TqxCustomBarCodeGenerator>();
}

void TqxBarCode128Symbology::SetCharacterSet(TqxBarCode128CharacterSet value) {
    Store(FCharacterSet, value);
}
