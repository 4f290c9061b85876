/*
 * Encodes Code 11. Each character's value (a digit's own value, or 10 for '-') selects a
 * six-element wide/narrow pattern from the table. The encoded text is the text followed by its C
 * check character and, beyond nine characters, its K check character. Static assertions check the
 * tables at compile time, so an edited pattern of the wrong shape fails to build.
 */
#include "barcode/linear/BarCode11.h"

#include "barcode/linear/WideNarrowPattern.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The Code 11 characters by value ('0'-'9', then '-'): five elements, three bars and two spaces,
// followed by the narrow space between characters.
constexpr std::size_t CharacterElements = 6;
constexpr std::array<std::u16string_view, 11> CharacterPatterns{
    u"000010", u"100010", u"010010", u"110000", u"001010", u"101000", // 0-5
    u"011000", u"000110", u"100100", u"100000", u"001000",            // 6-9, '-'
};
// Each character pattern must have six wide/narrow elements, one or two of them wide, and must end
// in the narrow inter-character space.
static_assert(std::ranges::all_of(CharacterPatterns, [](std::u16string_view pattern) {
    const std::size_t wide = WideElementCount(pattern);
    return IsWideNarrowPattern(pattern, CharacterElements) && (wide == 1 || wide == 2) &&
           pattern.back() == u'0';
}));

// The start/stop character (narrow bar, narrow space, wide bar, wide space, narrow bar) and the
// narrow space after it.
constexpr std::u16string_view StartStopPattern = u"001100";
static_assert(IsWideNarrowPattern(StartStopPattern, CharacterElements) &&
              StartStopPattern.back() == u'0');

constexpr int QuietZone = 2;
constexpr char16_t Hyphen = u'-';
constexpr int HyphenValue = 10;
// Texts of up to nine characters get only C; ten or more also get K.
constexpr std::size_t LongestTextWithoutK = 9;

bool IsCode11Character(char16_t character) {
    return TqxBarCode11Generator::GetCharValue(character) >= 0;
}

// The check character of text whose weights run 1, 2, ... weightCycle, 1, 2, ... from the right.
char16_t CalculateCheckChar(std::u16string_view text, int weightCycle) {
    int sum = 0;
    int position = 0;
    // Every character must be a Code 11 character, as CheckText ensures.
    for (auto character = text.rbegin(); character != text.rend(); ++character, ++position)
        sum += (position % weightCycle + 1) * TqxBarCode11Generator::GetCharValue(*character);
    const int value = sum % 11;
    return value == HyphenValue ? Hyphen : static_cast<char16_t>(u'0' + value);
}

} // namespace

String TqxBarCode11Generator::CalculateCheckChars(const String& text) {
    // For an empty text the sum is 0, so C is '0'.
    const String c(1, CalculateCheckChar(text, 10));
    if (text.size() <= LongestTextWithoutK)
        return c;
    // K weighs C as the rightmost character. For "0000000001", C is '1', and K over "00000000011"
    // is 1×1 + 1×2 = 3, giving '3'.
    return c + CalculateCheckChar(text + c, 9);
}

int TqxBarCode11Generator::GetCharValue(char16_t character) {
    if (IsAsciiDigit(character))
        return character - u'0';
    return character == Hyphen ? HyphenValue : -1;
}

TqxBarCodeErrorType TqxBarCode11Generator::CheckText(const String& text) {
    // An empty text passes this check.
    return std::ranges::all_of(text, IsCode11Character) ? bceNone : bceInvalidCharacters;
}

int TqxBarCode11Generator::GetLeftQuietZone() {
    return QuietZone;
}

int TqxBarCode11Generator::GetRightQuietZone() {
    return QuietZone;
}

String TqxBarCode11Generator::GetEncodedText(const String& text) {
    return text + CalculateCheckChars(text);
}

int TqxBarCode11Generator::GetCharModuleCount() {
    return static_cast<int>(CharacterElements);
}

String TqxBarCode11Generator::GetStartPattern() {
    return String(StartStopPattern);
}

String TqxBarCode11Generator::GetStopPattern() {
    return String(StartStopPattern);
}

void TqxBarCode11Generator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                       int& position) {
    // The index is 1-based. After CheckText, and with check characters that are digits or '-', the
    // value stays between 0 and 10.
    const int value = GetCharValue(encodedText.at(static_cast<std::size_t>(index - 1)));
    WritePattern(CharacterPatterns.at(static_cast<std::size_t>(value)), bits, position);
}

TqxBarCode11Symbology::TqxBarCode11Symbology() {
    SetWideNarrowRatio(2.0f);
}

TqxCustomBarCodeGeneratorClass TqxBarCode11Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode11Generator, TqxCustomBarCodeGenerator>();
}
