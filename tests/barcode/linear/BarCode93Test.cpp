// Code 93 and its full-ASCII form: encoded texts with their check characters C and K, module
// counts, the characters accepted, quiet zones, sizes, and symbols painted into a bitmap and read
// back with zxing-cpp.

#include "barcode/linear/BarCode93.h"

#include "platform/editors/TextUtils.h"
#include "tests/support/LinearTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Chooses which symbology and generator pair a test builds. The helpers below treat every value
// other than Code93 as the full-ASCII kind.
enum TKind { Code93, Code93Extended };

const char* KindName(TKind kind) {
    return kind == Code93 ? "Code 93" : "Code 93 full ASCII";
}

// Any kind other than Code93 gets the full-ASCII symbology, so a new kind added to TKind would
// silently build the extended one.
std::unique_ptr<TqxCustomBarCodeSymbology> NewKindSymbology(TKind kind, int moduleWidth) {
    if (kind == Code93)
        return NewSymbology<TqxBarCode93Symbology>(moduleWidth);
    return NewSymbology<TqxBarCode93ExtendedSymbology>(moduleWidth);
}

// Runs step(generator) on an opened-up generator of the kind, lent the symbology.
template <class Step>
auto WithGenerator(TKind kind, TqxCustomBarCodeSymbology& symbology, Step step) {
    // Each branch builds a fresh opened-up generator of its own type. With lends it the symbology
    // only while the step runs and hands back the step's result. Both branches therefore return
    // whatever the step returns.
    const auto run = [&](auto generator) {
        return generator.With(&symbology, [&] { return step(generator); });
    };
    if (kind == Code93)
        return run(TOpenGenerator<TqxBarCode93Generator>());
    return run(TOpenGenerator<TqxBarCode93ExtendedGenerator>());
}

// Every character code from first to last, in order.
String Codes(char16_t first, char16_t last) {
    // Each code from first to last is appended in turn. Codes(0, 127) gives 128 characters, NUL
    // among them.
    String text;
    for (char16_t code = first; code <= last; ++code)
        text += code;
    return text;
}

// Holds all 43 data characters in value order, so position i holds the character of value i in the
// table of the test below.
const String AllDataCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Values: digits 0-9, A-Z 10-35, '-' 36, '.' 37, space 38, '$' 39, '/' 40, '+' 41, '%' 42 and the
// shift characters ($) ':' 43, (%) ';' 44, (/) '<' 45, (+) '=' 46. The last character weighs 1.
TEST(Code93, EncodedTextCheckCharactersAndModuleCounts) {
    struct TCase {
        TKind Kind;
        String Text;
        String Encoded;
        int Modules;
        const char* Source;
    };
    // Trace of the full-ASCII "a": it becomes (+)A. C weighs from the right, so A counts 10 x 1
    // and (+) counts 46 x 2, giving 102, and 102 mod 47 = 8. K gives 8 x 1 + 10 x 2 + 46 x 3 =
    // 166, and 166 mod 47 = 25 'P'. Four encoded characters give 9 x 4 + 19 = 55 modules.
    const TCase cases[] = {
        {Code93, u"TEST93", u"TEST93+6", 91, "C 464 = 41 '+', K 617 = 6 (mod 47); 9 x 8 + 19"},
        {Code93, u"CODE 93", u"CODE 93E0", 100, "C 484 = 14 'E', K 611 = 0; 9 x 9 + 19"},
        {Code93, u"", u"00", 37, "empty: both sums 0; 9 x 2 + 19"},
        {Code93, u"100000000000000000000", u"10000000000000000000018", 226,
         "21 characters: the first weighs 1 in C (the weights begin again after 20) and 7 in K "
         "(again after 15): C 1 '1', K 1 + 7 = 8"},
        {Code93Extended, u"a", u"=A8P", 55, "(+)A; C 10 + 92 = 8 '8', K 8 + 20 + 138 = 25 'P'"},
        {Code93Extended, u":", u"<ZV1", 55, "(/)Z; C 35 + 90 = 31 'V', K 31 + 70 + 135 = 1"},
        {Code93Extended, u"$", u"<D9T", 55,
         "'$' as (/)D, not as itself; C 13 + 90 = 9, K 9 + 26 + 135 = 29 'T'"},
        {Code93Extended, String(1, u'\0'), u";UOS", 55,
         "NUL as (%)U; C 30 + 88 = 24 'O', K 24 + 60 + 132 = 28 'S'"},
        {Code93Extended, u"\x7F", u";TNP", 55,
         "DEL as (%)T; C 29 + 88 = 23 'N', K 23 + 58 + 132 = 25 'P'"},
        {Code93Extended, u"TEST93", u"TEST93+6", 91, "no character needs a shift"},
        {Code93Extended, u"", u"00", 37, "empty"},
    };
    // The module count must not change with the module width, while the bar code width must scale
    // with it. Each case is therefore run at width 1 and width 2.
    for (const TCase& c : cases)
        for (const int moduleWidth : {1, 2}) {
            auto symbology = NewKindSymbology(c.Kind, moduleWidth);
            WithGenerator(c.Kind, *symbology, [&](auto& generator) {
                // The text is normalized first, as the symbology does, and every later call gets
                // the normalized text.
                const String text = generator.GetNormalizedText(c.Text);
                EXPECT_EQ(generator.GetEncodedText(text), c.Encoded)
                    << KindName(c.Kind) << ": " << c.Source;
                // Each expected display equals the input text, even where the encoded text carries
                // shift pairs and C and K. So normalization leaves these inputs unchanged, and the
                // display drops everything the encoding adds.
                EXPECT_EQ(generator.GetDisplayText(text), c.Text) << "the text line shows the text";
                EXPECT_EQ(generator.GetModuleCount(text), c.Modules) << c.Source;
                // CalculateBits yields one entry per module, so its length must agree with
                // GetModuleCount.
                EXPECT_EQ(static_cast<int>(generator.CalculateBits(text).size()), c.Modules);
                // For example, TEST93 at module width 2 gives (91 + 20) x 2 = 222 pixels.
                EXPECT_EQ(generator.GetBarCodeWidth(text), (c.Modules + 20) * moduleWidth)
                    << "10 quiet modules left and right";
                return 0;
            });
        }
}

