#include "platform/forms/Label.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

QLabel* QtLabel(const TLabel& label) {
    return static_cast<QLabel*>(label.Handle());
}

} // namespace

TEST(TLabel, AutoSizeFitsOneLineToTheCaptionKeepingTheLeftEdge) {
    TLabel label(nullptr);
    label.SetBounds(223, 46, 6, 13);
    label.SetAlignment(taCenter);
    label.SetCaption(u"0");
    const int narrow = label.Width();
    const int lineHeight = label.Height();
    EXPECT_GT(narrow, 0);

    label.SetCaption(u"INVALID!");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Height(), lineHeight);
    EXPECT_EQ(label.Left(), 223);
    EXPECT_EQ(label.Top(), 46);

    label.SetCaption(u"");
    EXPECT_GT(label.Width(), 0) << "an empty caption measures as a blank";
    EXPECT_EQ(label.Height(), lineHeight) << "and keeps a line's height";

    label.SetCaption(u"0");
    EXPECT_EQ(label.Width(), narrow);
}

TEST(TLabel, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    TLabel label(nullptr);
    label.SetCaption(u"one");
    const int lineHeight = label.Height();
    label.SetWidth(100);
    label.SetWordWrap(true);
    label.SetCaption(u"a caption of many words that cannot fit in one line of a hundred pixels");
    EXPECT_EQ(label.Width(), 100);
    EXPECT_GE(label.Height(), 3 * lineHeight);
    EXPECT_TRUE(QtLabel(label)->wordWrap());
}

TEST(TLabel, WithoutAutoSizeKeepsItsBounds) {
    TLabel label(nullptr);
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 30, 40);
    label.SetCaption(u"a long caption that is wider than thirty pixels");
    EXPECT_EQ(label.Width(), 30);
    EXPECT_EQ(label.Height(), 40);
}

TEST(TLabel, ShowsCaptionAndAlignmentInTheWidget) {
    struct Case {
        TAlignment alignment;
        TTextLayout layout;
        Qt::Alignment expected;
    } cases[] = {
        {taLeftJustify, tlTop, Qt::AlignLeft | Qt::AlignTop},
        {taCenter, tlCenter, Qt::AlignHCenter | Qt::AlignVCenter},
        {taRightJustify, tlBottom, Qt::AlignRight | Qt::AlignBottom},
    };
    TLabel label(nullptr);
    label.SetCaption(u"VALID!");
    EXPECT_EQ(QtLabel(label)->text(), QStringLiteral("VALID!"));
    for (const auto& c : cases) {
        label.SetAlignment(c.alignment);
        label.SetLayout(c.layout);
        EXPECT_EQ(QtLabel(label)->alignment(), c.expected);
    }
}
