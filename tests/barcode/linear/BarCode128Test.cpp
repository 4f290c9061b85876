// Code 128: the symbol characters chosen for a text under each character set, the check symbol,
// module counts, the text test, quiet zones and the widened size, the CharacterSet setting, and
// symbols painted into a bitmap and read back with zxing-cpp.

#include "barcode/linear/BarCode128.h"

#include "barcode/linear/BarCodeEANUPC.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Exception.h"
#include "tests/support/CpuTime.h"
#include "tests/support/LinearTestSupport.h"
#include "tests/support/TimingBound.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Always answers that FNC1 follows the start symbol, as a generator for GS1 data would.
class TFNC1Generator : public TqxBarCode128Generator {
protected:
    bool NeedFNC1() override { return true; }
};

class TFNC1Symbology : public TqxBarCode128Symbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override {
        return MetaClassOf<TFNC1Generator, TqxCustomBarCodeGenerator>();
    }
};

using TOpen128Generator = TOpenGenerator<TqxBarCode128Generator>;

std::unique_ptr<TqxBarCode128Symbology> New128Symbology(TqxBarCode128CharacterSet characterSet,
                                                        int moduleWidth = 1) {
    auto symbology = NewSymbology<TqxBarCode128Symbology>(moduleWidth);
    symbology->SetCharacterSet(characterSet);
    return symbology;
}

const char* SetName(TqxBarCode128CharacterSet characterSet) {
    constexpr const char* Names[] = {"csAuto", "csA", "csB", "csC"};
    return Names[characterSet];
}

// The symbol values of an encoded text: a character below 32 stands for its code + 64, any
// other for its code - 32.
std::vector<int> SymbolValues(const String& encoded) {
    std::vector<int> values;
    for (const char16_t character : encoded)
        values.push_back(character < 32 ? character + 64 : character - 32);
    return values;
}

template <class Generator = TOpen128Generator>
std::vector<int> EncodedValues(TqxBarCode128Symbology& symbology, const String& text) {
    Generator generator;
    return generator.With(&symbology, [&] { return SymbolValues(generator.GetEncodedText(text)); });
}

String Text(std::initializer_list<char16_t> characters) {
    return String(characters);
}

TEST(Code128, SymbolCharactersForEachCharacterSet) {
    struct TCase {
        TqxBarCode128CharacterSet CharacterSet;
        String Text;
        std::vector<int> Values; // start, data, check, stop
        const char* Source;
    };
    const TCase cases[] = {
        {csAuto, u"ABC", {104, 33, 34, 35, 1, 106}, "letters in B"},
        {csAuto, u"1234", {105, 12, 34, 82, 106}, "four digits start in C"},
        {csAuto, u"123", {104, 17, 18, 19, 8, 106}, "three digits stay in B"},
        {csAuto, u"12345", {105, 12, 34, 100, 21, 54, 106}, "the fifth digit goes to B"},
        {csAuto,
         u"AB12345678",
         {104, 33, 34, 99, 12, 34, 56, 78, 57, 106},
         "more than three digits switch to C"},
        {csAuto, u"12ab", {104, 17, 18, 65, 66, 101, 106}, "two digits at the start stay in B"},
        {csAuto, Text({1, u'A'}), {103, 65, 100, 33, 55, 106}, "a letter leaves A at once"},
        {csAuto,
         Text({1, u'1', u'2', u'x'}),
         {103, 65, 17, 18, 100, 88, 66, 106},
         "digits behind a control character stay in A"},
        {csAuto,
         Text({1, u'1', u'2', 2}),
         {103, 65, 17, 18, 66, 5, 106},
         "digits between control characters stay in A"},
        {csA, u"1234", {103, 17, 18, 19, 20, 87, 106}, "fixed set A"},
        {csB, u"1234", {104, 17, 18, 19, 20, 88, 106}, "fixed set B"},
        {csC, u"1234", {105, 12, 34, 82, 106}, "fixed set C"},
        {csAuto, u"", {104, 1, 106}, "empty text: Start B"},
        {csC, u"", {105, 2, 106}, "empty text: Start C"},
        {csAuto,
         u"12345678x",
         {105, 12, 34, 56, 78, 100, 88, 45, 106},
         "105 + 12 + 68 + 168 + 312 + 500 + 528 = 1693 = 16 x 103 + 45"},
        {csAuto,
         u"a1234567",
         {104, 65, 99, 12, 34, 56, 100, 23, 35, 106},
         "an odd run in C leaves its last digit to B"},
        {csAuto,
         Text({u'1', u'2', u'3', 9}),
         {103, 17, 18, 19, 73, 93, 106},
         "fewer than four digits before a control character go to A with it"},
        {csAuto,
         Text({9, u'1', u'2', u'3', u'4'}),
         {103, 73, 99, 12, 34, 31, 106},
         "four digits behind A enter C"},
        {csA, Text({0, 31, u'_'}), {103, 64, 95, 63, 31, 106}, "NUL, US and '_' in A"},
        {csB, u" ~", {104, 0, 94, 86, 106}, "space and '~' in B"},
    };
    for (const TCase& c : cases) {
        auto symbology = New128Symbology(c.CharacterSet);
        EXPECT_EQ(EncodedValues(*symbology, c.Text), c.Values)
            << SetName(c.CharacterSet) << ": " << c.Source;
    }
}

