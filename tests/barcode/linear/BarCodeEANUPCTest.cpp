// EAN-13, EAN-8, UPC-A and UPC-E: texts, check digits, module counts, long guard bars, the
// placing of the digits, and symbols painted into a bitmap and read back with zxing-cpp.

#include "barcode/linear/BarCodeEANUPC.h"

#include "platform/graphics/DrawText.h"
#include "tests/support/LinearTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// The enum values index the Names and Formats arrays below, so the order here must match both
// arrays.
enum TMember { EAN13, EAN8, UPCA, UPCE };

const char* MemberName(TMember member) {
    constexpr const char* Names[] = {"EAN-13", "EAN-8", "UPC-A", "UPC-E"};
    return Names[member];
}

std::unique_ptr<TqxCustomBarCodeSymbology> NewMemberSymbology(TMember member, int moduleWidth) {
    switch (member) {
    case EAN13:
        return NewSymbology<TqxBarCodeEAN13Symbology>(moduleWidth);
    case EAN8:
        return NewSymbology<TqxBarCodeEAN8Symbology>(moduleWidth);
    case UPCA:
        return NewSymbology<TqxBarCodeUPCASymbology>(moduleWidth);
    case UPCE:
        return NewSymbology<TqxBarCodeUPCESymbology>(moduleWidth);
    }
    // This is reached only by a value outside the four members, since every member returns inside
    // the switch.
    return nullptr;
}

// Runs step(generator) on an opened-up generator of the member, lent the symbology.
template <class Step>
auto WithGenerator(TMember member, TqxCustomBarCodeSymbology& symbology, Step step) {
    const auto run = [&](auto generator) {
        return generator.With(&symbology, [&] { return step(generator); });
    };
    switch (member) {
    case EAN13:
        return run(TOpenGenerator<TqxBarCodeEAN13Generator>());
    case EAN8:
        return run(TOpenGenerator<TqxBarCodeEAN8Generator>());
    case UPCA:
        return run(TOpenGenerator<TqxBarCodeUPCAGenerator>());
    // The default branch builds the UPC-E generator, so any value not named above is treated as
    // UPC-E.
    default:
        return run(TOpenGenerator<TqxBarCodeUPCEGenerator>());
    }
}

ZXing::BarcodeFormat MemberFormat(TMember member) {
    constexpr ZXing::BarcodeFormat Formats[] = {
        ZXing::BarcodeFormat::EAN13, ZXing::BarcodeFormat::EAN8, ZXing::BarcodeFormat::UPCA,
        ZXing::BarcodeFormat::UPCE};
    return Formats[member];
}

// The members in enum order, for tests that run the same checks on all four.
constexpr TMember AllMembers[] = {EAN13, EAN8, UPCA, UPCE};

