// MSI: check digits, shown texts, module counts, the characters accepted, quiet zones and sizes.
// zxing-cpp cannot read MSI, so the module rows, computed and painted, are compared with
// libzint's MSI with one Mod 10 check digit for the same text.

#include "barcode/linear/BarCodeMSI.h"

#include "platform/editors/TextUtils.h"
#include "tests/support/LinearTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <zint.h>

namespace {

using TMSIGenerator = TOpenGenerator<TqxBarCodeMSIGenerator>;

// MSI symbols carry this many quiet modules on each side, which the width and position checks
// below rely on.
constexpr int QuietModules = 2;

// libzint's MSI modules for the digits with one Mod 10 check digit, without its quiet zones.
TqxBitArray ZintRow(const String& digits) {
    // The unique_ptr frees the zint symbol with ZBarcode_Delete on every path out of the function.
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(),
                                                                      ZBarcode_Delete);
    symbol->symbology = BARCODE_MSI_PLESSEY;
    symbol->option_2 = 1; // Mod 10
    const std::string data = Utf8Encode(digits);
    const int result =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
    // Results below ZINT_ERROR are at most warnings; on failure, errtxt carries zint's message
    // into the test output.
    EXPECT_LT(result, ZINT_ERROR) << symbol->errtxt;
    TqxBitArray row;
    // One bit per module, the lowest bit of each byte first.
    for (int column = 0; column < symbol->width; ++column)
        row.push_back((symbol->encoded_data[0][column / 8] >> (column % 8)) & 1 ? bit1 : bit0);
    return row;
}

// The check digits follow the traces below: starting from the rightmost digit, every second digit
// is doubled and 9 is subtracted above 9, and the check digit is (10 - sum mod 10) mod 10. For
// example, a sum of 26 gives 4, 16 gives 4, and 67 gives 3.
TEST(MSI, CheckDigitShownTextAndModuleCounts) {
    struct TCase {
        String Text;
        String Shown;
        int Modules;
        const char* Source;
    };
    const TCase cases[] = {
        {u"1234567", u"12345674", 103, "7, 5, 3, 1 doubled: 14-9 + 10-9 + 6 + 2 + 6 + 4 + 2 = 26"},
        {u"80523", u"805234", 79, "3, 5, 8 doubled: 6 + 10-9 + 16-9 + 2 + 0 = 16"},
        {u"", u"0", 19, "empty: sum 0; start, one digit, stop"},
        {u"9", u"91", 31, "18 - 9 = 9"},
        {u"0", u"00", 31, "sum 0"},
        {u"7992739871", u"79927398713", 139, "the Luhn example: sum 67"},
    };
    // Each case runs at module widths 1 and 2, because counts and texts must not depend on the
    // width while the pixel width scales with it.
    for (const TCase& c : cases)
        for (const int moduleWidth : {1, 2}) {
            auto symbology = NewSymbology<TqxBarCodeMSISymbology>(moduleWidth);
            TMSIGenerator generator;
            generator.With(symbology.get(), [&] {
                EXPECT_EQ(TqxBarCodeMSIGenerator::CalculateCheckDigit(c.Text),
                          c.Shown.substr(c.Shown.size() - 1))
                    << c.Source;
                EXPECT_EQ(generator.GetEncodedText(c.Text), c.Shown) << c.Source;
                EXPECT_EQ(generator.GetDisplayText(c.Text), c.Shown) << c.Source;
                // With n digits plus the check digit: 1234567 gives 12 x 8 + 7 = 103, and empty
                // text gives 12 + 7 = 19.
                EXPECT_EQ(generator.GetModuleCount(c.Text), c.Modules) << "12 x (n + 1) + 7";
                EXPECT_EQ(static_cast<int>(generator.CalculateBits(c.Text).size()), c.Modules);
                // For example, 1234567 at module width 2 is (103 + 4) x 2 = 214 pixels.
                EXPECT_EQ(generator.GetBarCodeWidth(c.Text),
                          (c.Modules + 2 * QuietModules) * moduleWidth)
                    << "2 quiet modules left and right";
            });
        }
}