TEST(Code128, ModuleCountsAndWidthWithQuietZones) {
    struct TCase {
        TqxBarCode128CharacterSet CharacterSet;
        String Text;
        int Modules;
        int WidthAtTwo; // pixels, quiet zones included
        const char* Source;
    };
    const TCase cases[] = {
        {csAuto, u"ABC", 68, 176, "6 symbols x 11 + 2; (68 + 10 + 10) x 2"},
        {csAuto, u"1234", 57, 154, "5 symbols x 11 + 2"},
        {csAuto, u"", 35, 110, "start, check and stop"},
        {csB, u"1234", 79, 198, "7 symbols x 11 + 2"},
    };
    for (const TCase& c : cases) {
        auto symbology = New128Symbology(c.CharacterSet, 2);
        TOpen128Generator generator;
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(generator.GetModuleCount(c.Text), c.Modules) << c.Source;
            EXPECT_EQ(static_cast<int>(generator.CalculateBits(c.Text).size()), c.Modules)
                << c.Source;
            EXPECT_EQ(generator.GetBarCodeWidth(c.Text), c.WidthAtTwo) << c.Source;
        });
    }
}

TEST(Code128, RowEndsWithTheThirteenModulesOfStop) {
    auto symbology = New128Symbology(csAuto);
    TOpen128Generator generator;
    const TqxBitArray bits =
        generator.With(symbology.get(), [&] { return generator.CalculateBits(u"ABC"); });
    // Stop is bars and spaces of 2 3 3 1 1 1 2 modules (ISO/IEC 15417).
    const TqxBitArray stop{bit1, bit1, bit0, bit0, bit0, bit1, bit1,
                           bit1, bit0, bit1, bit0, bit1, bit1};
    ASSERT_GE(bits.size(), stop.size());
    EXPECT_TRUE(std::equal(stop.begin(), stop.end(), bits.end() - 13));
}

TEST(Code128, TextOutsideTheCharacterSetIsAnInvalidFormat) {
    struct TCase {
        TqxBarCode128CharacterSet CharacterSet;
        String Text;
        TqxBarCodeErrorType Expected;
        const char* Source;
    };
    const TCase cases[] = {
        {csAuto, u"", bceNone, "empty text"},
        {csA, u"", bceNone, "empty text"},
        {csB, u"", bceNone, "empty text"},
        {csC, u"", bceNone, "empty text"},
        {csC, u"123", bceInvalidTextFormat, "odd length"},
        {csC, u"12a4", bceInvalidTextFormat, "letter"},
        {csC, u"1\uFF12", bceInvalidTextFormat, "full-width digit"},
        {csC, u"0123456789", bceNone, "digits"},
        {csA, u"a", bceInvalidTextFormat, "lower case"},
        {csA, u"`", bceInvalidTextFormat, "code 96"},
        {csA, Text({0, 31, u' ', u'_'}), bceNone, "codes 0 to 95"},
        {csB, Text({9}), bceInvalidTextFormat, "TAB"},
        {csB, Text({127}), bceInvalidTextFormat, "DEL"},
        {csB, u" ~aZ", bceNone, "codes 32 to 126"},
        {csAuto, Text({127}), bceInvalidTextFormat, "DEL"},
        {csAuto, u"\u00E9", bceInvalidTextFormat, "above 126"},
        {csAuto, u"ok\U0001F600", bceInvalidTextFormat, "a surrogate pair"},
        {csAuto, Text({0, 31, u' ', u'~'}), bceNone, "codes 0 to 126"},
    };
    for (const TCase& c : cases) {
        auto symbology = New128Symbology(c.CharacterSet);
        TOpen128Generator generator;
        const TqxBarCodeErrorType result =
            generator.With(symbology.get(), [&] { return generator.CheckText(c.Text); });
        EXPECT_EQ(result, c.Expected) << SetName(c.CharacterSet) << ": " << c.Source;
    }
}