TEST(EANUPC, NormalizedTextIsFilledCutAndGivenItsCheckDigit) {
    struct TCase {
        TMember Member;
        String Text;
        String Display;
        const char* Source;
    };
    // EAN-13 trace for "123456789012": with weights 1 and 3 from the left the sum is 1 + 6 + 3 +
    // 12 + 5 + 18 + 7 + 24 + 9 + 0 + 1 + 6 = 92, and (10 - 92 mod 10) mod 10 = 8. For "12345", the
    // filled "000000012345" sums to 3 + 2 + 9 + 4 + 15 = 33, giving 7. For UPC-E "0425261", the
    // expanded 04210000526 sums to 46 with weights 3 and 1, giving 4.
    const TCase cases[] = {
        {EAN13, u"", u"0000000000000", "empty: twelve zeros and their check digit"},
        {EAN13, u"123456789012", u"1234567890128", "weights 1, 3 from the left: sum 72"},
        {EAN13, u"1234567890123", u"1234567890128", "a given 13th digit is replaced"},
        {EAN13, u"12345678901234567", u"1234567890128", "cut to the first 12 digits"},
        {EAN13, u"12345", u"0000000123457", "filled with zeros on the left"},
        {EAN13, u"400638133393", u"4006381333931", "GTIN-13 4006381333931"},
        {EAN13, u"978030640615", u"9780306406157", "ISBN 978-0-306-40615-7"},
        {EAN8, u"1234567", u"12345670", "weights 3, 1 from the left: sum 60"},
        {EAN8, u"123456789", u"12345670", "cut to the first 7 digits"},
        {EAN8, u"9638507", u"96385074", "GTIN-8 96385074"},
        {UPCA, u"12345678901", u"123456789012", "weights 3, 1 from the left: sum 88"},
        {UPCA, u"1", u"000000000017", "filled with zeros on the left"},
        {UPCA, u"03600029145", u"036000291452", "UPC-A 036000291452"},
        {UPCE, u"123456", u"01234565", "number system 0 put in front; UPC-A 012345000065"},
        {UPCE, u"01234567", u"01234565", "cut to 7 digits, the 8th replaced"},
        {UPCE, u"", u"00000000", "UPC-A 000000000000"},
        {UPCE, u"0425261", u"04252614", "last digit 1; UPC-A 042100005264"},
        {UPCE, u"1123453", u"11234538", "number system 1, last digit 3; UPC-A 112300000458"},
        {UPCE, u"0123454", u"01234543", "last digit 4; UPC-A 012340000053"},
    };
    for (const TCase& c : cases) {
        auto symbology = NewMemberSymbology(c.Member, 1);
        // The three results come out of WithGenerator as one tuple, because the generator lives
        // only inside the step.
        const auto [normalized, encoded,
                    display] = WithGenerator(c.Member, *symbology, [&](auto& generator) {
            const String text = generator.GetNormalizedText(c.Text);
            return std::tuple(text, generator.GetEncodedText(text), generator.GetDisplayText(text));
        });
        EXPECT_EQ(display, c.Display) << MemberName(c.Member) << ": " << c.Source;
        // The encoded text equals the display for all four members, so neither adds guard or
        // parity marks to the string.
        EXPECT_EQ(encoded, c.Display) << MemberName(c.Member) << ": " << c.Source;
        // UPC-E's check digit comes in only with the encoded text.
        EXPECT_EQ(normalized, c.Member == UPCE ? c.Display.substr(0, 7) : c.Display)
            << MemberName(c.Member) << ": " << c.Source;
    }
}

TEST(EANUPC, OnlyDigitsAreValidAndUPCENeedsNumberSystemZeroOrOne) {
    struct TCase {
        TMember Member;
        String Text;
        TqxBarCodeErrorType Expected;
        const char* Source;
    };
    std::vector<TCase> cases;
    for (const TMember member : AllMembers) {
        cases.push_back({member, u"", bceNone, "empty text"});
        // A 28-digit text passes, so length is settled by normalization's cutting and filling, not
        // by CheckText.
        cases.push_back({member, u"0123456789012345678901234567", bceNone, "length is no error"});
        cases.push_back({member, u"12 4", bceInvalidCharacters, "space"});
        cases.push_back({member, u"12a4", bceInvalidCharacters, "letter"});
        cases.push_back({member, u"-124", bceInvalidCharacters, "sign"});
        cases.push_back({member, u"1\uFF12", bceInvalidCharacters, "full-width digit"});
        cases.push_back({member, u"1\u0663", bceInvalidCharacters, "Arabic-Indic digit"});
        // The 'x' lies past the 12 digits EAN-13 keeps, yet it is still rejected, so CheckText
        // reads the whole raw text.
        cases.push_back({member, u"0123456789012345x", bceInvalidCharacters,
                         "beyond the digits that normalisation keeps"});
    }
    cases.push_back({UPCE, u"2123456", bceInvalidCharacters, "number system 2"});
    // Zero-filling "23456" to 7 digits would give number system 0. The rejection shows that the
    // first digit of the text as given is tested.
    cases.push_back({UPCE, u"23456", bceInvalidCharacters, "judged before filling"});
    cases.push_back({UPCE, u"1123456", bceNone, "number system 1"});
    cases.push_back({EAN13, u"2123456", bceNone, "EAN-13 has no number-system test"});
    for (const TCase& c : cases) {
        auto symbology = NewMemberSymbology(c.Member, 1);
        const TqxBarCodeErrorType result = WithGenerator(
            c.Member, *symbology, [&](auto& generator) { return generator.CheckText(c.Text); });
        EXPECT_EQ(result, c.Expected) << MemberName(c.Member) << ": " << c.Source;
    }
}

