/*
 * Encodes Code 93 and its full ASCII form. A text is checked against the 43 data rows of the
 * character table. GetEncodedText then appends the C and K check characters, each a weighted sum
 * of table values modulo 47, and EncodeChar writes each character's nine-module row between the
 * start and stop patterns. The full ASCII generator first rewrites each code 0 to 127 through
 * FullASCIIExpansion, placing a shift placeholder before a data character where one is needed, and
 * passes the result down the same path, so shifts count in both check sums. Compile-time checks
 * hold the tables to the shapes the encoding relies on.
 */
#include "barcode/linear/BarCode93.h"

#include "barcode/core/BarCodeSymbology.h"
#include "barcode/linear/BarSpacePattern.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using TPattern = std::u16string_view;

struct TCode93Character {
    char16_t Character; // as it stands in an encoded text
    TPattern Pattern;   // 9 modules from the left, '1' dark
};

// The symbol characters of AIM USS-93, indexed by value. The four shift characters have no
// character of their own in a text; an encoded text holds them as ':', ';', '<' and '=', which
// the plain symbology rejects, so they never clash with data.
constexpr int CharModules = 9;
constexpr int DataCharacterCount = 43;
// The row index is the symbol value: 0 to 42 are data and 43 to 46 are the shifts. A check
// character is the row at sum mod 47, so it can be a shift row, and it is then drawn with that
// row's pattern.
constexpr std::array<TCode93Character, 47> Code93Characters{{
    {u'0', u"100010100"}, {u'1', u"101001000"}, {u'2', u"101000100"}, // 0-2
    {u'3', u"101000010"}, {u'4', u"100101000"}, {u'5', u"100100100"}, // 3-5
    {u'6', u"100100010"}, {u'7', u"101010000"}, {u'8', u"100010010"}, // 6-8
    {u'9', u"100001010"}, {u'A', u"110101000"}, {u'B', u"110100100"}, // 9-11
    {u'C', u"110100010"}, {u'D', u"110010100"}, {u'E', u"110010010"}, // 12-14
    {u'F', u"110001010"}, {u'G', u"101101000"}, {u'H', u"101100100"}, // 15-17
    {u'I', u"101100010"}, {u'J', u"100110100"}, {u'K', u"100011010"}, // 18-20
    {u'L', u"101011000"}, {u'M', u"101001100"}, {u'N', u"101000110"}, // 21-23
    {u'O', u"100101100"}, {u'P', u"100010110"}, {u'Q', u"110110100"}, // 24-26
    {u'R', u"110110010"}, {u'S', u"110101100"}, {u'T', u"110100110"}, // 27-29
    {u'U', u"110010110"}, {u'V', u"110011010"}, {u'W', u"101101100"}, // 30-32
    {u'X', u"101100110"}, {u'Y', u"100110110"}, {u'Z', u"100111010"}, // 33-35
    {u'-', u"100101110"}, {u'.', u"111010100"}, {u' ', u"111010010"}, // 36-38
    {u'$', u"111001010"}, {u'/', u"101101110"}, {u'+', u"101110110"}, // 39-41
    {u'%', u"110101110"},                                             // 42
    {u':', u"100100110"}, {u';', u"111011010"},                       // 43 ($), 44 (%)
    {u'<', u"111010110"}, {u'=', u"100110010"},                       // 45 (/), 46 (+)
}};
constexpr char16_t ShiftDollar = u':';
constexpr char16_t ShiftPercent = u';';
constexpr char16_t ShiftSlash = u'<';
constexpr char16_t ShiftPlus = u'=';
// Marks a range that needs no shift. It is only compared and never appended.
constexpr char16_t NoShift = 0;

constexpr TPattern StartPattern = u"101011110";
// Ten modules: the start pattern and a closing one-module bar, as the assert below requires.
constexpr TPattern StopPattern = u"1010111101";

// Every character has three bars and three spaces, each 1 to 4 modules, beginning with a bar.
constexpr bool IsSymbolCharacter(TPattern pattern) {
    return IsBarSpacePattern(pattern, CharModules, 3, 4);
}