TEST(Code128, RejectedTextDrawsNothingAndLeavesTheSize) {
    const TFont font;
    auto symbology = New128Symbology(csC);
    TRecordingPainter painter;
    EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 1000, 200}, u"123", font), bceInvalidTextFormat);
    EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 1, 1}, u"12a4", font), bceInvalidTextFormat)
        << "the text's error comes before the bounds";
    EXPECT_TRUE(painter.Fills.empty());
    EXPECT_TRUE(painter.Texts.empty());
    int width = -1;
    int height = -1;
    EXPECT_EQ(symbology->CalculateSize(u"1", font, width, height), bceInvalidTextFormat);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);

    symbology->SetCharacterSet(csB);
    EXPECT_EQ(symbology->CalculateSize(u"1", font, width, height), bceNone);
}

TEST(Code128, BarsStandBetweenQuietZonesOfTenModulesOverTheText) {
    // "ABC" at module width 2: 68 modules between quiet zones of 20 pixels, 176 in all; the
    // default font's "ABC" is narrower than that.
    const TFont font;
    auto symbology = New128Symbology(csAuto, 2);
    const TRect bounds = NaturalBounds(*symbology, u"ABC", font);
    ASSERT_EQ(bounds.Width(), 176);
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, bounds, u"ABC", font), bceNone);
    ASSERT_FALSE(painter.Fills.empty());
    EXPECT_EQ(painter.Fills.front().Rect.Left, 20) << "Start B begins with a bar";
    EXPECT_EQ(painter.Fills.back().Rect.Right, 176 - 20) << "the stop pattern ends with a bar";
    for (const TRect& fill : FilledRects(painter))
        EXPECT_EQ(fill.Height(), 64) << "no long bars: 32 module widths";
    ASSERT_EQ(painter.Texts.size(), 1u);
    EXPECT_EQ(painter.Texts[0].Text, u"ABC") << "no start, check or stop symbol";
    EXPECT_EQ(painter.Texts[0].Format, DT_SINGLELINE | DT_CENTER);
    EXPECT_EQ(painter.Texts[0].Rect.Top, 64);
}

TEST(Code128, DisplayTextIsTheTextWithoutPairing) {
    auto symbology = New128Symbology(csC);
    TOpen128Generator generator;
    generator.With(symbology.get(),
                   [&] { EXPECT_EQ(generator.GetDisplayText(u"123456"), u"123456"); });
}

TEST(Code128, SizeIsWidenedToTheDisplayText) {
    TFont wide;
    wide.SetSize(40);
    const String text = u"00000000000000000000";
    for (const bool showText : {true, false}) {
        auto symbology = New128Symbology(csC);
        symbology->SetShowText(showText);
        TOpen128Generator generator;
        generator.With(symbology.get(), [&] {
            const int bars = generator.GetBarCodeWidth(text);
            const int textWidth = GetTextWidth(wide, text);
            ASSERT_GT(textWidth, bars) << "20 digits at 40 points outgrow 165 modules";
            EXPECT_EQ(generator.CalculateBarCodeSize(text, wide).cx, textWidth)
                << "ShowText " << showText;
        });
        int width = 0;
        int height = 0;
        ASSERT_EQ(symbology->CalculateSize(text, wide, width, height), bceNone);
        EXPECT_EQ(width, GetTextWidth(wide, text)) << "ShowText " << showText;
    }
}