TEST(EANUPC, ModuleCountsAndRequiredSizes) {
    struct TCase {
        TMember Member;
        int Modules;
        int WithQuietZones;
        TSize SizeAtWidthTwo;
        const char* Source;
    };
    // The totals trace as 95 + 11 + 7 = 113 and 113 x 2 = 226 for EAN-13, and 67 + 14 = 81 and 81
    // x 2 = 162 for EAN-8. For UPC-E it is 51 + 9 + 7 = 67 and 67 x 2 = 134. With ShowText off,
    // the height is the bars alone: 70 x 2 = 140, or 55 x 2 = 110 for EAN-8.
    const TCase cases[] = {
        {EAN13, 95, 113, {226, 140}, "3 + 42 + 5 + 42 + 3; quiet zones 11 + 7; bars 70"},
        {EAN8, 67, 81, {162, 110}, "3 + 28 + 5 + 28 + 3; quiet zones 7 + 7; bars 55"},
        {UPCA, 95, 113, {226, 140}, "3 + 42 + 5 + 42 + 3; quiet zones 9 + 9; bars 70"},
        {UPCE, 51, 67, {134, 140}, "3 + 42 + 6; quiet zones 9 + 7; bars 70"},
    };
    const TFont font;
    for (const TCase& c : cases) {
        for (const int moduleWidth : {1, 2}) {
            auto symbology = NewMemberSymbology(c.Member, moduleWidth);
            symbology->SetShowText(false);
            WithGenerator(c.Member, *symbology, [&](auto& generator) {
                // The normalized empty text gives the all-zero number of the member's length, the
                // text each count is measured on.
                const String text = generator.GetNormalizedText(u"");
                EXPECT_EQ(generator.GetModuleCount(text), c.Modules) << c.Source;
                EXPECT_EQ(static_cast<int>(generator.CalculateBits(text).size()), c.Modules);
                EXPECT_EQ(generator.GetBarCodeWidth(text), c.WithQuietZones * moduleWidth)
                    << c.Source;
                if (moduleWidth == 2) {
                    EXPECT_EQ(generator.CalculateBarCodeSize(text, font), c.SizeAtWidthTwo)
                        << c.Source;
                }
                return 0;
            });
        }
    }
}

TEST(EANUPC, FontHeightIsEightPointThreePointsPerModulePixel) {
    struct TCase {
        int ModuleWidth;
        int Height;
        const char* Source;
    };
    // Each module pixel adds 8 points. At 96 pixels per inch, 8 pt is 8 x 96 / 72 = 10.67, rounded
    // to 11. 16 pt is 21.33, rounded to 21, and 24 pt is exactly 32. The height is returned
    // negated.
    const TCase cases[] = {
        {1, -11, "8 points at 96 pixels per inch"},
        {2, -21, "16 points"},
        {3, -32, "24 points"},
    };
    TFont font;
    font.SetSize(30); // the font's own size plays no part
    for (const TMember member : AllMembers)
        for (const TCase& c : cases) {
            auto symbology = NewMemberSymbology(member, c.ModuleWidth);
            const TRect bounds = NaturalBounds(*symbology, u"1", font);
            const int height = WithGenerator(member, *symbology, [&](auto& generator) {
                return generator.CalculateFontHeight(bounds, font,
                                                     generator.GetNormalizedText(u"1"));
            });
            EXPECT_EQ(height, c.Height) << MemberName(member) << ": " << c.Source;
        }
}

