#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "tests/support/CpuTime.h"
#include "tests/support/TimingBound.h"

#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Where Tab goes from widget: the next widget on Qt's focus ring that takes focus by Tab.
QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while ((next->focusPolicy() & Qt::TabFocus) == 0)
        next = next->nextInFocusChain();
    return next;
}

// Checks that form holds edits, in their order, and that Tab goes round them in that order.
void ExpectChainedInTabOrder(const TForm& form, const std::vector<TEdit*>& edits) {
    const int count = static_cast<int>(edits.size());
    ASSERT_EQ(form.ControlCount(), count);
    EXPECT_EQ(edits[count - 1]->TabOrder(), count - 1);
    EXPECT_EQ(NextTabStop(edits[0]->Handle()), edits[1]->Handle());
    EXPECT_EQ(NextTabStop(edits[count - 2]->Handle()), edits[count - 1]->Handle());
    EXPECT_EQ(NextTabStop(edits[count - 1]->Handle()), edits[0]->Handle());
}

} // namespace

TEST(TControl, FollowsItsParentsFontAndColourUntilItHasItsOwn) {
    TForm form(nullptr);
    auto* box = new TGroupBox(&form);
    box->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(box);

    form.Font()->SetHeight(-20);
    form.SetColor(clWhite);
    EXPECT_EQ(box->Font()->Height(), -20);
    EXPECT_EQ(label->Font()->Height(), -20) << "through the group box";
    EXPECT_EQ(label->Handle()->font().pixelSize(), 20) << "the widget shows it";
    EXPECT_EQ(label->Color(), clWhite);
    EXPECT_TRUE(label->ParentFont());
    EXPECT_TRUE(label->ParentColor());

    label->Font()->SetColor(clRed);
    label->SetColor(clGreen);
    EXPECT_FALSE(label->ParentFont()) << "a change of its font makes it its own";
    EXPECT_FALSE(label->ParentColor());
    form.Font()->SetHeight(-9);
    form.SetColor(clBlack);
    EXPECT_EQ(label->Font()->Height(), -20);
    EXPECT_EQ(label->Color(), clGreen);

    label->SetParentFont(true);
    label->SetParentColor(true);
    EXPECT_EQ(label->Font()->Height(), -9);
    EXPECT_EQ(label->Font()->Color(), form.Font()->Color());
    EXPECT_EQ(label->Color(), clBlack);
}

TEST(TControl, BoundsAndVisibilityReachTheWidget) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(97, 16, 120, 21);
    EXPECT_EQ(edit->Handle()->geometry(), QRect(97, 16, 120, 21));
    EXPECT_EQ(edit->Left(), 97);
    EXPECT_EQ(edit->Height(), 21);
    edit->SetVisible(false);
    EXPECT_TRUE(edit->Handle()->isHidden());
    edit->SetVisible(true);
    EXPECT_FALSE(edit->Handle()->isHidden());
}

TEST(TControl, BoundsBeyondWhatAWidgetHoldsAreClampedToIt) {
    // Qt keeps a widget's size within QWIDGETSIZE_MAX; positions are held to the same range, so
    // that a right or bottom edge is never beyond what an int holds.
    constexpr int kMax = QWIDGETSIZE_MAX;
    constexpr int kHuge = std::numeric_limits<int>::max();
    constexpr int kTiny = std::numeric_limits<int>::min();
    struct Case {
        int Left, Top, Width, Height;
        QRect Expected;
    } cases[] = {
        {kHuge, 16, 120, 21, QRect(kMax, 16, 120, 21)},
        {97, kHuge, 120, 21, QRect(97, kMax, 120, 21)},
        {97, 16, kHuge, kHuge, QRect(97, 16, kMax, kMax)},
        {kHuge, kHuge, kHuge, kHuge, QRect(kMax, kMax, kMax, kMax)},
        {kTiny, kTiny, kTiny, kTiny, QRect(-kMax, -kMax, 0, 0)},
        {-5000, 70000, 0, 1, QRect(-5000, 70000, 0, 1)}, // within range: as given
    };
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    for (const Case& c : cases) {
        edit->SetBounds(c.Left, c.Top, c.Width, c.Height);
        EXPECT_EQ(edit->Handle()->geometry(), c.Expected) << c.Left << ' ' << c.Top;
        EXPECT_EQ(QRect(edit->Left(), edit->Top(), edit->Width(), edit->Height()), c.Expected);
    }
    edit->SetBounds(0, 0, 10, 10);
    edit->SetLeft(kHuge);
    edit->SetHeight(kHuge);
    EXPECT_EQ(edit->Handle()->geometry(), QRect(kMax, 0, 10, kMax)) << "one side at a time";
}