// Only ASCII 0-9 pass; the full-width and Arabic-Indic digits are rejected even though Unicode
// counts them as digits.
TEST(MSI, OnlyDigitsAreAccepted) {
    struct TCase {
        String Text;
        TqxBarCodeErrorType Expected;
        const char* Source;
    };
    const TCase cases[] = {
        {u"", bceNone, "empty text"},
        {u"0123456789", bceNone, "every digit"},
        {u"12A", bceInvalidCharacters, "letter"},
        {u" 12", bceInvalidCharacters, "space"},
        {u"-12", bceInvalidCharacters, "sign"},
        {u"1.5", bceInvalidCharacters, "decimal point"},
        {u"1\uFF12", bceInvalidCharacters, "full-width digit"},
        {u"1\u0663", bceInvalidCharacters, "Arabic-Indic digit"},
    };
    auto symbology = NewSymbology<TqxBarCodeMSISymbology>(1);
    TMSIGenerator generator;
    for (const TCase& c : cases)
        generator.With(symbology.get(),
                       [&] { EXPECT_EQ(generator.CheckText(c.Text), c.Expected) << c.Source; });

    const TFont font;
    int width = -1;
    int height = -1;
    // CalculateSize and DoPaint both reject the text before writing outputs or painting anything.
    EXPECT_EQ(symbology->CalculateSize(u"12A", font, width, height), bceInvalidCharacters);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
    TRecordingPainter painter;
    EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 1000, 1000}, u"12A", font), bceInvalidCharacters);
    EXPECT_TRUE(painter.Fills.empty());
    EXPECT_TRUE(painter.Texts.empty());
}

// The texts cover odd and even lengths, a single 0 and 9, and a 23-digit text.
const String ComparedTexts[] = {
    u"1234567", u"80523", u"0", u"9", u"0123456789", u"7992739871", u"31415926535897932384626",
};

// The computed row must match zint's row with one Mod 10 check digit, which contains no quiet
// zones.
TEST(MSIModules, RowEqualsLibzint) {
    auto symbology = NewSymbology<TqxBarCodeMSISymbology>(1);
    TMSIGenerator generator;
    for (const String& text : ComparedTexts)
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(generator.CalculateBits(text), ZintRow(text)) << Utf8Encode(text);
        });
}

// Painted at module width 2 and natural size: every dark module is a fill of its own, two pixels
// wide, after two quiet modules; the shown text carries the check digit.
TEST(MSIModules, PaintedModulesEqualLibzint) {
    const TFont font;
    for (const String& text : ComparedTexts) {
        auto symbology = NewSymbology<TqxBarCodeMSISymbology>(2);
        const TRect bounds = NaturalBounds(*symbology, text, font);
        TRecordingPainter painter;
        ASSERT_EQ(symbology->DoPaint(&painter, bounds, text, font), bceNone);
        const TqxBitArray expected = ZintRow(text);
        // At natural size the bounds are exactly the row plus 2 x 2 quiet modules, at 2 pixels
        // each.
        ASSERT_EQ(bounds.Width(), static_cast<int>(expected.size() + 2 * QuietModules) * 2);
        TqxBitArray painted(expected.size(), bit0);
        for (const TRect& fill : FilledRects(painter)) {
            ASSERT_EQ(fill.Width(), 2);
            // Pixel left / 2 minus the quiet modules gives the module index; at() throws for any
            // fill outside the row.
            painted.at(static_cast<std::size_t>(fill.Left / 2 - QuietModules)) = bit1;
        }
        EXPECT_EQ(painted, expected) << Utf8Encode(text);
        ASSERT_EQ(painter.Texts.size(), 1u);
        // The drawn text is the input followed by its check digit.
        EXPECT_EQ(painter.Texts[0].Text, text + TqxBarCodeMSIGenerator::CalculateCheckDigit(text));
    }
}

TEST(MSI, DisplayTextWithItsCheckDigitWidensTheSize) {
    TFont font;
    font.SetSize(40);
    // "1" is shown as "18"; at module width 1 its bars are 12 x 2 + 7 + 4 = 35 pixels.
    for (const bool showText : {true, false}) {
        auto symbology = NewSymbology<TqxBarCodeMSISymbology>(1);
        symbology->SetShowText(showText);
        const int shownWidth = GetTextWidth(font, u"18");
        ASSERT_GT(shownWidth, GetTextWidth(font, u"1"));
        ASSERT_GT(shownWidth, 35);
        int width = 0;
        int height = 0;
        ASSERT_EQ(symbology->CalculateSize(u"1", font, width, height), bceNone);
        // For either ShowText value the width is that of "18", because it is wider than the
        // 35-pixel bars.
        EXPECT_EQ(width, shownWidth) << "ShowText " << showText;
        TMSIGenerator generator;
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(generator.CalculateBarCodeSize(u"1", font).cx, shownWidth)
                << "the required size that scaling and the bounds check use";
        });
    }
}

TEST(MSI, SymbologyCreatesTheGeneratorOfItsName) {
    auto symbology = NewSymbology<TqxBarCodeMSISymbology>(1);
    EXPECT_EQ(symbology->ClassName(), u"TqxBarCodeMSISymbology");
    EXPECT_EQ(symbology->Generator()->ClassName(), u"TqxBarCodeMSIGenerator");
}

} // namespace
