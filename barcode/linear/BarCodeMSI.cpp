/*
 * Encodes digit texts in MSI. Each character of the text plus its Luhn check digit becomes a
 * twelve-element pattern of its four bits. The row is framed by a three-element start and a
 * four-element stop pattern, with two modules of quiet zone on each side. The module-family base
 * assembles, sizes and draws the row; this generator supplies the patterns, the check digit and
 * the text rules, and widens the size to the display text. A compile-time check ties the pattern
 * table to the bits of each digit.
 */
#include "barcode/linear/BarCodeMSI.h"

#include "barcode/core/BarCodeSymbology.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using TPattern = std::u16string_view;

// The MSI digit patterns, indexed by digit: its four bits, most significant first, a 0 bit as
// "100" (narrow bar, wide space) and a 1 bit as "110" (wide bar, narrow space).
constexpr int CharModules = 12;
// For example, digit 5 is 0101, written as 100 110 100 110.
constexpr std::array<TPattern, 10> DigitPatterns{
    u"100100100100", u"100100100110", u"100100110100", u"100100110110", // 0-3
    u"100110100100", u"100110100110", u"100110110100", u"100110110110", // 4-7
    u"110100100100", u"110100100110",                                   // 8-9
};

// Run at compile time: each pattern must be CharModules long and its three-element groups must
// spell the digit's bits, most significant first, so a wrong entry fails the static_assert.
consteval bool PatternsAreTheDigitsBits() {
    for (std::size_t digit = 0; digit < DigitPatterns.size(); ++digit) {
        const TPattern pattern = DigitPatterns[digit];
        if (pattern.size() != CharModules)
            return false;
        for (std::size_t bit = 0; bit < 4; ++bit) {
            const bool set = ((digit >> (3 - bit)) & 1) != 0;
            if (pattern.substr(3 * bit, 3) != (set ? TPattern(u"110") : TPattern(u"100")))
                return false;
        }
    }
    return true;
}
static_assert(PatternsAreTheDigitsBits());

// The start is the same three elements as a 1 bit.
constexpr TPattern StartPattern = u"110";
constexpr TPattern StopPattern = u"1001";
constexpr int QuietZoneModules = 2;

// There is no range check here: CheckText admits only '0' to '9', so the value is 0 to 9.
int DigitValue(char16_t digit) {
    return digit - u'0';
}

} // namespace

// Example: for "1234", reading from the right, 4 doubles to 8, 3 stays, 2 doubles to 4 and 1
// stays; the sum is 16 and the check digit is (10 - 6) % 10 = 4. An empty text sums to 0 and gives
// "0".
String TqxBarCodeMSIGenerator::CalculateCheckDigit(std::u16string_view text) {
    int sum = 0;
    bool doubled = true; // the rightmost digit first
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        int value = DigitValue(*digit);
        if (doubled) {
            value *= 2;
            // For example, 7 doubled is 14, counted as 5.
            if (value > 9)
                value -= 9; // the sum of the two digits of the doubled value
        }
        sum += value;
        doubled = !doubled;
    }
    // The outer % 10 maps a sum already divisible by 10 to check digit 0 rather than 10.
    return String(1, static_cast<char16_t>(u'0' + (10 - sum % 10) % 10));
}

TqxBarCodeErrorType TqxBarCodeMSIGenerator::CheckText(const String& text) {
    return std::ranges::all_of(text, IsAsciiDigit) ? bceNone : bceInvalidCharacters;
}

String TqxBarCodeMSIGenerator::GetDisplayText(const String& text) {
    return GetEncodedText(text);
}

TSize TqxBarCodeMSIGenerator::CalculateBarCodeSize(const String& text, const TFont& font) {
    // Calls the module-family size explicitly, then widens it to the display text, which includes
    // the check digit.
    return WidenToDisplayText(TqxBarCodeEANTypeGenerator::CalculateBarCodeSize(text, font), text,
                              font);
}

int TqxBarCodeMSIGenerator::GetLeftQuietZone() {
    return QuietZoneModules;
}

int TqxBarCodeMSIGenerator::GetRightQuietZone() {
    return QuietZoneModules;
}

String TqxBarCodeMSIGenerator::GetEncodedText(const String& text) {
    return text + CalculateCheckDigit(text);
}

int TqxBarCodeMSIGenerator::GetCharModuleCount() {
    return CharModules;
}

String TqxBarCodeMSIGenerator::GetStartPattern() {
    return String(StartPattern);
}

String TqxBarCodeMSIGenerator::GetStopPattern() {
    return String(StopPattern);
}

void TqxBarCodeMSIGenerator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                        int& position) {
    // index is 1-based; DigitPatterns.at rejects any value outside 0 to 9.
    const int digit = DigitValue(encodedText.at(static_cast<std::size_t>(index - 1)));
    WritePattern(DigitPatterns.at(static_cast<std::size_t>(digit)), bits, position);
}

TqxCustomBarCodeGeneratorClass TqxBarCodeMSISymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeMSIGenerator, TqxCustomBarCodeGenerator>();
}
