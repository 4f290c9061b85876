// Interleaved 2 of 5: encoded and shown texts, check digits, element counts and widths, invalid
// characters, quiet zones, and symbols painted into a bitmap and read back with zxing-cpp.

#include "barcode/linear/BarCodeInterleaved2Of5.h"

#include "tests/barcode/linear/WideNarrowTestSupport.h"

#include <algorithm>

namespace {

using TSymbology = TqxBarCodeInterleaved2Of5Symbology;
using TGenerator = TqxBarCodeInterleaved2Of5Generator;

TEST(Interleaved2Of5, EncodedAndShownTextsAndElementCounts) {
    const TTextCase cases[] = {
        {u"1234", true, u"012348", u"012348", 37, "check digit 8, then a leading zero: 4 + 30 + 3"},
        {u"1234", false, u"1234", u"1234", 27, "even length: no leading zero"},
        {u"123", true, u"1236", u"1236", 27, "check digit 6 makes the length even"},
        {u"123", false, u"0123", u"0123", 27, "odd length: a leading zero"},
        {u"", true, u"00", u"00", 17, "the check digit of nothing is 0, then a leading zero"},
        {u"", false, u"", u"", 7, "start and stop patterns alone"},
        {u"0001234567890", true, u"00012345678905", u"00012345678905", 77,
         "GTIN-14 of UPC-A 012345678905"},
        {u"1540014128876", true, u"15400141288763", u"15400141288763", 77,
         "GTIN-14 15400141288763"},
    };
    ExpectTexts<TSymbology, TGenerator>(cases);
}

TEST(Interleaved2Of5, OnlyDigitsAreValid) {
    const TCheckCase cases[] = {
        {u"", bceNone, "empty text"},
        {u"0123456789", bceNone, "every digit"},
        {u"12 4", bceInvalidCharacters, "space"},
        {u"12A4", bceInvalidCharacters, "letter"},
        {u"-1", bceInvalidCharacters, "sign"},
        {u"1.5", bceInvalidCharacters, "full stop"},
        {u"1\uFF12", bceInvalidCharacters, "full-width digit"},
        {u"12345678901234567890x", bceInvalidCharacters, "last character"},
    };
    ExpectChecks<TSymbology, TGenerator>(cases);
}

// 1234 with check digit: 012348, start 0000, pairs 01 23 48, stop 100. Each digit has two wide
// elements: 6 x 2 + 1 = 13 wide, 37 - 13 = 24 narrow.
TEST(Interleaved2Of5, WidthOfTheFirstExampleAtModuleWidthTwo) {
    const auto symbology = NewSymbology<TSymbology>(2);
    TOpenGenerator<TGenerator> generator;
    generator.With(symbology.get(), [&] {
        const TqxBitArray bits = generator.CalculateBits(u"1234");
        EXPECT_EQ(std::ranges::count(bits, bit1), 13);
        EXPECT_EQ(std::ranges::count(bits, bit0), 24);
        // 24 x 2 + 13 x 6 + 20 x 2 = 166 pixels, whole: one pixel more.
        EXPECT_EQ(generator.GetBarCodeWidth(u"1234"), 167);
        return 0;
    });
}

TEST(Interleaved2Of5, QuietZonesOfTenModules) {
    ExpectExtent<TSymbology>(
        {u"1234", 83, 10, 10,
         "24 narrow + 13 x 3 wide + 20 quiet; the stop pattern ends in a bar"});
}

TEST(Interleaved2Of5, SymbologyStartsWithChecksumAndRatioThree) {
    ExpectCreated<TSymbology>(u"TqxBarCodeInterleaved2Of5Symbology",
                              u"TqxBarCodeInterleaved2Of5Generator", 3.0f);
}

ZXing::DecodeHints ITFHints(bool checksum) {
    return ZXing::DecodeHints()
        .setFormats(ZXing::BarcodeFormat::ITF)
        .setValidateITFCheckSum(checksum);
}

// Every digit stands once on the bars and once on the spaces of a pair across the first two
// texts; the reader checks the check digit where one is added.
TEST(Interleaved2Of5Reading, PaintedSymbolsReadBackAsTheEncodedDigits) {
    struct TCase {
        String Text;
        bool Checksum;
        std::string Expected;
    };
    const TCase cases[] = {
        {u"0123456789", false, "0123456789"},
        {u"1032547698", false, "1032547698"},
        {u"1234", true, "012348"},
        {u"12345", true, "123457"},
        {u"0001234567890", true, "00012345678905"},
        {u"98765432109876543210", true, "0987654321098765432100"},
    };
    for (const TCase& c : cases)
        ExpectReadBack<TSymbology>(c.Text, c.Checksum, ITFHints(c.Checksum), c.Expected);
}

} // namespace
