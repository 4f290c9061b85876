/*
 * Encodes Code 39 and its full ASCII form. A text is checked against the 43-row character table,
 * where each character's value is its row. The encoded text gets the modulo-43 check character
 * when the symbology's Checksum is set. EncodeChar writes each character's nine elements and then
 * skips a one-element gap. The start pattern carries the same gap and the stop pattern has none.
 * The full ASCII generator first spells each code 0 to 127 through FullASCII, then hands the
 * spelling to the Code 39 path, so the bars and the check character come from the spelling while
 * the display keeps the original text.
 */
#include "barcode/linear/BarCode39.h"

#include "barcode/linear/WideNarrowPattern.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TCode39Character {
    char16_t Character;
    std::u16string_view Pattern;
};

// The characters of ISO/IEC 16388 in value order, each with its nine elements (bar, space, ...,
// bar), three of them wide.
constexpr std::size_t CharacterElements = 9;
// A row's index is the character's value, which GetCharValue returns and CalculateCheckChar sums,
// so reordering rows changes every check character.
constexpr std::array<TCode39Character, 43> Characters{{
    {u'0', u"000110100"}, {u'1', u"100100001"}, {u'2', u"001100001"}, {u'3', u"101100000"},
    {u'4', u"000110001"}, {u'5', u"100110000"}, {u'6', u"001110000"}, {u'7', u"000100101"},
    {u'8', u"100100100"}, {u'9', u"001100100"}, {u'A', u"100001001"}, {u'B', u"001001001"},
    {u'C', u"101001000"}, {u'D', u"000011001"}, {u'E', u"100011000"}, {u'F', u"001011000"},
    {u'G', u"000001101"}, {u'H', u"100001100"}, {u'I', u"001001100"}, {u'J', u"000011100"},
    {u'K', u"100000011"}, {u'L', u"001000011"}, {u'M', u"101000010"}, {u'N', u"000010011"},
    {u'O', u"100010010"}, {u'P', u"001010010"}, {u'Q', u"000000111"}, {u'R', u"100000110"},
    {u'S', u"001000110"}, {u'T', u"000010110"}, {u'U', u"110000001"}, {u'V', u"011000001"},
    {u'W', u"111000000"}, {u'X', u"010010001"}, {u'Y', u"110010000"}, {u'Z', u"011010000"},
    {u'-', u"010000101"}, {u'.', u"110000100"}, {u' ', u"011000100"}, {u'$', u"010101000"},
    {u'/', u"010100010"}, {u'+', u"010001010"}, {u'%', u"000101010"},
}};
static_assert(std::ranges::all_of(Characters, [](const TCode39Character& row) {
    return IsWideNarrowPattern(row.Pattern, CharacterElements) &&
           WideElementCount(row.Pattern) == 3;
}));

// The '*' of the human-readable form, never part of the text.
constexpr std::u16string_view StartStopPattern = u"010010100";
static_assert(IsWideNarrowPattern(StartStopPattern, CharacterElements) &&
              WideElementCount(StartStopPattern) == 3);
constexpr int QuietZone = 10;

// The full ASCII spelling of each character code 0 to 127 in Code 39 characters: '$' shifts to
// the control characters, '%' to the remaining punctuation and controls, '/' to punctuation, '+'
// to the lower-case letters. "-" and "." are spelt "/M" and "/N" rather than as themselves;
// full ASCII readers turn both spellings into the same characters.
constexpr std::array<std::u16string_view, 128> FullASCII{
    u"%U", u"$A", u"$B", u"$C", u"$D", u"$E", u"$F", u"$G", // 0-7
    u"$H", u"$I", u"$J", u"$K", u"$L", u"$M", u"$N", u"$O", // 8-15
    u"$P", u"$Q", u"$R", u"$S", u"$T", u"$U", u"$V", u"$W", // 16-23
    u"$X", u"$Y", u"$Z", u"%A", u"%B", u"%C", u"%D", u"%E", // 24-31
    u" ",  u"/A", u"/B", u"/C", u"/D", u"/E", u"/F", u"/G", // 32-39:  !"#$%&'
    u"/H", u"/I", u"/J", u"/K", u"/L", u"/M", u"/N", u"/O", // 40-47: ()*+,-./
    u"0",  u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  // 48-55
    u"8",  u"9",  u"/Z", u"%F", u"%G", u"%H", u"%I", u"%J", // 56-63: 89:;<=>?
    u"%V", u"A",  u"B",  u"C",  u"D",  u"E",  u"F",  u"G",  // 64-71: @A-G
    u"H",  u"I",  u"J",  u"K",  u"L",  u"M",  u"N",  u"O",  // 72-79
    u"P",  u"Q",  u"R",  u"S",  u"T",  u"U",  u"V",  u"W",  // 80-87
    u"X",  u"Y",  u"Z",  u"%K", u"%L", u"%M", u"%N", u"%O", // 88-95: XYZ[\]^_
    u"%W", u"+A", u"+B", u"+C", u"+D", u"+E", u"+F", u"+G", // 96-103: `a-g
    u"+H", u"+I", u"+J", u"+K", u"+L", u"+M", u"+N", u"+O", // 104-111
    u"+P", u"+Q", u"+R", u"+S", u"+T", u"+U", u"+V", u"+W", // 112-119
    u"+X", u"+Y", u"+Z", u"%P", u"%Q", u"%R", u"%S", u"%T", // 120-127: xyz{|}~ DEL
};
// Each spelling has one or two characters, all of them found in Characters, so an expansion never
// gives GetCharValue a -1 in CalculateCheckChar or EncodeChar.
static_assert(std::ranges::all_of(FullASCII, [](std::u16string_view spelling) {
    return !spelling.empty() && spelling.size() <= 2 &&
           std::ranges::all_of(spelling, [](char16_t character) {
               return std::ranges::any_of(Characters, [&](const TCode39Character& row) {
                   return row.Character == character;
               });
           });
}));

