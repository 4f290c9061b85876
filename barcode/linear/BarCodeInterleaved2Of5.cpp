/*
 * Interleaved 2 of 5 turns a text of digits into pairs: an optional modulo-10 check digit is
 * appended, then a leading '0' makes the count even. The first digit of each pair is written into
 * the bars and the second into the spaces. EncodeChar writes one bit per element, set for a wide
 * element, between the start and stop patterns.
 */
#include "barcode/linear/BarCodeInterleaved2Of5.h"

#include "barcode/linear/WideNarrowPattern.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The digit patterns of ISO/IEC 16390 by digit value: five elements, two of them wide.
constexpr std::size_t DigitElements = 5;
// '1' marks a wide element.
constexpr std::array<std::u16string_view, 10> DigitPatterns{
    u"00110", u"10001", u"01001", u"11000", u"00101", // 0-4
    u"10100", u"01100", u"00011", u"10010", u"01010", // 5-9
};
// Checked at compile time: each pattern has five elements, exactly two of them wide.
static_assert(std::ranges::all_of(DigitPatterns, [](std::u16string_view pattern) {
    return IsWideNarrowPattern(pattern, DigitElements) && WideElementCount(pattern) == 2;
}));

// Narrow bar, narrow space, narrow bar, narrow space.
constexpr std::u16string_view StartPattern = u"0000";
constexpr std::u16string_view StopPattern = u"100";
constexpr int QuietZone = 10;

// A character below '0' wraps to a huge index, so at() throws for any non-digit; CheckText keeps
// such text out.
std::u16string_view DigitPattern(char16_t digit) {
    return DigitPatterns.at(static_cast<std::size_t>(digit - u'0'));
}

// Registers the published properties during static initialisation; the value itself is never read.
const bool Published = PublishChecksumAndWideNarrowRatio<TqxBarCodeInterleaved2Of5Symbology>();

} // namespace

// Weight 3 on the rightmost digit, alternating with 1 leftwards: "123" gives 3x3 + 2x1 + 1x3 = 14,
// and (10 - 4) % 10 = 6, so '6'. An empty text gives '0'.
String TqxBarCodeInterleaved2Of5Generator::CalculateCheckDigit(const String& digits) {
    int sum = 0;
    int weight = 3;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        sum += (*digit - u'0') * weight;
        weight = 4 - weight;
    }
    return String(1, static_cast<char16_t>(u'0' + (10 - sum % 10) % 10));
}

TqxBarCodeErrorType TqxBarCodeInterleaved2Of5Generator::CheckText(const String& text) {
    return std::ranges::all_of(text, IsAsciiDigit) ? bceNone : bceInvalidCharacters;
}

String TqxBarCodeInterleaved2Of5Generator::GetDisplayText(const String& text) {
    return GetEncodedText(text);
}

int TqxBarCodeInterleaved2Of5Generator::GetLeftQuietZone() {
    return QuietZone;
}

int TqxBarCodeInterleaved2Of5Generator::GetRightQuietZone() {
    return QuietZone;
}

// The check digit is computed over the unpadded text and the zero is added afterwards: "12"
// becomes "123", then "0123".
String TqxBarCodeInterleaved2Of5Generator::GetEncodedText(const String& text) {
    String encoded = text;
    if (GetSymbology()->Checksum())
        encoded += CalculateCheckDigit(text);
    if (encoded.size() % 2 != 0)
        encoded.insert(0, 1, u'0');
    return encoded;
}

int TqxBarCodeInterleaved2Of5Generator::GetCharModuleCount() {
    return static_cast<int>(DigitElements);
}

String TqxBarCodeInterleaved2Of5Generator::GetStartPattern() {
    return String(StartPattern);
}

String TqxBarCodeInterleaved2Of5Generator::GetStopPattern() {
    return String(StopPattern);
}

void TqxBarCodeInterleaved2Of5Generator::EncodeChar(const String& encodedText, TqxBitArray& bits,
                                                    int index, int& position) {
    // The even index's digit is already written into the spaces of its pair.
    if (index % 2 == 0)
        return;
    // index is 1-based, so index - 1 and index are the pair's two digits.
    const std::u16string_view inBars =
        DigitPattern(encodedText.at(static_cast<std::size_t>(index - 1)));
    const std::u16string_view inSpaces =
        DigitPattern(encodedText.at(static_cast<std::size_t>(index)));
    // Each element alternates, bar from the first digit and space from the second, giving ten bits
    // per pair.
    for (std::size_t k = 0; k < DigitElements; ++k) {
        bits.at(static_cast<std::size_t>(position++)) = inBars[k] == u'1' ? bit1 : bit0;
        bits.at(static_cast<std::size_t>(position++)) = inSpaces[k] == u'1' ? bit1 : bit0;
    }
}

TqxBarCodeInterleaved2Of5Symbology* TqxBarCodeInterleaved2Of5Generator::GetSymbology() const {
    return static_cast<TqxBarCodeInterleaved2Of5Symbology*>(
        TqxBarCodeITFTypeGenerator::GetSymbology());
}

TqxCustomBarCodeGeneratorClass TqxBarCodeInterleaved2Of5Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeInterleaved2Of5Generator, TqxCustomBarCodeGenerator>();
}