TEST(Code93, CharactersAccepted) {
    struct TCase {
        TKind Kind;
        String Text;
        TqxBarCodeErrorType Expected;
        const char* Source;
    };
    // In plain Code 93, ':', ';', '<' and '=' appear only as shift characters of the encoded text,
    // so a text holding them is rejected. In the full-ASCII cases, every code from 0 to 127
    // passes. "\U0001F600" is a surrogate pair of two char16_t units, both above 127.
    const TCase cases[] = {
        {Code93, u"", bceNone, "empty text"},
        {Code93, AllDataCharacters, bceNone, "the 43 data characters"},
        {Code93, u"code", bceInvalidCharacters, "lower-case letters"},
        {Code93, u"A:", bceInvalidCharacters, "':' holds the shift ($) in an encoded text"},
        {Code93, u";", bceInvalidCharacters, "shift (%)"},
        {Code93, u"<", bceInvalidCharacters, "shift (/)"},
        {Code93, u"=", bceInvalidCharacters, "shift (+)"},
        {Code93, u"*", bceInvalidCharacters, "the start/stop character has no text character"},
        {Code93, u"AB!", bceInvalidCharacters, "punctuation outside the 43"},
        {Code93, u"\u00C9", bceInvalidCharacters, "accented letter"},
        {Code93Extended, Codes(0, 127), bceNone, "every code from 0 to 127"},
        {Code93Extended, u"", bceNone, "empty text"},
        {Code93Extended, u"\u0080", bceInvalidCharacters, "code 128"},
        {Code93Extended, u"abc\u00FF", bceInvalidCharacters, "code 255 after valid ones"},
        {Code93Extended, u"\u20AC", bceInvalidCharacters, "euro sign"},
        {Code93Extended, u"\U0001F600", bceInvalidCharacters, "a character beyond 16 bits"},
    };
    for (const TCase& c : cases) {
        auto symbology = NewKindSymbology(c.Kind, 1);
        const TqxBarCodeErrorType result = WithGenerator(
            c.Kind, *symbology, [&](auto& generator) { return generator.CheckText(c.Text); });
        EXPECT_EQ(result, c.Expected) << KindName(c.Kind) << ": " << c.Source;
    }
}

TEST(Code93, RejectedTextIsNeitherMeasuredNorDrawn) {
    const TFont font;
    const struct {
        TKind Kind;
        String Text;
    } cases[] = {{Code93, u"code"}, {Code93Extended, u"\u00E9"}};
    for (const auto& c : cases) {
        auto symbology = NewKindSymbology(c.Kind, 1);
        // The outputs start at -1, so the test can see that a rejected text leaves the width and
        // the height untouched.
        int width = -1;
        int height = -1;
        EXPECT_EQ(symbology->CalculateSize(c.Text, font, width, height), bceInvalidCharacters);
        EXPECT_EQ(width, -1);
        EXPECT_EQ(height, -1);
        // The painter records every fill and text call. Empty lists therefore prove that DoPaint
        // drew nothing before reporting the error.
        TRecordingPainter painter;
        EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 1000, 1000}, c.Text, font),
                  bceInvalidCharacters);
        EXPECT_TRUE(painter.Fills.empty());
        EXPECT_TRUE(painter.Texts.empty());
    }
}