TEST(Code128, BarsAreCentredInTheWidenedSpace) {
    TFont wide;
    wide.SetSize(40);
    const String text = u"1234";
    auto symbology = New128Symbology(csC);
    symbology->SetShowText(false);
    const TRect bounds = NaturalBounds(*symbology, text, wide);
    const int bars = 57 + 20; // modules and quiet zones at module width 1
    ASSERT_GT(bounds.Width(), bars);
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, bounds, text, wide), bceNone);
    ASSERT_FALSE(painter.Fills.empty());
    const int barsLeft = (bounds.Width() - bars) / 2;
    EXPECT_EQ(painter.Fills.front().Rect.Left, barsLeft + 10);
    EXPECT_EQ(painter.Fills.back().Rect.Right, barsLeft + bars - 10);
}

TEST(Code128, NarrowTextLeavesTheBarWidth) {
    const TFont font;
    auto symbology = New128Symbology(csAuto, 3);
    TOpen128Generator generator;
    generator.With(symbology.get(), [&] {
        EXPECT_EQ(generator.CalculateBarCodeSize(u"ABC", font).cx, (68 + 20) * 3);
    });
}

TEST(Code128, FNC1FollowsTheStartSymbolWhenADerivedGeneratorNeedsIt) {
    auto symbology = NewSymbology<TFNC1Symbology>(1);
    // 105 + 102 x 1 + 12 x 2 + 34 x 3 = 333 = 3 x 103 + 24
    EXPECT_EQ(EncodedValues<TOpenGenerator<TFNC1Generator>>(*symbology, u"1234"),
              (std::vector<int>{105, 102, 12, 34, 24, 106}));
    // Only once, and nowhere but behind the start symbol.
    EXPECT_EQ(EncodedValues<TOpenGenerator<TFNC1Generator>>(*symbology, u"ab"),
              (std::vector<int>{104, 102, 65, 66, 19, 106}));
}

// --- the symbology ---

// Takes every bar and keeps none, so that painting needs no memory that grows with the symbol.
class TDiscardingPainter : public TqxBarCodeCustomPainter {
public:
    void FillRect(const TRect&, TColor) override {}
    void DrawText(const TRect&, const String&, int, const TFont&) override {}
};

// The set choice looks a few characters ahead, and one request encodes the text once: a long
// run of digits is sized and painted in time that grows with its length, not with its square. So
// one long run takes about as long as many short runs with as many digits in all, where counting
// each run to its end made it many times slower. The painter keeps no bars: a recording of the
// long run's bars took megabytes of fresh memory on every paint, thousands of page faults that a
// busy machine made several times dearer, while the short runs' recordings stayed in the caches.
// The sides are timed in turns, the least of the tries each. The optimised build paints 131,072
// digits a side, so that the fault's growth stands well clear of a busy machine's noise; the
// sanitizer build, which bounds no time, paints a quarter as many.
TEST(Code128, LongDigitRunsAreSizedAndPaintedInLinearTime) {
    auto symbology = New128Symbology(csAuto);
    symbology->SetShowText(false); // the text's own measuring and fitting take their own time
    symbology->SetFitMode(ifmFit);
    const TFont font;
    constexpr std::size_t kDigits = kOptimisedBuild ? 1 << 17 : 1 << 15;
    constexpr std::size_t kShortRuns = kDigits / 1024;
    const auto sizingAndPainting = [&](std::size_t runs) {
        const String digits(kDigits / runs, u'7');
        return CpuTimeOf([&] {
            for (std::size_t run = 0; run < runs; ++run) {
                int width = 0;
                int height = 0;
                ASSERT_EQ(symbology->CalculateSize(digits, font, width, height), bceNone);
                TDiscardingPainter painter;
                EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 4000, 200}, digits, font), bceNone);
            }
        });
    };
    const auto [shortRuns, longRun] = LeastOf(
        kTimedTries, [&] { return sizingAndPainting(kShortRuns); },
        [&] { return sizingAndPainting(1); });
    EXPECT_TRUE(BelowTimeBound(longRun / shortRuns, 5.5))
        << "processor seconds for " << kDigits << " digits in one run: " << longRun.count()
        << ", in " << kShortRuns << " runs of 1,024: " << shortRuns.count();
    // The pairs in set C between Start C, the check symbol and Stop.
    EXPECT_EQ(EncodedValues(*symbology, String(kDigits, u'7')).size(), kDigits / 2 + 3);
}

