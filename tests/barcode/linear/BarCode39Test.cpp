// Code 39 and its full ASCII form: encoded and shown texts, check characters, element counts and
// widths, invalid characters, quiet zones, and symbols painted into a bitmap and read back with
// zxing-cpp.

#include "barcode/linear/BarCode39.h"

#include "tests/barcode/linear/WideNarrowTestSupport.h"

namespace {

using TPlain = TqxBarCode39Symbology;
using TExtended = TqxBarCode39ExtendedSymbology;

// The 43 characters in value order.
const String AllCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Every character code from first to last.
String CodeRange(char16_t first, char16_t last) {
    String text;
    for (char16_t code = first; code <= last; ++code)
        text += code;
    return text;
}

TEST(Code39, EncodedAndShownTextsAndElementCounts) {
    const TTextCase cases[] = {
        {u"CODE39", true, u"CODE39W", u"CODE39W", 89,
         "values add up to 75, mod 43 = 32 is W: 10 + 70 + 9"},
        {u"CODE39", false, u"CODE39", u"CODE39", 79, "without check character: 10 + 60 + 9"},
        {u"", true, u"0", u"0", 29, "the check character of nothing is 0"},
        {u"", false, u"", u"", 19, "start and stop patterns alone"},
        {u"%", true, u"%%", u"%%", 39, "value 42 is its own check character"},
        {u"$ +", true, u"$ +W", u"$ +W", 59, "39 + 38 + 41 = 118, mod 43 = 32 is W"},
    };
    ExpectTexts<TPlain, TqxBarCode39Generator>(cases);
}

TEST(Code39, CharacterValuesAreTheirPlaceInTheCharacterSet) {
    for (std::size_t value = 0; value < AllCharacters.size(); ++value)
        EXPECT_EQ(TqxBarCode39Generator::GetCharValue(AllCharacters[value]),
                  static_cast<int>(value));
    EXPECT_EQ(TqxBarCode39Generator::GetCharValue(u'*'), -1);
    EXPECT_EQ(TqxBarCode39Generator::GetCharValue(u'a'), -1);
}

TEST(Code39, OnlyTheFortyThreeCharactersAreValid) {
    const TCheckCase cases[] = {
        {u"", bceNone, "empty text"},
        {AllCharacters, bceNone, "all 43 characters"},
        {u"Code", bceInvalidCharacters, "lower-case letters"},
        {u"A*B", bceInvalidCharacters, "the start/stop character"},
        {u"A#B", bceInvalidCharacters, "punctuation outside the set"},
        {u"A\tB", bceInvalidCharacters, "control character"},
        {u"\u00C9", bceInvalidCharacters, "accented capital"},
        {u"ABC_", bceInvalidCharacters, "last character"},
    };
    ExpectChecks<TPlain, TqxBarCode39Generator>(cases);
}

TEST(Code39Extended, ExpansionCheckCharacterAndShownText) {
    const String nul(1, u'\0');
    const TTextCase cases[] = {
        {u"Ab", true, u"A+BJ", u"AbJ", 59, "10 + 41 + 11 = 62, mod 43 = 19 is J"},
        {u"Ab", false, u"A+B", u"Ab", 49, "without check character"},
        {u"-.", true, u"/M/N$", u"-.$", 69, "40 + 22 + 40 + 23 = 125, mod 43 = 39 is $"},
        {u"", true, u"0", u"0", 29, "the check character of nothing is 0"},
        {u"", false, u"", u"", 19, "nothing"},
        {nul, false, u"%U", nul, 39, "code 0"},
        {u"\u0001\u001F\u007F", false, u"$A%E%T", u"\u0001\u001F\u007F", 79, "codes 1, 31, 127"},
        {u"code 39", false, u"+C+O+D+E 39", u"code 39", 129, "lower-case letters, a space"},
        {u"a@[`{", false, u"+A%V%K%W%P", u"a@[`{", 119, "punctuation from the % set"},
        {u"!/:", false, u"/A/O/Z", u"!/:", 79, "punctuation from the / set"},
    };
    ExpectTexts<TExtended, TqxBarCode39ExtendedGenerator>(cases);
}

TEST(Code39Extended, EveryCharacterCodeUpTo127IsValid) {
    const TCheckCase cases[] = {
        {CodeRange(0, 127), bceNone, "codes 0 to 127"},
        {u"", bceNone, "empty text"},
        {u"\u0080", bceInvalidCharacters, "code 128"},
        {u"caf\u00E9", bceInvalidCharacters, "accented letter"},
        {u"5 \u20AC", bceInvalidCharacters, "euro sign"},
        {u"\U0001F600", bceInvalidCharacters, "character outside the basic plane"},
    };
    ExpectChecks<TExtended, TqxBarCode39ExtendedGenerator>(cases);
}

// CODE39W: each character has three wide and seven narrow elements (the gap included), 16
// modules at ratio 3; the start character with its gap 16 too, the stop character 15.
TEST(Code39, WidthAndQuietZonesOfTheFirstExample) {
    ExpectExtent<TPlain>({u"CODE39", 163, 10, 10, "7 x 16 + 16 + 15 + 10 + 10 quiet"});
    ExpectExtent<TExtended>({u"Ab", 115, 10, 10, "A+BJ: 4 x 16 + 16 + 15 + 10 + 10 quiet"});
}

TEST(Code39, SymbologiesStartWithChecksumAndRatioThree) {
    ExpectCreated<TPlain>(u"TqxBarCode39Symbology", u"TqxBarCode39Generator", 3.0f);
    ExpectCreated<TExtended>(u"TqxBarCode39ExtendedSymbology", u"TqxBarCode39ExtendedGenerator",
                             3.0f);
}

// The reader checks the check character and drops it; in full ASCII mode it spells the text back.
ZXing::DecodeHints Code39Hints(bool checksum, bool fullASCII) {
    return ZXing::DecodeHints()
        .setFormats(ZXing::BarcodeFormat::Code39)
        .setValidateCode39CheckSum(checksum)
        .setTryCode39ExtendedMode(fullASCII);
}

TEST(Code39Reading, EveryCharacterWithAndWithoutCheckCharacter) {
    for (const bool checksum : {false, true})
        ExpectReadBack<TPlain>(AllCharacters, checksum, Code39Hints(checksum, false),
                               Utf8Encode(AllCharacters));
    // Unchecked, the check character reads as part of the data.
    ExpectReadBack<TPlain>(u"CODE39", true, Code39Hints(false, false), "CODE39W");
}

TEST(Code39Reading, FullASCIIReadsBackAsTheText) {
    ExpectReadBack<TExtended>(u"Ab", true, Code39Hints(true, true), "Ab");
    ExpectReadBack<TExtended>(u"-.", true, Code39Hints(true, true), "-.");
    ExpectReadBack<TExtended>(u"Hello, World!", false, Code39Hints(false, true), "Hello, World!");
    for (char16_t first = 32; first < 127; first += 19) {
        const String codes = CodeRange(first, static_cast<char16_t>(first + 18));
        ExpectReadBack<TExtended>(codes, true, Code39Hints(true, true), Utf8Encode(codes));
    }
}

// A text with control characters is not painted through the full ASCII symbology here: the
// symbology measures its display text, and a control character sends the platform's font engine
// looking for a fallback font, whose fontconfig patterns stay allocated until the program ends
// (LeakSanitizer reports them). The characters' spelling, painted as plain Code 39, gives the
// same bars.
TEST(Code39Reading, ControlCharactersReadBackFromTheirSpelling) {
    for (const String& codes : {CodeRange(0, 31), CodeRange(127, 127)}) {
        const auto extended = NewSymbology<TExtended>(1);
        TOpenGenerator<TqxBarCode39ExtendedGenerator> generator;
        const String spelling =
            generator.With(extended.get(), [&] { return generator.GetEncodedText(codes); });
        ExpectReadBack<TPlain>(spelling, false, Code39Hints(true, true), Utf8Encode(codes));
    }
}

} // namespace