bool IsCode39Character(char16_t character) {
    return TqxBarCode39Generator::GetCharValue(character) >= 0;
}

// Joins the spellings in order, and an empty text gives an empty expansion. FullASCII.at throws
// std::out_of_range for a code of 128 or more, which the extended CheckText rejects first.
// Example: "a-" becomes "+A/M".
String ExpandToFullASCII(const String& text) {
    String expanded;
    for (const char16_t character : text)
        expanded += FullASCII.at(character);
    return expanded;
}

// Code 39 full ASCII inherits both.
const bool Published = PublishChecksumAndWideNarrowRatio<TqxBarCode39Symbology>();

} // namespace

// --- TqxBarCode39Generator ---

String TqxBarCode39Generator::CalculateCheckChar(const String& text) {
    // Example: "AB1" sums 10 + 11 + 1 = 22, and row 22 is 'M'.
    int sum = 0;
    for (const char16_t character : text)
        sum += GetCharValue(character);
    return String(1, Characters.at(static_cast<std::size_t>(sum % 43)).Character);
}

int TqxBarCode39Generator::GetCharValue(char16_t character) {
    const auto row = std::ranges::find(Characters, character, &TCode39Character::Character);
    return row == Characters.end() ? -1 : static_cast<int>(row - Characters.begin());
}

String TqxBarCode39Generator::GetStartStopPattern() {
    return String(StartStopPattern);
}

TqxBarCodeErrorType TqxBarCode39Generator::CheckText(const String& text) {
    // An empty text passes. A single lower-case letter or '*' fails the whole text.
    return std::ranges::all_of(text, IsCode39Character) ? bceNone : bceInvalidCharacters;
}

String TqxBarCode39Generator::GetDisplayText(const String& text) {
    return GetEncodedText(text);
}

int TqxBarCode39Generator::GetLeftQuietZone() {
    return QuietZone;
}

int TqxBarCode39Generator::GetRightQuietZone() {
    return QuietZone;
}

String TqxBarCode39Generator::GetEncodedText(const String& text) {
    return GetSymbology()->Checksum() ? text + CalculateCheckChar(text) : text;
}

int TqxBarCode39Generator::GetCharModuleCount() {
    // The extra unit is the inter-character gap that EncodeChar steps over after each character's
    // nine elements.
    return static_cast<int>(CharacterElements) + 1;
}

String TqxBarCode39Generator::GetStartPattern() {
    // The trailing "0" gives the start character the same gap that EncodeChar leaves after each
    // data character.
    return GetStartStopPattern() + u"0";
}

String TqxBarCode39Generator::GetStopPattern() {
    return GetStartStopPattern();
}

void TqxBarCode39Generator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                       int& position) {
    // index counts from 1 into the encoded text.
    const int value = GetCharValue(encodedText.at(static_cast<std::size_t>(index - 1)));
    WritePattern(Characters.at(static_cast<std::size_t>(value)).Pattern, bits, position);
    ++position;
}

TqxBarCode39Symbology* TqxBarCode39Generator::GetSymbology() const {
    // The cast assumes the generator serves a TqxBarCode39Symbology or a class derived from it, as
    // GetGeneratorClass below pairs them.
    return static_cast<TqxBarCode39Symbology*>(TqxBarCodeITFTypeGenerator::GetSymbology());
}

// --- TqxBarCode39ExtendedGenerator ---

TqxBarCodeErrorType TqxBarCode39ExtendedGenerator::CheckText(const String& text) {
    // Any code below 128 passes, control characters included, because each has a FullASCII
    // spelling.
    return std::ranges::all_of(text,
                               [](char16_t character) { return character < FullASCII.size(); })
               ? bceNone
               : bceInvalidCharacters;
}

String TqxBarCode39ExtendedGenerator::GetDisplayText(const String& text) {
    if (!GetSymbology()->Checksum())
        return text;
    // The check character comes from the spelling, matching the one in the bars. Example: "a"
    // spells "+A", values 41 + 10 = 51, and 51 mod 43 = 8, so "a8" is shown.
    return text + CalculateCheckChar(ExpandToFullASCII(text));
}

// Example with Checksum: "ab" spells "+A+B", values 41 + 10 + 41 + 11 = 103, and 103 mod 43 = 17,
// giving "+A+BH".
String TqxBarCode39ExtendedGenerator::GetEncodedText(const String& text) {
    // The check character is that of the expansion, as Code 39 computes it.
    return TqxBarCode39Generator::GetEncodedText(ExpandToFullASCII(text));
}

TqxBarCode39ExtendedSymbology* TqxBarCode39ExtendedGenerator::GetSymbology() const {
    return static_cast<TqxBarCode39ExtendedSymbology*>(TqxBarCode39Generator::GetSymbology());
}

// --- Symbologies ---

TqxCustomBarCodeGeneratorClass TqxBarCode39Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode39Generator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TqxBarCode39ExtendedSymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCode39ExtendedGenerator, TqxCustomBarCodeGenerator>();
}