TEST(Code128Symbology, StartsWithAutomaticSetsAndItsGenerator) {
    const auto symbology = NewSymbology<TqxBarCode128Symbology>(0);
    EXPECT_EQ(symbology->CharacterSet(), csAuto);
    EXPECT_TRUE(symbology->ShowText());
    EXPECT_FALSE(symbology->OnChanged());
    EXPECT_EQ(symbology->ClassName(), u"TqxBarCode128Symbology");
    ASSERT_NE(symbology->Generator(), nullptr);
    EXPECT_EQ(symbology->Generator()->ClassName(), u"TqxBarCode128Generator");
}

TEST(Code128Symbology, WritingADifferentCharacterSetNotifiesOnce) {
    TObservedSymbology<TqxBarCode128Symbology> observed;
    observed.Symbology->SetCharacterSet(csAuto);
    EXPECT_EQ(observed.Notifications, 0) << "the value it holds";
    for (const TqxBarCode128CharacterSet characterSet : {csA, csB, csC, csAuto}) {
        const int before = observed.Notifications;
        observed.Symbology->SetCharacterSet(characterSet);
        observed.Symbology->SetCharacterSet(characterSet);
        EXPECT_EQ(observed.Symbology->CharacterSet(), characterSet);
        EXPECT_EQ(observed.Notifications, before + 1) << SetName(characterSet);
        EXPECT_EQ(observed.Sender, observed.Symbology.get());
    }
}

TEST(Code128Symbology, AssignCopiesTheCharacterSetOnlyFromCode128) {
    TObservedSymbology<TqxBarCode128Symbology> observed;
    auto source = New128Symbology(csC, 4);
    source->SetShowText(false);
    observed.Symbology->Assign(source.get());
    EXPECT_EQ(observed.Symbology->CharacterSet(), csC);
    EXPECT_EQ(observed.Symbology->ModuleWidth(), 4);
    EXPECT_FALSE(observed.Symbology->ShowText());
    EXPECT_EQ(observed.Notifications, 0);
    ASSERT_TRUE(observed.Symbology->OnChanged()) << "the receiver keeps its callback";

    auto ean13 = NewSymbology<TqxBarCodeEAN13Symbology>(3);
    observed.Symbology->Assign(ean13.get());
    EXPECT_EQ(observed.Symbology->CharacterSet(), csC);
    EXPECT_EQ(observed.Symbology->ModuleWidth(), 3);
    EXPECT_TRUE(observed.Symbology->ShowText());
    EXPECT_EQ(observed.Notifications, 0);

    EXPECT_THROW(observed.Symbology->Assign(nullptr), EConvertError);
    EXPECT_EQ(observed.Symbology->CharacterSet(), csC);
}

// --- read back with zxing-cpp ---

struct TReadCase {
    TqxBarCode128CharacterSet CharacterSet;
    char16_t First; // the alphabet, codes First to Last
    char16_t Last;
    bool EvenLength;
    bool NeedsControl; // each text holds at least one character below 32
    const char* Source;
};

const TReadCase ReadCases[] = {
    {csAuto, u' ', u'~', false, false, "printable ASCII, sets chosen symbol by symbol"},
    {csAuto, 0, u'~', false, true, "ASCII with control characters"},
    {csB, u' ', u'~', false, false, "printable ASCII in set B"},
    {csC, u'0', u'9', true, false, "digit pairs in set C"},
    {csA, 0, u'_', false, true, "set A with control characters"},
};

// Random texts of 1 to 30 characters of the case's alphabet, the same on every run.
std::vector<String> RandomTexts(const TReadCase& c) {
    std::mt19937 random(static_cast<unsigned>(c.First * 131 + c.Last * 7 + c.CharacterSet));
    std::uniform_int_distribution<int> character(c.First, c.Last);
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> control(0, 31);
    std::vector<String> texts;
    for (int i = 0; i < 40; ++i) {
        String text;
        const int count = c.EvenLength ? 2 * ((length(random) + 1) / 2) : length(random);
        for (int k = 0; k < count; ++k)
            text += static_cast<char16_t>(character(random));
        if (c.NeedsControl && std::ranges::none_of(text, [](char16_t ch) { return ch < 32; }))
            text[static_cast<std::size_t>(count / 2)] = static_cast<char16_t>(control(random));
        texts.push_back(text);
    }
    return texts;
}

