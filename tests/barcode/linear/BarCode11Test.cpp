// Code 11: encoded and shown texts, the check characters C and K, element counts and widths,
// invalid characters, quiet zones, and its rows compared with libzint's, since zxing-cpp cannot
// read Code 11.

#include "barcode/linear/BarCode11.h"

#include "tests/barcode/linear/WideNarrowTestSupport.h"

#include <zint.h>

namespace {

using TSymbology = TqxBarCode11Symbology;
using TGenerator = TqxBarCode11Generator;

TEST(Code11, EncodedAndShownTextsAndElementCounts) {
    const TTextCase cases[] = {
        {u"123-45", true, u"123-455", u"123-45", 54, "C = 5: 6 + 7 x 6 + 6"},
        {u"123-45", false, u"123-455", u"123-45", 54, "C whatever Checksum holds"},
        {u"-", true, u"--", u"-", 24, "C = 10, written '-'"},
        {u"123456789", true, u"1234567890", u"123456789", 72, "nine characters: C alone"},
        {u"0123456789", true, u"012345678903", u"0123456789", 84, "ten: C = 0, K = 3"},
        {u"0123456789", false, u"012345678903", u"0123456789", 84, "K whatever Checksum holds"},
        {u"", true, u"0", u"", 18, "C of nothing is 0"},
    };
    ExpectTexts<TSymbology, TGenerator>(cases);
}

TEST(Code11, OnlyDigitsAndHyphenAreValid) {
    const TCheckCase cases[] = {
        {u"", bceNone, "empty text"},
        {u"0123456789-", bceNone, "every character"},
        {u"12 3", bceInvalidCharacters, "space"},
        {u"12A", bceInvalidCharacters, "letter"},
        {u"1.5", bceInvalidCharacters, "full stop"},
        {u"+1", bceInvalidCharacters, "plus sign"},
        {u"1\u2013", bceInvalidCharacters, "en dash"},
    };
    ExpectChecks<TSymbology, TGenerator>(cases);
}

// 123-455 at ratio 2: 54 elements, of which 17 wide (2 in each character but '-', which has 1,
// and 2 in each start/stop character): 71 modules, and 2 + 2 quiet ones. After the last bar come
// the narrow space that ends the stop pattern and the right quiet zone.
TEST(Code11, WidthAndQuietZonesOfTheFirstExample) {
    ExpectExtent<TSymbology>({u"123-45", 75, 2, 3, "71 + 2 + 2 modules"});
}

TEST(Code11, SymbologyStartsWithRatioTwo) {
    ExpectCreated<TSymbology>(u"TqxBarCode11Symbology", u"TqxBarCode11Generator", 2.0f);
}

// libzint's Code 11 row, one character per module ('1' dark), wide elements two modules: the
// same ratio as ours. It adds C alone (option_2 = 1) or C and K (option_2 = 0); our rule adds K
// beyond nine characters. Its row stops at the last bar.
std::string ZintRow(const std::string& text) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_CODE11;
    symbol->option_2 = text.size() > 9 ? 0 : 1;
    const int error = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
    std::string row;
    for (int column = 0; error == 0 && column < symbol->width; ++column)
        row += (symbol->encoded_data[0][column / 8] >> (column % 8)) & 1 ? '1' : '0';
    ZBarcode_Delete(symbol);
    return row;
}

const String ZintTexts[] = {
    u"123-45", u"-", u"1", u"123456789", u"0123456789", u"9-8-7-6-5-4-3-2-1-0", u"----------",
};

TEST(Code11Zint, ElementRowEqualsLibzintsRow) {
    for (const String& text : ZintTexts) {
        const std::string zint = ZintRow(Utf8Encode(text));
        ASSERT_FALSE(zint.empty()) << Utf8Encode(text);
        const auto symbology = NewSymbology<TSymbology>(1);
        TOpenGenerator<TGenerator> generator;
        const TqxBitArray bits = generator.With(symbology.get(), [&] {
            return generator.CalculateBits(generator.GetNormalizedText(text));
        });
        std::string modules;
        for (std::size_t i = 0; i < bits.size(); ++i)
            modules.append(bits[i] == bit1 ? 2 : 1, i % 2 == 0 ? '1' : '0');
        EXPECT_EQ(modules, zint + "0") << Utf8Encode(text) << ": ours ends with a narrow space";
    }
}

// The painted symbol, looked at along one pixel row through the bars: libzint's row with each
// module moduleWidth pixels wide, after the left quiet zone.
TEST(Code11Zint, PaintedBarsEqualLibzintsRow) {
    for (const String& text : ZintTexts)
        for (const int moduleWidth : {1, 2, 3}) {
            const auto symbology = NewSymbology<TSymbology>(moduleWidth);
            const TGreyImage image = PaintGrey(*symbology, text);
            ASSERT_EQ(image.Painted, bceNone);
            const std::string row = image.DarkRow(image.Symbol.Top + moduleWidth);
            std::string expected;
            for (const char module : ZintRow(Utf8Encode(text)))
                expected.append(static_cast<std::size_t>(moduleWidth), module);
            const std::size_t firstBar = row.find('1');
            ASSERT_NE(firstBar, std::string::npos);
            EXPECT_EQ(static_cast<int>(firstBar), image.Symbol.Left + 2 * moduleWidth)
                << "2 quiet modules";
            EXPECT_EQ(row.substr(firstBar, row.find_last_of('1') + 1 - firstBar), expected)
                << Utf8Encode(text) << ", module width " << moduleWidth;
        }
}

} // namespace
