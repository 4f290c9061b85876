#include "platform/forms/Button.h"

#include "platform/forms/Forms.h"
#include "tests/support/MessageLoopMarks.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// How long Qt shows a button pressed by its accelerator before it clicks.
constexpr int kShownPressedMs = 100;

TEST(TButton, AltAndItsMarkedLetterPressItEnterAndEscapeDoNot) {
    struct Case {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        {"Alt+C, the accelerator of &Create", Qt::Key_C, Qt::AltModifier, 1},
        {"Alt+V, another button's accelerator", Qt::Key_V, Qt::AltModifier, 0},
        {"Enter: the button is not the default", Qt::Key_Return, Qt::NoModifier, 0},
        {"Enter on the keypad", Qt::Key_Enter, Qt::NoModifier, 0},
        {"Escape: the button is not the cancel button", Qt::Key_Escape, Qt::NoModifier, 0},
        {"Space while it has the focus", Qt::Key_Space, Qt::NoModifier, 1},
    };
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetCaption(u"&Create");
    int clicks = 0;
    button->SetOnClick([&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    });
    form.Show();
    form.Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
    button->Handle()->setFocus();

    for (const auto& c : cases) {
        clicks = 0;
        QTest::keyClick(button->Handle(), c.key, c.modifiers);
        if (c.clicks > 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return clicks >= c.clicks; }, kEventuallyMs))
                << c.keys;
        } else {
            // A key that presses the button clicks it at once or, as an accelerator does, after
            // showing it pressed; a key that has not clicked it by then does not click it.
            TMessageLoopMarks::RunUntil(LatestTickMs(kShownPressedMs), [&] { return clicks > 0; });
        }
        EXPECT_EQ(clicks, c.clicks) << c.keys;
    }
}

TEST(TButton, AMouseClickOrClickFromCodeFiresOnClick) {
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->SetOnClick([&](TObject*) { ++clicks; });
    form.Show();
    QTest::mouseClick(button->Handle(), Qt::LeftButton);
    button->Click();
    EXPECT_EQ(clicks, 2);
}