TEST(EANUPC, GuardBarsReachFiveModulesLongerOnlyWithText) {
    struct TModules {
        int First;
        int Last;
    };
    struct TCase {
        TMember Member;
        int LeftQuietZone;
        std::vector<TModules> LongBars;
        std::vector<int> Guards; // dark guard modules, always drawn
    };
    const TCase cases[] = {
        {EAN13,
         11,
         {{0, 0}, {2, 2}, {46, 46}, {48, 48}, {92, 92}, {94, 94}},
         {0, 2, 46, 48, 92, 94}},
        {EAN8, 7, {{0, 0}, {2, 2}, {32, 32}, {34, 34}, {64, 64}, {66, 66}}, {0, 2, 32, 34, 64, 66}},
        {UPCA, 9, {{0, 0}, {2, 9}, {46, 46}, {48, 48}, {85, 92}, {94, 94}}, {0, 2, 46, 48, 92, 94}},
        {UPCE, 9, {{0, 0}, {2, 2}, {46, 46}, {48, 48}, {50, 50}}, {0, 2, 46, 48, 50}},
    };
    const TFont font;
    for (const TCase& c : cases)
        for (const bool showText : {true, false}) {
            // Module width 1 at the natural size: X = 1, bars 70 (EAN-8: 55) high.
            auto symbology = NewMemberSymbology(c.Member, 1);
            symbology->SetShowText(showText);
            // The same ten digits are normalized per member: cut for EAN-8 and UPC-E, filled for
            // EAN-13 and UPC-A.
            const String text = u"0123456789";
            TRecordingPainter painter;
            ASSERT_EQ(
                symbology->DoPaint(&painter, NaturalBounds(*symbology, text, font), text, font),
                bceNone);
            // At module width 1 the natural bar height is 70 pixels, or 55 for EAN-8. The long
            // bars add 5 pixels, one per module of height at this width.
            const int barHeight = c.Member == EAN8 ? 55 : 70;
            std::set<int> drawn;
            for (const TRect& fill : FilledRects(painter)) {
                // At module width 1 a fill's left pixel minus the left quiet zone is its first
                // module. Only that module decides whether the fill counts as a long bar.
                const int module = fill.Left - c.LeftQuietZone;
                drawn.insert(module);
                const bool marked = std::ranges::any_of(c.LongBars, [&](const TModules& range) {
                    return module >= range.First && module <= range.Last;
                });
                // Inside the LongBars ranges the fill must be 5 longer with text and normal height
                // without it. UPC-A's {2, 9} and {85, 92} also hold the bars of its first and last
                // digits, which stand beside the guards.
                EXPECT_EQ(fill.Height(), barHeight + (marked && showText ? 5 : 0))
                    << MemberName(c.Member) << " module " << module << " ShowText " << showText;
            }
            // Each guard module must start a fill in both ShowText cases, whatever its length.
            for (const int guard : c.Guards)
                EXPECT_TRUE(drawn.contains(guard)) << MemberName(c.Member) << " guard " << guard;
        }
}