TEST(Code93, BarsLieBetweenTenQuietModulesEachSide) {
    const TFont font;
    for (const TKind kind : {Code93, Code93Extended}) {
        // Module width 2 at the natural size; the text line is narrower than the bars.
        auto symbology = NewKindSymbology(kind, 2);
        // At the natural size the bounds are exactly the bar code width: 91 modules plus 20 quiet
        // modules, times 2, which is 222.
        const TRect bounds = NaturalBounds(*symbology, u"TEST93", font);
        ASSERT_EQ(bounds.Width(), (91 + 20) * 2);
        TRecordingPainter painter;
        ASSERT_EQ(symbology->DoPaint(&painter, bounds, u"TEST93", font), bceNone);
        ASSERT_FALSE(painter.Fills.empty());
        // The first bar starts after 10 quiet modules, at pixel 20. The last ends at (10 + 91) x 2
        // = 202, which leaves 20 pixels of quiet zone on the right of the 222-pixel symbol.
        EXPECT_EQ(painter.Fills.front().Rect.Left, 10 * 2) << KindName(kind);
        EXPECT_EQ(painter.Fills.back().Rect.Right, (10 + 91) * 2)
            << "the final bar ends the symbol";
        ASSERT_EQ(painter.Texts.size(), 1u);
        EXPECT_EQ(painter.Texts[0].Text, u"TEST93");
    }
}

TEST(Code93, DisplayTextWiderThanTheBarsWidensTheSize) {
    TFont font;
    // A 40-size font makes the text wider than the bars. Plain "WWWW" encodes to 6 characters,
    // giving 73 + 20 = 93 modules. Full-ASCII "wwww" becomes four (+)W pairs plus C and K, 10
    // characters, giving 109 + 20 = 129 modules.
    font.SetSize(40);
    const struct {
        TKind Kind;
        String Text;
    } cases[] = {{Code93, u"WWWW"}, {Code93Extended, u"wwww"}};
    for (const auto& c : cases)
        for (const bool showText : {true, false}) {
            auto symbology = NewKindSymbology(c.Kind, 1);
            symbology->SetShowText(showText);
            const int textWidth = GetTextWidth(font, c.Text);
            int width = 0;
            int height = 0;
            ASSERT_EQ(symbology->CalculateSize(c.Text, font, width, height), bceNone);
            // The width follows the text even with ShowText off, so hiding the text line does not
            // shrink the required size.
            EXPECT_EQ(width, textWidth) << KindName(c.Kind) << " ShowText " << showText;
            WithGenerator(c.Kind, *symbology, [&](auto& generator) {
                EXPECT_LT(generator.GetBarCodeWidth(c.Text), textWidth) << "a wide text";
                EXPECT_EQ(generator.CalculateBarCodeSize(c.Text, font).cx, textWidth)
                    << "the required size that scaling and the bounds check use";
                return 0;
            });
        }
}

TEST(Code93, EachSymbologyCreatesTheGeneratorOfItsName) {
    auto plain = NewKindSymbology(Code93, 1);
    EXPECT_EQ(plain->ClassName(), u"TqxBarCode93Symbology");
    EXPECT_EQ(plain->Generator()->ClassName(), u"TqxBarCode93Generator");
    auto extended = NewKindSymbology(Code93Extended, 1);
    EXPECT_EQ(extended->ClassName(), u"TqxBarCode93ExtendedSymbology");
    EXPECT_EQ(extended->Generator()->ClassName(), u"TqxBarCode93ExtendedGenerator");
    // The full-ASCII symbology is also a TqxBarCode93Symbology, so it takes its behaviour from the
    // plain one.
    EXPECT_NE(dynamic_cast<TqxBarCode93Symbology*>(extended.get()), nullptr);
}

// The decoder checks C and K and undoes the full-ASCII shifts, so a text read back proves the
// character patterns, the check characters and the expansion. The empty text (C and K alone) is
// left out: zxing-cpp reads no Code 93 symbol without a data character.
TEST(Code93Reading, PaintedSymbolsReadBackAsTheText) {
    struct TCase {
        TKind Kind;
        String Text;
    };
    // Both kinds are read as ZXing's Code93 format, since the full-ASCII symbol uses the same
    // characters. The four Codes ranges cover every code from 0 to 127 in blocks of 32.
    const TCase cases[] = {
        {Code93, u"A"},
        {Code93, u"TEST93"},
        {Code93, u"CODE 93"},
        {Code93, AllDataCharacters},
        {Code93, u"100000000000000000000"},
        {Code93Extended, u"a"},
        {Code93Extended, u":"},
        {Code93Extended, u"Hello, World!"},
        {Code93Extended, u"code93+msi@example.com/$%"},
        {Code93Extended, Codes(0, 31)},
        {Code93Extended, Codes(32, 63)},
        {Code93Extended, Codes(64, 95)},
        {Code93Extended, Codes(96, 127)},
    };
    for (const TCase& c : cases)
        for (const int moduleWidth : {1, 2, 3}) {
            auto symbology = NewKindSymbology(c.Kind, moduleWidth);
            // PaintAndRead paints the symbol, decodes it and reports the paint result, whether
            // anything was read and the text read as UTF-8.
            const TReadSymbol read = PaintAndRead(*symbology, c.Text, ZXing::BarcodeFormat::Code93);
            EXPECT_EQ(read.Painted, bceNone);
            EXPECT_TRUE(read.Valid) << KindName(c.Kind) << " module width " << moduleWidth;
            EXPECT_EQ(read.Text, Utf8Encode(c.Text))
                << KindName(c.Kind) << " module width " << moduleWidth;
        }
}

} // namespace
