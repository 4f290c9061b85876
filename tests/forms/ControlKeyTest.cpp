/*
 * Checks how Qt key input reaches the controls' events. VirtualKeyFromQt turns a Qt key, together
 * with whether it came from the keypad, into a Windows virtual-key number, and OnKeyDown and
 * OnKeyUp get that number with the shift state. The ControlKeys fixture shows a form with two edit
 * fields and logs their focus and key events as text lines into Log, which each test compares with
 * what it expects. The tests also cover a handler that zeroes the key, auto-repeat, focus moves
 * that do and do not fire OnEnter and OnExit, and a handler that frees its own control.
 */
#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/InputSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

// Expected values are the numbers of the Windows SDK's winuser.h, written out.
TEST(VirtualKeyFromQt, GivesWindowsNumbers) {
    struct Case {
        int key;
        bool keypad;
        std::uint16_t expected;
    } cases[] = {
        {Qt::Key_A, false, 65},
        {Qt::Key_Z, false, 90},
        {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},
        {Qt::Key_0, true, 96}, // VK_NUMPAD0
        {Qt::Key_7, true, 103},
        {Qt::Key_Asterisk, true, 106}, // VK_MULTIPLY
        {Qt::Key_Plus, true, 107},
        {Qt::Key_Minus, true, 109},
        {Qt::Key_Period, true, 110}, // VK_DECIMAL
        {Qt::Key_Comma, true, 110},  // the keypad's decimal key under a comma layout
        {Qt::Key_Slash, true, 111},
        {Qt::Key_Enter, true, 13},
        {Qt::Key_Home, true, 36},  // the keypad's 7 without Num Lock
        {Qt::Key_Clear, true, 12}, // its 5 without Num Lock
        {Qt::Key_F1, false, 112},
        {Qt::Key_F10, false, 121},
        {Qt::Key_F24, false, 135},
        {Qt::Key_Backspace, false, 8},
        {Qt::Key_Tab, false, 9},
        {Qt::Key_Backtab, false, 9},
        {Qt::Key_Return, false, 13},
        {Qt::Key_Shift, false, 16},
        {Qt::Key_Control, false, 17},
        {Qt::Key_Alt, false, 18},
        {Qt::Key_Pause, false, 19},
        {Qt::Key_CapsLock, false, 20},
        {Qt::Key_Escape, false, 27},
        {Qt::Key_Space, false, 32},
        {Qt::Key_PageUp, false, 33},
        {Qt::Key_PageDown, false, 34},
        {Qt::Key_End, false, 35},
        {Qt::Key_Home, false, 36},
        {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40},
        {Qt::Key_Print, false, 44},
        {Qt::Key_Insert, false, 45},
        {Qt::Key_Delete, false, 46},
        {Qt::Key_Super_L, false, 91},
        {Qt::Key_Menu, false, 93}, // VK_APPS
        {Qt::Key_NumLock, false, 144},
        {Qt::Key_ScrollLock, false, 145},
        {Qt::Key_Exclam, false, 49}, // Shift+1 on a US keyboard
        {Qt::Key_ParenRight, false, 48},
        {Qt::Key_Asterisk, false, 56},   // Shift+8, not the keypad's
        {Qt::Key_Semicolon, false, 186}, // VK_OEM_1
        {Qt::Key_Colon, false, 186},
        {Qt::Key_Equal, false, 187},
        {Qt::Key_Minus, false, 189},
        {Qt::Key_Question, false, 191},
        {Qt::Key_AsciiTilde, false, 192},
        {Qt::Key_BraceLeft, false, 219},
        {Qt::Key_Bar, false, 220},
        {Qt::Key_BracketRight, false, 221},
        {Qt::Key_QuoteDbl, false, 222},
        {Qt::Key_Eacute, false, 0}, // no key of a US keyboard
        {Qt::Key_VolumeUp, false, 0},
    };
    // The failure message names the key as Qt prints it and notes the keypad.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.key, c.keypad), c.expected)
            << QKeySequence(c.key).toString().toStdString() << (c.keypad ? " on the keypad" : "");
}

namespace {

// Two edit fields on a shown, active form; the first has the focus.
class ControlKeys : public testing::Test {
protected:
    void SetUp() override {
        // Both edits log enter and exit under Name(), which is read when the event fires, so the
        // names set just below are the ones logged.
        for (TEdit* edit : {First, Second}) {
            edit->SetParent(&Form);
            edit->SetOnEnter([this, edit](TObject* sender) {
                EXPECT_EQ(sender, edit);
                Log.push_back(Utf8Encode(edit->Name()) + " enter");
            });
            edit->SetOnExit(
                [this, edit](TObject*) { Log.push_back(Utf8Encode(edit->Name()) + " exit"); });
        }
        First->SetName(u"First");
        Second->SetName(u"Second");
        Second->SetTop(30);
        ASSERT_TRUE(ShowActive(Form));
        // The focus is put on the first edit and checked, so key input in every test starts there.
        First->Handle()->setFocus();
        ASSERT_TRUE(First->Handle()->hasFocus());
    }