TEST(EANUPC, DigitsStandInTheirGroupsUnderTheBars) {
    struct TPiece {
        TRect Rect;
        String Text;
        int Format;
    };
    struct TCase {
        TMember Member;
        String Text;
        std::vector<TPiece> Pieces;
        const char* Source;
    };
    // Module width 2 at the natural size: the digits' band starts below the normal bars (140,
    // EAN-8 110); B is the bottom of the symbol. Horizontal edges in pixels = 2 x modules from
    // the symbol's left edge.
    constexpr int B = -1;
    constexpr int Left = DT_SINGLELINE;
    constexpr int Centred = DT_SINGLELINE | DT_CENTER;
    constexpr int Right = DT_SINGLELINE | DT_RIGHT;
    const TCase cases[] = {
        {EAN13,
         u"400638133393",
         {{{0, 140, 20, B}, u"4", Left},
          {{28, 140, 114, B}, u"006381", Centred},
          {{120, 140, 206, B}, u"333931", Centred}},
         "first digit in 10 of the 11 quiet modules; groups over modules 3-45 and 49-91"},
        {EAN8,
         u"9638507",
         {{{20, 110, 78, B}, u"9638", Centred}, {{84, 110, 142, B}, u"5074", Centred}},
         "groups over modules 3-31 and 35-63 after 7 quiet modules"},
        {UPCA,
         u"03600029145",
         {{{0, 140, 16, B}, u"0", Left},
          {{38, 140, 110, B}, u"36000", Centred},
          {{116, 140, 188, B}, u"29145", Centred},
          {{210, 140, 226, B}, u"2", Right}},
         "groups over modules 10-45 and 49-84; check digit from module 96 to the right edge"},
        {UPCE,
         u"0425261",
         {{{0, 140, 16, B}, u"0", Left},
          {{24, 140, 110, B}, u"425261", Centred},
          {{122, 140, 134, B}, u"4", Right}},
         "group over modules 3-45; check digit from module 52 to the right edge"},
    };
    const TFont font;
    for (const TCase& c : cases) {
        auto symbology = NewMemberSymbology(c.Member, 2);
        const TRect bounds = NaturalBounds(*symbology, c.Text, font);
        TRecordingPainter painter;
        ASSERT_EQ(symbology->DoPaint(&painter, bounds, c.Text, font), bceNone);
        ASSERT_EQ(painter.Texts.size(), c.Pieces.size()) << c.Source;
        for (std::size_t i = 0; i < c.Pieces.size(); ++i) {
            TRect expected = c.Pieces[i].Rect;
            expected.Bottom = bounds.Bottom;
            EXPECT_EQ(painter.Texts[i].Rect, expected) << c.Source << ", piece " << i;
            EXPECT_EQ(painter.Texts[i].Text, c.Pieces[i].Text) << c.Source;
            EXPECT_EQ(painter.Texts[i].Format, c.Pieces[i].Format) << c.Source;
        }
        // Every digit piece must use the font of the first piece, so no group gets a size of its
        // own.
        for (const TRecordingPainter::TText& piece : painter.Texts)
            EXPECT_EQ(piece.Font, painter.Texts.front().Font) << "one font for all digits";
    }
}

TEST(EANUPC, RejectedTextOrTooSmallBoundsDrawNothing) {
    const TFont font;
    for (const TMember member : AllMembers) {
        auto symbology = NewMemberSymbology(member, 1);
        const TRect natural = NaturalBounds(*symbology, u"012345", font);
        TRecordingPainter painter;
        EXPECT_EQ(symbology->DoPaint(&painter, natural, u"01234x", font), bceInvalidCharacters);
        // The bounds are far too small here, yet the text error is reported, so the text is
        // checked before the bounds.
        EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, natural.Right - 1, 1}, u"01234x", font),
                  bceInvalidCharacters)
            << "the text's error comes first";
        // Bounds one pixel narrower than the natural size are enough to fail, so the natural width
        // is the exact minimum.
        EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, natural.Right - 1, natural.Bottom}, u"012345",
                                     font),
                  bceBoundsTooSmall);
        // One painter is shared by all three calls, so empty lists prove that none of them drew
        // anything.
        EXPECT_TRUE(painter.Fills.empty());
        EXPECT_TRUE(painter.Texts.empty());
        int width = -1;
        // The same variable receives both outputs. Still holding -1 shows that neither was
        // written.
        EXPECT_EQ(symbology->CalculateSize(u"01 2", font, width, width), bceInvalidCharacters);
        EXPECT_EQ(width, -1);
    }
}

TEST(EANUPC, EachSymbologyCreatesTheGeneratorOfItsName) {
    const struct {
        TMember Member;
        const char16_t* Symbology;
        const char16_t* Generator;
    } cases[] = {
        {EAN13, u"TqxBarCodeEAN13Symbology", u"TqxBarCodeEAN13Generator"},
        {EAN8, u"TqxBarCodeEAN8Symbology", u"TqxBarCodeEAN8Generator"},
        {UPCA, u"TqxBarCodeUPCASymbology", u"TqxBarCodeUPCAGenerator"},
        {UPCE, u"TqxBarCodeUPCESymbology", u"TqxBarCodeUPCEGenerator"},
    };
    for (const auto& c : cases) {
        auto symbology = NewMemberSymbology(c.Member, 1);
        EXPECT_EQ(symbology->ClassName(), c.Symbology);
        // Generator() must not return null before its class name is read.
        ASSERT_NE(symbology->Generator(), nullptr);
        EXPECT_EQ(symbology->Generator()->ClassName(), c.Generator);
    }
}