// No two rows share a character or a pattern, and none is the start/stop character.
consteval bool CharactersAndPatternsDistinct() {
    // Compares every pair of rows. Distinct characters keep each value unique in GetCharValue, and
    // distinct patterns keep each value drawn differently.
    for (std::size_t i = 0; i < Code93Characters.size(); ++i) {
        if (Code93Characters[i].Pattern == StartPattern)
            return false;
        for (std::size_t j = i + 1; j < Code93Characters.size(); ++j)
            if (Code93Characters[i].Character == Code93Characters[j].Character ||
                Code93Characters[i].Pattern == Code93Characters[j].Pattern)
                return false;
    }
    return true;
}
static_assert(std::ranges::all_of(Code93Characters, [](const TCode93Character& row) {
    return IsSymbolCharacter(row.Pattern);
}));
static_assert(IsSymbolCharacter(StartPattern));
static_assert(CharactersAndPatternsDistinct());
static_assert(StopPattern.size() == CharModules + 1 && StopPattern.starts_with(StartPattern) &&
              StopPattern.back() == u'1');

// The full-ASCII expansion of AIM USS-93: the codes First to Last become Shift (if any) followed
// by FirstLetter + (code - First).
struct TExpansionRange {
    char16_t First;
    char16_t Last;
    char16_t Shift;
    char16_t FirstLetter;
};
// Example: 'a' (97) becomes '=' then 'A', '!' (33) becomes '<' then 'A', and ':' (58) becomes '<'
// then 'Z'.
constexpr std::array<TExpansionRange, 14> FullASCIIExpansion{{
    {0, 0, ShiftPercent, u'U'},     // NUL
    {1, 26, ShiftDollar, u'A'},     // SOH to SUB
    {27, 31, ShiftPercent, u'A'},   // ESC to US
    {32, 32, NoShift, u' '},        // space
    {33, 47, ShiftSlash, u'A'},     // "!" to "/", including "$%+-./"
    {48, 57, NoShift, u'0'},        // digits
    {58, 58, ShiftSlash, u'Z'},     // ":"
    {59, 63, ShiftPercent, u'F'},   // ";" to "?"
    {64, 64, ShiftPercent, u'V'},   // "@"
    {65, 90, NoShift, u'A'},        // upper-case letters
    {91, 95, ShiftPercent, u'K'},   // "[" to "_"
    {96, 96, ShiftPercent, u'W'},   // "`"
    {97, 122, ShiftPlus, u'A'},     // lower-case letters
    {123, 127, ShiftPercent, u'P'}, // "{" to DEL
}};
constexpr char16_t HighestFullASCIICode = 127;

// The ranges follow each other from 0 to 127, and every expansion is made of data characters
// after at most one shift.
consteval bool ExpansionCoversEveryCode() {
    char16_t next = 0;
    for (const TExpansionRange& range : FullASCIIExpansion) {
        // Requiring First == next makes the ranges run on from 0 with no gap or overlap. Together
        // with the final test, this means exactly one range holds each code 0 to 127.
        if (range.First != next || range.Last < range.First)
            return false;
        const char16_t lastLetter = range.FirstLetter + (range.Last - range.First);
        // Only the 43 data rows count, so no range can produce a shift placeholder as its letter.
        const auto isDataCharacter = [](char16_t character) {
            return std::ranges::any_of(Code93Characters.begin(),
                                       Code93Characters.begin() + DataCharacterCount,
                                       [&](const auto& row) { return row.Character == character; });
        };
        // Only the two ends are tested. Every range in this table stays within 'A' to 'Z' or '0'
        // to '9', or is the space alone, so the letters between are data characters too.
        if (!isDataCharacter(range.FirstLetter) || !isDataCharacter(lastLetter))
            return false;
        next = range.Last + 1;
    }
    return next == HighestFullASCIICode + 1;
}
static_assert(ExpansionCoversEveryCode());

// Largest weights of the C and K check characters. After the largest, the weights start again at
// 1.
constexpr int WeightsOfC = 20;
constexpr int WeightsOfK = 15;
constexpr int QuietZoneModules = 10;

} // namespace

// --- TqxBarCode93Generator ---

