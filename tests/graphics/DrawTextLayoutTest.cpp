// The layout of DrawText with a measure of the test's own: every character 10 pixels wide, lines
// 12 pixels high. Expected positions follow from the Windows rules for these widths.

#include "platform/graphics/DrawText.h"

#include <gtest/gtest.h>

namespace {

// Width is 10 per UTF-16 unit of the measured text, so "abc" is 30 wide. The second value, 12, is
// the line height.
const TTextMeasure Fixed{
    [](std::u16string_view text) { return 10 * static_cast<int>(text.size()); }, 12};

// Defaults to a 100 x 50 rectangle at the origin, which the positions in the tests below assume.
TDrawTextLayout Layout(std::u16string_view text, int format, TRect rect = {0, 0, 100, 50}) {
    return LayoutDrawText(text, rect, format, Fixed);
}

// Collects each line's shown text in order, so that tests can compare the breaking as a list.
std::vector<String> Texts(const TDrawTextLayout& layout) {
    std::vector<String> texts;
    for (const TDrawTextLine& line : layout.Lines)
        texts.push_back(line.Text);
    return texts;
}

} // namespace

// Height is measured from the rectangle top to the bottom of the text. For DT_VCENTER, 19 + 12 =
// 31, and for DT_BOTTOM, 38 + 12 = 50.
TEST(LayoutDrawText, PlacesASingleLine) {
    const struct {
        int format;
        int x, y, height;
        const char* rule;
    } cases[] = {
        {DT_LEFT | DT_SINGLELINE, 0, 0, 12, "left, top"},
        {DT_CENTER | DT_SINGLELINE, 35, 0, 12, "floor((0 + 100 - 30) / 2)"},
        {DT_RIGHT | DT_SINGLELINE, 70, 0, 12, "100 - 30"},
        {DT_VCENTER | DT_SINGLELINE, 0, 19, 31, "floor((0 + 50 - 12) / 2); height to text bottom"},
        {DT_BOTTOM | DT_SINGLELINE, 0, 38, 50, "50 - 12; height to text bottom"},
        {DT_VCENTER, 0, 0, 12, "DT_VCENTER needs DT_SINGLELINE"},
        {DT_BOTTOM, 0, 0, 12, "DT_BOTTOM needs DT_SINGLELINE"},
    };
    for (const auto& c : cases) {
        const TDrawTextLayout layout = Layout(u"abc", c.format);
        // ASSERT stops a case before it indexes Lines[0] of an empty layout.
        ASSERT_EQ(layout.Lines.size(), 1u) << c.rule;
        EXPECT_EQ(layout.Lines[0].X, c.x) << c.rule;
        EXPECT_EQ(layout.Lines[0].Y, c.y) << c.rule;
        EXPECT_EQ(layout.Height, c.height) << c.rule;
    }
}

TEST(LayoutDrawText, CentresWithTheFloorOfHalfTheRest) {
    // 101 - 30 = 71 leaves 35.5: the extra pixel goes after the text.
    EXPECT_EQ(Layout(u"abc", DT_CENTER, {0, 0, 101, 50}).Lines[0].X, 35);
    // (-101 + 0 - 30) / 2 = -65.5, and the floor gives -66. Truncating toward zero would give -65,
    // so this case tells the two apart.
    EXPECT_EQ(Layout(u"abc", DT_CENTER, {-101, 0, 0, 50}).Lines[0].X, -66);
}

TEST(LayoutDrawText, EveryLineBreakStartsALineUnlessSingleLine) {
    // "\r\n", a lone "\n" and a lone "\r" each end a line, and "\r\n" counts as one break, giving
    // four lines.
    const TDrawTextLayout lines = Layout(u"a\r\nbb\nc\rd", DT_CENTER);
    EXPECT_EQ(Texts(lines), (std::vector<String>{u"a", u"bb", u"c", u"d"}));
    EXPECT_EQ(lines.Lines[1].Y, 12);
    // "bb" is 20 wide, so it is centred at (100 - 20) / 2 = 40, below "a" at y 12.
    EXPECT_EQ(lines.Lines[1].X, 40);
    // 4 lines * 12 = 48.
    EXPECT_EQ(lines.Height, 48);
    // Extent starts at the rectangle's left edge and is as wide as the widest line, 20, not where
    // the centred lines sit.
    EXPECT_EQ(lines.Extent, (TRect{0, 0, 20, 48}));
    // With DT_SINGLELINE the breaks are dropped and the pieces joined.
    EXPECT_EQ(Texts(Layout(u"a\r\nbb\nc", DT_SINGLELINE)), (std::vector<String>{u"abbc"}));
}

