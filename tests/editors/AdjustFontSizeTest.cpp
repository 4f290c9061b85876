#include "platform/editors/AdjustFontSize.h"

#include "platform/editors/TextUtils.h"

#include <gtest/gtest.h>

namespace {

// Widths of the test's own: each character is as wide as the font's point size.
class TFixedWidthHelper : public TqxAdjustFontSizeCustomHelper {
protected:
    int TextWidth(std::u16string_view text) override {
        return Font().Size() * static_cast<int>(text.size());
    }
};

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