    // Records the key events of control.
    void RecordKeys(TWinControl& control) {
        // Makes a handler that logs the given tag, the virtual key and the shift state, so that
        // down and up share one format.
        const auto record = [this](const char* what) {
            return [this, what](TObject*, std::uint16_t& key, TShiftState shift) {
                Log.push_back(what + std::to_string(key) + " " + ShiftText(shift));
            };
        };
        control.SetOnKeyDown(record("down "));
        control.SetOnKeyUp(record("up "));
    }

    // Form comes before the edits so that it exists when they are created with it as their owner.
    TForm Form{nullptr};
    TEdit* First = new TEdit(&Form);
    TEdit* Second = new TEdit(&Form);
    std::vector<std::string> Log;
};

} // namespace

// Each modifier gets its own down and up: it is in the shift state while it is down, and its own
// release already lacks it, as "up 16 []" after Shift shows.
TEST_F(ControlKeys, KeyDownAndUpGiveTheVirtualKeyAndTheShiftState) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> expected;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, {"down 65 []", "up 65 []"}},
        {Qt::Key_A,
         Qt::ShiftModifier,
         {"down 16 [ssShift]", "down 65 [ssShift]", "up 65 [ssShift]", "up 16 []"}},
        {Qt::Key_F5,
         Qt::ControlModifier | Qt::AltModifier,
         {"down 17 [ssCtrl]", "down 18 [ssAlt, ssCtrl]", "down 116 [ssAlt, ssCtrl]",
          "up 116 [ssAlt, ssCtrl]", "up 18 [ssCtrl]", "up 17 []"}},
        {Qt::Key_Down, Qt::NoModifier, {"down 40 []", "up 40 []"}},
        {Qt::Key_5, Qt::KeypadModifier, {"down 101 []", "up 101 []"}},
        {Qt::Key_VolumeUp, Qt::NoModifier, {}}, // no virtual key
    };
    RecordKeys(*First);
    RecordKeys(Form); // the form has no focus: the keys that the edit lets through are not its
    // QTest presses and releases the modifiers around the key, as a keyboard does.
    for (const Case& c : cases) {
        Log.clear();
        // A key with no virtual key, such as VolumeUp, logs nothing at all.
        QTest::keyClick(First->Handle(), c.key, c.modifiers);
        EXPECT_EQ(Log, c.expected) << QKeySequence(c.key).toString().toStdString();
    }
}

TEST_F(ControlKeys, AHandlerThatSetsTheKeyToZeroKeepsItFromTheWidget) {
    First->SetOnKeyDown([](TObject*, std::uint16_t& key, TShiftState) {
        // The a keys reach the handler as 'A', the letter's virtual key whatever its case; zeroing
        // it keeps the letter out, so "abab" leaves "bb".
        if (key == 'A')
            key = 0;
    });
    QTest::keyClicks(First->Handle(), "abab");
    EXPECT_EQ(First->Text(), u"bb");
}

TEST_F(ControlKeys, AutoRepeatPressesTheKeyAgainWithoutReleasingIt) {
    RecordKeys(*First);
    Log.clear();
    for (const QEvent::Type type :
         {QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease}) {
        // The last argument marks each event as auto-repeated: both presses raise OnKeyDown and
        // neither release raises OnKeyUp.
        QKeyEvent repeated(type, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(First->Handle(), &repeated);
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"down 39 []", "down 39 []"}));
}

TEST_F(ControlKeys, EnterAndExitFollowTheFocusBetweenControlsAlone) {
    EXPECT_EQ(Log, std::vector<std::string>{"First enter"}) << "the form's first focus";
    Log.clear();
    QTest::keyClick(First->Handle(), Qt::Key_Tab);
    EXPECT_EQ(Log, (std::vector<std::string>{"First exit", "Second enter"}));

    Log.clear();
    // A pop-up menu with one item, opened by a right click and closed again, raises neither OnExit
    // nor OnEnter.
    TPopupMenu menu(nullptr);
    menu.Items()->Add(new TMenuItem(nullptr));
    Second->SetPopupMenu(&menu);
    MouseClick(*Second, Qt::RightButton, {5, 5});
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(Log, std::vector<std::string>{}) << "a pop-up menu came and went";

    // Activating another form and then this one again also raises neither event.
    TForm other(nullptr);
    ASSERT_TRUE(ShowActive(other));
    Form.Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
    EXPECT_EQ(Log, std::vector<std::string>{}) << "another window came and went";

    // A click on the first edit moves the focus back, and only this gives exit and enter.
    MouseClick(*First, Qt::LeftButton, {5, 5});
    EXPECT_EQ(Log, (std::vector<std::string>{"Second exit", "First enter"}));
}

TEST_F(ControlKeys, AKeyHandlerMayFreeItsControl) {
    // Nothing of the handler is touched once the control, which holds it, is freed.
    First->SetOnKeyDown(
        [this](TObject*, std::uint16_t&, TShiftState) { delete std::exchange(First, nullptr); });
    // The key goes to the form's window rather than to the edit's widget, so nothing of the freed
    // edit is needed to deliver it; std::exchange nulls First before the delete, so the check
    // below sees that the handler ran.
    QTest::keyClick(Form.Handle()->window()->windowHandle(), Qt::Key_A);
    EXPECT_EQ(First, nullptr);
}
