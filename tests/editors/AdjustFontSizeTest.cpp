#include "platform/editors/AdjustFontSize.h"

#include "platform/editors/TextUtils.h"
#include "tests/support/TimingBound.h"

#include <gtest/gtest.h>

namespace {

// Helper's fitting, counting the widths that it measures.
template <class Helper> class TCounting : public Helper {
public:
    int Measured = 0;

protected:
    int TextWidth(std::u16string_view text) override {
        ++Measured;
        return Helper::TextWidth(text);
    }
};

// Widths of the test's own: each character is as wide as the font's point size.
class TFixedWidths : public TqxAdjustFontSizeCustomHelper {
protected:
    int TextWidth(std::u16string_view text) override {
        return Font().Size() * static_cast<int>(text.size());
    }
};
using TFixedWidthHelper = TCounting<TFixedWidths>;

// Widths as hinting makes them: each glyph's advance rounded to whole pixels, plus a pixel that
// comes and goes with the size. Not in proportion to the size, and at times wider at a smaller
// size.
int HintedWidth(int size, std::u16string_view text) {
    int width = 0;
    for (const char16_t character : text)
        width += (size * (character % 7 + 4) + 5) / 10 + (size + character) % 3 / 2;
    return width;
}

class THintedWidths : public TqxAdjustFontSizeCustomHelper {
protected:
    int TextWidth(std::u16string_view text) override { return HintedWidth(Font().Size(), text); }
};
using THintedWidthHelper = TCounting<THintedWidths>;

// The screen canvas's own widths.
using TCountingScreenHelper = TCounting<TqxAdjustFontSizeHelper>;

// The fitting rule as the platform states it, one size after the other: from one below the
// font's size down to 1, the first size at which the text is no wider than the width; the size
// it had when the text fits at it already, or at no size.
int StepwiseSize(int size, int availableWidth, std::u16string_view text) {
    if (HintedWidth(size, text) <= availableWidth)
        return size;
    for (int smaller = size - 1; smaller >= 1; --smaller)
        if (HintedWidth(smaller, text) <= availableWidth)
            return smaller;
    return size;
}

} // namespace

TEST(TqxAdjustFontSizeCustomHelper, TakesTheLargestSizeThatFitsAndNeverGrows) {
    const struct {
        int size, width;
        int expected;
        const char* rule;
    } cases[] = {
        {12, 100, 12, "fits (60): unchanged, not grown to 20"},
        {12, 60, 12, "exactly fits"},
        {12, 59, 11, "55 fits"},
        {12, 27, 5, "largest of 1..11 with 5 * size <= 27"},
        {12, 5, 1, "down to 1"},
        {12, 4, 12, "nothing fits: unchanged"},
        {1, 3, 1, "already at 1"},
    };
    for (const auto& c : cases) {
        TFixedWidthHelper helper;
        helper.Font().SetSize(c.size);
        helper.Calculate(c.width, u"abcde");
        EXPECT_EQ(helper.Font().Size(), c.expected) << c.rule;
    }
}

TEST(TqxAdjustFontSizeCustomHelper, NothingFittingKeepsTheExactHeight) {
    TFixedWidthHelper helper;
    helper.Font().SetHeight(-14); // 10.5 points: Size reads 11, which would give -15
    helper.Calculate(0, u"abc");
    EXPECT_EQ(helper.Font().Height(), -14);
}

TEST(TqxAdjustFontSizeHelper, FitsAWideTextOnTheScreenCanvas) {
    const std::u16string_view text = u"The control is too narrow";
    TqxAdjustFontSizeHelper helper;
    helper.Font().SetSize(20);
    const int available = GetTextWidth(helper.Font(), text) / 2;
    helper.Calculate(available, text);
    const int size = helper.Font().Size();
    EXPECT_LT(size, 20);
    EXPECT_LE(GetTextWidth(helper.Font(), text), available);
    TFont larger;
    larger.SetSize(size + 1);
    EXPECT_GT(GetTextWidth(larger, text), available);
}

TEST(TqxAdjustFontSizeCustomHelper, GivesTheSizeOfTheStepwiseRuleForWidthsOffTheProportion) {
    const std::u16string_view texts[] = {u"8", u"Code 128", u"The control is too narrow"};
    for (const std::u16string_view text : texts)
        for (int size = 1; size <= 120; size += 7)
            for (int available = -1; available <= HintedWidth(size, text) + 2; ++available) {
                THintedWidthHelper helper;
                helper.Font().SetSize(size);
                helper.Calculate(available, text);
                ASSERT_EQ(helper.Font().Size(), StepwiseSize(size, available, text))
                    << "size " << size << ", width " << available << ", text length "
                    << text.size();
            }
}

TEST(TqxAdjustFontSizeCustomHelper, AHugeFontFitsInAFewMeasurements) {
    constexpr int LargestPoints = MaxFontPixels * 72 / 96; // the size of MaxFontPixels
    const struct {
        int height; // pixels
        int width;
        int expected; // points
        const char* rule;
    } cases[] = {
        {-100'000, 100, 20, "5 * size <= 100"},
        {-1'000'000, 100, 20, "5 * size <= 100"},
        {-1'000'000, 5 * LargestPoints - 1, LargestPoints - 1,
         "rendered at MaxFontPixels: 5 * LargestPoints wide, so the next size below"},
        {-1'000'000, 5 * LargestPoints, 750'000, "fits as rendered: unchanged"},
        {-1'000'000, 4, 750'000, "nothing fits: unchanged"},
        {-MaxFontPixels, 99, 19, "the largest rendered height"},
    };
    int most = 0; // measurements, in the case that took the most
    const char* mostRule = "";
    for (const auto& c : cases) {
        TFixedWidthHelper helper;
        helper.Font().SetHeight(c.height);
        helper.Calculate(c.width, u"abcde");
        EXPECT_EQ(helper.Font().Size(), c.expected) << c.rule;
        if (helper.Measured > most) {
            most = helper.Measured;
            mostRule = c.rule;
        }
    }
    EXPECT_TRUE(BelowBound(most, 25)) << mostRule << ": one size at a time would take thousands";
}

// Real glyphs do not scale in proportion to the size either: the walk passes over the sizes that
// a width rules out and measures about ten, where one size at a time measured thousands.
TEST(TqxAdjustFontSizeHelper, AHugeFontFitsOnTheScreenCanvasInAFewMeasurements) {
    const std::u16string_view text = u"The control is too narrow";
    constexpr int Available = 300;
    int most = 0; // measurements, at the height that took the most
    int mostHeight = 0;
    for (const int height : {-100'000, -1'000'000}) {
        TCountingScreenHelper helper;
        helper.Font().SetHeight(height);
        helper.Calculate(Available, text);
        const int size = helper.Font().Size();
        EXPECT_LE(GetTextWidth(helper.Font(), text), Available) << height;
        TFont larger;
        larger.SetSize(size + 1);
        EXPECT_GT(GetTextWidth(larger, text), Available) << height;
        if (helper.Measured > most) {
            most = helper.Measured;
            mostHeight = height;
        }
    }
    EXPECT_TRUE(BelowBound(most, 34)) << mostHeight << " pixels";
}