char16_t TqxBarCode93Generator::CalculateCheckChar(std::u16string_view text, int maxWeight) {
    const auto length = static_cast<int>(text.size());
    int sum = 0;
    for (int i = 1; i <= length; ++i) {
        // The last character gets weight 1 and weights rise leftwards, wrapping after maxWeight.
        // With 20, the 21st character from the end gets 1 again.
        const int weight = (length - i) % maxWeight + 1;
        sum += weight * GetCharValue(text[static_cast<std::size_t>(i - 1)]);
    }
    return Code93Characters[static_cast<std::size_t>(sum) % Code93Characters.size()].Character;
}

int TqxBarCode93Generator::GetCharValue(char16_t character) {
    const auto row = std::ranges::find(Code93Characters, character, &TCode93Character::Character);
    return row == Code93Characters.end() ? -1 : static_cast<int>(row - Code93Characters.begin());
}

TqxBarCodeErrorType TqxBarCode93Generator::CheckText(const String& text) {
    const bool valid = std::ranges::all_of(text, [](char16_t character) {
        const int value = GetCharValue(character);
        // The shift placeholders have values 43 to 46 and fail here, so ':', ';', '<' and '=' are
        // rejected as data.
        return value >= 0 && value < DataCharacterCount;
    });
    return valid ? bceNone : bceInvalidCharacters;
}

TSize TqxBarCode93Generator::CalculateBarCodeSize(const String& text, const TFont& font) {
    return WidenToDisplayText(TqxBarCodeEANTypeGenerator::CalculateBarCodeSize(text, font), text,
                              font);
}

int TqxBarCode93Generator::GetLeftQuietZone() {
    return QuietZoneModules;
}

int TqxBarCode93Generator::GetRightQuietZone() {
    return QuietZoneModules;
}

String TqxBarCode93Generator::GetEncodedText(const String& text) {
    String encoded = text;
    encoded += CalculateCheckChar(encoded, WeightsOfC);
    // K is computed after C is appended, so its sum includes C. Example: "AB" gives C = 2 × 10 + 1
    // × 11 = 31, which is 'V'. K over "ABV" is 3 × 10 + 2 × 11 + 1 × 31 = 83, and 83 mod 47 = 36
    // is '-', giving "ABV-". An empty text gives "00".
    encoded += CalculateCheckChar(encoded, WeightsOfK);
    return encoded;
}

int TqxBarCode93Generator::GetCharModuleCount() {
    // EncodeChar leaves no gap, so the character patterns follow each other directly.
    return CharModules;
}

String TqxBarCode93Generator::GetStartPattern() {
    return String(StartPattern);
}

String TqxBarCode93Generator::GetStopPattern() {
    return String(StopPattern);
}

void TqxBarCode93Generator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                       int& position) {
    // index counts from 1 into the encoded text.
    const int value = GetCharValue(encodedText.at(static_cast<std::size_t>(index - 1)));
    WritePattern(Code93Characters.at(static_cast<std::size_t>(value)).Pattern, bits, position);
}

// --- TqxBarCode93ExtendedGenerator ---

TqxBarCodeErrorType TqxBarCode93ExtendedGenerator::CheckText(const String& text) {
    const bool valid = std::ranges::all_of(
        text, [](char16_t character) { return character <= HighestFullASCIICode; });
    return valid ? bceNone : bceInvalidCharacters;
}

String TqxBarCode93ExtendedGenerator::GetEncodedText(const String& text) {
    String expansion;
    // Each code becomes at most two characters.
    expansion.reserve(2 * text.size());
    for (const char16_t code : text) {
        // This search always finds a range, because CheckText keeps codes at or below 127 and the
        // ranges cover 0 to 127.
        const auto range = std::ranges::find_if(FullASCIIExpansion, [&](const auto& candidate) {
            return code >= candidate.First && code <= candidate.Last;
        });
        if (range->Shift != NoShift)
            expansion += range->Shift;
        expansion += static_cast<char16_t>(range->FirstLetter + (code - range->First));
    }
    // Both check characters are computed over the expansion, shifts included.
    return TqxBarCode93Generator::GetEncodedText(expansion);
}

// --- Symbologies ---

TqxCustomBarCodeGeneratorClass TqxBarCode93Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode93Generator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TqxBarCode93ExtendedSymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode93ExtendedGenerator, TqxCustomBarCodeGenerator>();
}