TEST(EANUPCReading, PaintedSymbolsReadBackAsTheNormalizedDigits) {
    struct TCase {
        TMember Member;
        String Text;
        std::string Expected;
    };
    // Each expected text is the normalized number with its check digit. Where a given check digit,
    // as in UPC-A "036000291452", equals the computed one, it is kept unchanged.
    const TCase cases[] = {
        {EAN13, u"", "0000000000000"},
        {EAN13, u"123456789012", "1234567890128"},
        {EAN13, u"1234567890123", "1234567890128"},
        {EAN13, u"12345", "0000000123457"},
        {EAN13, u"978030640615", "9780306406157"},
        {EAN8, u"1234567", "12345670"},
        {EAN8, u"123456789", "12345670"},
        {EAN8, u"9638507", "96385074"},
        {UPCA, u"12345678901", "123456789012"},
        {UPCA, u"1", "000000000017"},
        {UPCA, u"036000291452", "036000291452"},
        {UPCE, u"123456", "01234565"},
        {UPCE, u"01234567", "01234565"},
        {UPCE, u"0425261", "04252614"},
        {UPCE, u"1123453", "11234538"},
        {UPCE, u"0123454", "01234543"},
    };
    for (const TCase& c : cases)
        for (const int moduleWidth : {1, 2, 3}) {
            auto symbology = NewMemberSymbology(c.Member, moduleWidth);
            const TReadSymbol read = PaintAndRead(*symbology, c.Text, MemberFormat(c.Member));
            EXPECT_EQ(read.Painted, bceNone);
            EXPECT_TRUE(read.Valid) << MemberName(c.Member) << " module width " << moduleWidth;
            EXPECT_EQ(read.Text, c.Expected)
                << MemberName(c.Member) << " module width " << moduleWidth;
        }
}

// The decoder finds the first digit of EAN-13 only through the code sets of digits 2 to 7, so
// reading every first digit proves each row of the first-digit parity table.
TEST(EANUPCReading, EveryFirstDigitOfEAN13) {
    for (char16_t first = u'0'; first <= u'9'; ++first) {
        // Every text has 12 digits, so the read text has 13. Only the first 12 are compared, since
        // the 13th is the computed check digit.
        const String text = String(1, first) + u"12345678901";
        auto symbology = NewMemberSymbology(EAN13, 2);
        const TReadSymbol read = PaintAndRead(*symbology, text, ZXing::BarcodeFormat::EAN13);
        ASSERT_TRUE(read.Valid) << "first digit " << static_cast<char>(first);
        EXPECT_EQ(read.Text.substr(0, 12), Utf8Encode(text));
    }
}

// UPC-E carries number system and check digit only through the code sets of its six data
// digits; the decoder checks the check digit against the expanded UPC-A number. Varying the
// fifth data digit before a last digit of 9 walks through all ten check digits.
TEST(EANUPCReading, EveryNumberSystemAndCheckDigitOfUPCE) {
    for (const char16_t system : {u'0', u'1'}) {
        std::set<char> checkDigits;
        for (char16_t fifth = u'0'; fifth <= u'9'; ++fifth) {
            // Data digits 1, 2, 3, 4, fifth and 9 expand to UPC-A S1234 fifth 00009, which puts
            // fifth at a weight-1 position. Each step of fifth therefore moves the sum by one and
            // yields a new check digit.
            const String text = String(1, system) + u"1234" + fifth + u"9";
            auto symbology = NewMemberSymbology(UPCE, 2);
            const TReadSymbol read = PaintAndRead(*symbology, text, ZXing::BarcodeFormat::UPCE);
            ASSERT_TRUE(read.Valid) << Utf8Encode(text);
            ASSERT_EQ(read.Text.size(), 8u);
            EXPECT_EQ(read.Text.substr(0, 7), Utf8Encode(text));
            checkDigits.insert(read.Text[7]);
        }
        // Ten distinct eighth characters show that every check digit was painted and accepted
        // under both number systems.
        EXPECT_EQ(checkDigits.size(), 10u) << "number system " << static_cast<char>(system);
    }
}

} // namespace
