/*
 * Checks how a control's ShowHint follows its parents until it is set on the control itself, and
 * that the hint shows as a Qt tooltip only while ShowHint is on. ToolTipOf asks for the tooltip
 * directly with a help event, while the last test moves the mouse onto the control and waits for
 * the tooltip to appear.
 */
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "tests/support/InputSupport.h"
#include "tests/support/MessageLoopMarks.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

TEST(TControl, ShowHintFollowsTheParentsUntilItIsSet) {
    TForm form(nullptr);
    auto* box = new TGroupBox(&form);
    box->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(box);
    EXPECT_FALSE(label->ShowHint());
    EXPECT_TRUE(label->ParentShowHint());

    form.SetShowHint(true);
    EXPECT_TRUE(box->ShowHint());
    EXPECT_TRUE(label->ShowHint()) << "through the group box";
    EXPECT_TRUE(label->ParentShowHint());

    // Setting ShowHint on the label clears ParentShowHint, so later changes to the form's setting
    // no longer reach it.
    label->SetShowHint(false);
    EXPECT_FALSE(label->ParentShowHint()) << "setting it makes it the label's own";
    form.SetShowHint(false);
    form.SetShowHint(true);
    EXPECT_FALSE(label->ShowHint());

    label->SetParentShowHint(true);
    EXPECT_TRUE(label->ShowHint()) << "follows again";
    // A label created on the form picks up the form's true once it is parented.
    auto* moved = new TLabel(&form);
    moved->SetParent(&form);
    EXPECT_TRUE(moved->ShowHint()) << "from the parent it is put in";
}

namespace {

// Asks for the tooltip of control as Qt does when the mouse rests on it, and gives the text
// shown, empty for none. A tooltip shows at once; Qt hides one a moment after it is told to.
std::string ToolTipOf(const TControl& control) {
    // An earlier tooltip is hidden and waited out first, so one still on screen is not read as
    // this control's.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kEventuallyMs));
    const QPoint at(5, 5);
    // The help event carries the point both in the control's coordinates and mapped to the screen,
    // as a resting mouse would give them.
    QHelpEvent request(QEvent::ToolTip, at, control.Handle()->mapToGlobal(at));
    QApplication::sendEvent(control.Handle(), &request);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

} // namespace

TEST(TControl, ShowsItsHintAsATooltipOnlyWithShowHint) {
    struct Case {
        bool showHint;
        const char16_t* hint;
        std::string shown;
    } cases[] = {
        {true, u"Copies the code", "Copies the code"},
        {false, u"Copies the code", ""},
        {true, u"", ""}, // and not the form's hint either
    };
    TForm form(nullptr);
    form.SetHint(u"The form");
    form.SetShowHint(true);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
    // The form shows its own hint before the label's cases run.
    EXPECT_EQ(ToolTipOf(form), "The form");
    for (const Case& c : cases) {
        label->SetHint(c.hint);
        label->SetShowHint(c.showHint);
        EXPECT_EQ(ToolTipOf(*label), c.shown) << c.showHint << ' ' << Utf8Encode(c.hint);
    }
}

TEST(TControl, TheHintShowsWhenTheMouseRestsOnTheControl) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(10, 10, 80, 20);
    label->SetHint(u"Resting");
    label->SetShowHint(true);
    ASSERT_TRUE(ShowActive(form));
    // Any tooltip left from before is hidden, so the wait below sees only the one that the move
    // brings up.
    QToolTip::hideText();
    MouseMove(*label, {5, 5});
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kEventuallyMs));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Resting"));
    QToolTip::hideText();
}