TEST(TControl, ChildrenOutliveAParentFreedBeforeThem) {
    TComponent owner(nullptr);
    auto* box = new TGroupBox(&owner);
    auto* edit = new TEdit(&owner);
    edit->SetParent(box);
    ASSERT_EQ(box->ControlCount(), 1);
    delete box;
    EXPECT_EQ(edit->Parent(), nullptr);
    edit->SetText(u"still here");
    EXPECT_EQ(edit->Text(), u"still here");
}

TEST(TWinControl, TabOrderMovesAControlAmongItsSiblings) {
    TForm form(nullptr);
    TEdit* edits[3];
    for (TEdit*& edit : edits) {
        edit = new TEdit(&form);
        edit->SetParent(&form);
    }
    EXPECT_EQ(edits[2]->TabOrder(), 2) << "appended in the order the parent got them";
    edits[2]->SetTabOrder(0);
    edits[0]->SetTabOrder(99); // beyond the end: last
    EXPECT_EQ(edits[2]->TabOrder(), 0);
    EXPECT_EQ(edits[1]->TabOrder(), 1);
    EXPECT_EQ(edits[0]->TabOrder(), 2);
    EXPECT_EQ(NextTabStop(edits[2]->Handle()), edits[1]->Handle());
    EXPECT_EQ(NextTabStop(edits[1]->Handle()), edits[0]->Handle());
    EXPECT_EQ(NextTabStop(edits[0]->Handle()), edits[2]->Handle());

    TEdit orphan(nullptr);
    orphan.SetTabOrder(3);
    EXPECT_EQ(orphan.TabOrder(), -1);
}

// A new child once rebuilt the whole tab chain, and a child leaving its form walked Qt's focus
// chain of the window: the time of each grew with the number of siblings. Each child now comes
// and goes in constant time, so one form takes and frees many edits about as fast as many forms
// of few edits with as many in all, where either fault made the one form many times slower.
// Taking and freeing are timed apart, so that each fault shows against the cost of its own step,
// and creating the edits' widgets, which costs the same wherever they go, is not timed at all.
// Both sides free their forms last first, each form its edits last first, so that the heap meets
// both alike. The one form still frees up to half as slow again alone, and up to twice as slow on
// a busy machine: Qt searches a parent's list of children from the front for each child that
// leaves. One try of 32,768 edits a side: a step of about a second of processor time evens out a
// busy machine by itself (the least of three tries stood no further from the bound), and the fault
// in Qt's walk needs that many edits to stand clear of the rest. The sanitizer build, which bounds
// no time, moves 4,096 edits through the same code.
TEST(TWinControl, TakesAndFreesManyChildrenInLinearTime) {
    constexpr int kEdits = kOptimisedBuild ? 32768 : 4096;
    struct Took {
        std::chrono::duration<double> Taking, Freeing;
    };
    const auto takingAndFreeing = [](int forms) {
        const int count = kEdits / forms;
        std::vector<std::unique_ptr<TForm>> parents;
        std::vector<std::vector<TEdit*>> edits(forms);
        for (int f = 0; f < forms; ++f) {
            parents.push_back(std::make_unique<TForm>(nullptr));
            for (int i = 0; i < count; ++i)
                edits[f].push_back(new TEdit(parents.back().get()));
        }
        const auto taking = CpuTimeOf([&] {
            for (int f = 0; f < forms; ++f)
                for (TEdit* edit : edits[f])
                    edit->SetParent(parents[f].get());
        });
        ExpectChainedInTabOrder(*parents.back(), edits.back());
        return Took{taking, CpuTimeOf([&parents] { FreeLastFirst(parents); })};
    };
    constexpr double kBound = 7;
    const Took small = takingAndFreeing(32);
    const Took large = takingAndFreeing(1);
    EXPECT_TRUE(BelowTimeBound(large.Taking / small.Taking, kBound, "taking"))
        << "processor seconds to take " << kEdits
        << " edits into one form: " << large.Taking.count()
        << ", into 32 forms: " << small.Taking.count();
    EXPECT_TRUE(BelowTimeBound(large.Freeing / small.Freeing, kBound, "freeing"))
        << "processor seconds to free " << kEdits
        << " edits with one form: " << large.Freeing.count()
        << ", with 32 forms: " << small.Freeing.count();
}

TEST(TEdit, KeepsAnyTextWhole) {
    const String texts[] = {String(100000, u'A'), u"\U0001F600 emoji", u"lower case",
                            u"control\x01\x1f chars", u""};
    TEdit edit(nullptr);
    for (const String& text : texts) {
        edit.SetText(text);
        EXPECT_EQ(edit.Text(), text) << Utf8Encode(text.substr(0, 20));
    }
}

TEST(TWinControl, HasAWindowOnceItsFormIsShown) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    EXPECT_FALSE(edit->HandleAllocated()) << "without a parent";
    edit->SetParent(&form);
    EXPECT_FALSE(edit->HandleAllocated()) << "the form has not been shown";
    form.Show();
    EXPECT_TRUE(form.HandleAllocated());
    EXPECT_TRUE(edit->HandleAllocated());
}