void PrintTo(const TReadCase& c, std::ostream* os) {
    *os << SetName(c.CharacterSet) << ", " << c.Source;
}

std::string Latin1(const String& text) {
    return std::string(text.begin(), text.end());
}

class Code128Reading : public testing::TestWithParam<TReadCase> {};

TEST_P(Code128Reading, RandomTextsReadBackAsThemselves) {
    const TReadCase& c = GetParam();
    int moduleWidth = 1;
    for (const String& text : RandomTexts(c)) {
        auto symbology = New128Symbology(c.CharacterSet, moduleWidth);
        const TReadSymbol read = PaintAndRead(*symbology, text, ZXing::BarcodeFormat::Code128);
        ASSERT_EQ(read.Painted, bceNone) << c.Source;
        EXPECT_TRUE(read.Valid) << c.Source << ": " << testing::PrintToString(Latin1(text));
        EXPECT_EQ(read.Text, Latin1(text)) << c.Source << ", module width " << moduleWidth;
        moduleWidth = moduleWidth % 3 + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCharacterSet, Code128Reading, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<TReadCase>& info) {
                             return std::string(SetName(info.param.CharacterSet)) + "_" +
                                    std::to_string(info.index);
                         });

TEST(Code128ReadBack, FNC1BehindTheStartSymbol) {
    auto symbology = NewSymbology<TFNC1Symbology>(2);
    const TReadSymbol read =
        PaintAndRead(*symbology, u"0112345678901231", ZXing::BarcodeFormat::Code128);
    EXPECT_TRUE(read.Valid);
    EXPECT_EQ(read.Text, "0112345678901231");
}

// Texts of runs: digits (long runs enter set C, odd ones leave a digit over), letters and
// punctuation, and control characters, as a scanner or a database hands them over.
TEST(Code128ReadBack, LongTextsOfDigitRunsReadBackAsThemselves) {
    std::mt19937 random(128);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> runLength(1, 40);
    std::uniform_int_distribution<int> digit(u'0', u'9');
    std::uniform_int_distribution<int> printable(u' ', u'~');
    std::uniform_int_distribution<int> control(0, 31);
    for (int i = 0; i < 30; ++i) {
        String text;
        while (text.size() < 120) {
            const int run = runLength(random);
            const int k = kind(random);
            for (int n = 0; n < (k == 0 ? run : run % 4 + 1); ++n)
                text += static_cast<char16_t>(k == 0   ? digit(random)
                                              : k == 1 ? printable(random)
                                                       : control(random));
        }
        auto symbology = New128Symbology(csAuto);
        const TReadSymbol read = PaintAndRead(*symbology, text, ZXing::BarcodeFormat::Code128);
        ASSERT_EQ(read.Painted, bceNone);
        EXPECT_TRUE(read.Valid) << testing::PrintToString(Latin1(text));
        EXPECT_EQ(read.Text, Latin1(text));
    }
}

// Together with the reading tests above, every one of the 107 symbol characters has been read by
// zxing-cpp: the random texts use all but FNC1, which the GS1 test adds.
TEST(Code128ReadBack, ReadTextsUseEverySymbolCharacter) {
    std::set<int> used;
    for (const TReadCase& c : ReadCases)
        for (const String& text : RandomTexts(c)) {
            auto symbology = New128Symbology(c.CharacterSet);
            for (const int value : EncodedValues(*symbology, text))
                used.insert(value);
        }
    auto fnc1 = NewSymbology<TFNC1Symbology>(1);
    for (const int value :
         EncodedValues<TOpenGenerator<TFNC1Generator>>(*fnc1, u"0112345678901231"))
        used.insert(value);
    for (int value = 0; value <= 106; ++value)
        EXPECT_TRUE(used.contains(value)) << "symbol value " << value;
}

} // namespace