TEST(LayoutDrawText, WordBreakFillsLinesAndLetsALongWordOverflow) {
    // "aaa bbb" is 70 wide and fits in 75. Adding " ccc" would make 110, so "ccc" starts a new
    // line.
    EXPECT_EQ(Texts(Layout(u"aaa bbb ccc", DT_WORDBREAK, {0, 0, 75, 50})),
              (std::vector<String>{u"aaa bbb", u"ccc"}));
    // The 100-wide word cannot be split, so it takes a line of its own and "bb" follows on the
    // next.
    const TDrawTextLayout overflow = Layout(u"aaaaaaaaaa bb", DT_WORDBREAK, {0, 0, 50, 50});
    EXPECT_EQ(Texts(overflow), (std::vector<String>{u"aaaaaaaaaa", u"bb"}));
    // Two lines of 12 give a bottom of 24. The right edge grows from 50 to the word's 100.
    EXPECT_EQ(overflow.Extent, (TRect{0, 0, 100, 24})); // widened to the long word
    // Without DT_WORDBREAK, and with DT_SINGLELINE, the text stays on one line.
    EXPECT_EQ(Layout(u"aaa bbb ccc", DT_LEFT, {0, 0, 75, 50}).Lines.size(), 1u);
    EXPECT_EQ(Layout(u"aaa bbb ccc", DT_WORDBREAK | DT_SINGLELINE, {0, 0, 75, 50}).Lines.size(),
              1u);
}

TEST(LayoutDrawText, EndEllipsisCutsAWideLine) {
    const TDrawTextLayout cut =
        Layout(u"abcdefghij", DT_END_ELLIPSIS | DT_SINGLELINE, {0, 0, 65, 20});
    EXPECT_EQ(Texts(cut), (std::vector<String>{u"abc..."}));
    EXPECT_EQ(cut.Lines[0].Width, 60);
    // "abcdef" is 60 wide and fits in 65, so no dots are added.
    EXPECT_EQ(Texts(Layout(u"abcdef", DT_END_ELLIPSIS, {0, 0, 65, 20})),
              (std::vector<String>{u"abcdef"}));
    // In a 20-wide rectangle, even the 30-wide "..." is kept rather than an empty line.
    EXPECT_EQ(Texts(Layout(u"abcdef", DT_END_ELLIPSIS, {0, 0, 20, 20})),
              (std::vector<String>{u"..."}));
}

TEST(LayoutDrawText, AmpersandMarksTheNextCharacterUnlessNoPrefix) {
    const struct {
        const char16_t* text;
        int format;
        const char16_t* shown;
        // Indexes into the shown text: in "Save as", index 5 is the 'a' that followed the
        // ampersand.
        std::vector<std::size_t> underline;
    } cases[] = {
        {u"&Create", 0, u"Create", {0}},
        {u"Save &as", 0, u"Save as", {5}},
        {u"a&&b", 0, u"a&b", {}},
        {u"end&", 0, u"end", {}},
        {u"&Create", DT_NOPREFIX, u"&Create", {}},
    };
    for (const auto& c : cases) {
        const TDrawTextLayout layout = Layout(c.text, c.format);
        EXPECT_EQ(layout.Lines[0].Text, c.shown);
        EXPECT_EQ(layout.Lines[0].Underline, c.underline);
    }
}

TEST(LayoutDrawText, EmptyTextHasNoLines) {
    // Empty text yields no lines and zero height.
    EXPECT_TRUE(Layout(u"", 0).Lines.empty());
    EXPECT_EQ(Layout(u"", 0).Height, 0);
    // The extent collapses to the rectangle's top-left corner, (5, 6).
    EXPECT_EQ(Layout(u"", 0, {5, 6, 50, 50}).Extent, (TRect{5, 6, 5, 6}));
    // With DT_SINGLELINE the empty extent still keeps one line height: 6 + 12 = 18.
    EXPECT_EQ(Layout(u"", DT_SINGLELINE, {5, 6, 50, 50}).Extent, (TRect{5, 6, 5, 18}));
}
