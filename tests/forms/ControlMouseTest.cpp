/*
 * Checks how Qt mouse input reaches the controls' events. The ControlMouse fixture puts a label,
 * Note, inside a group box, Box, on a form and logs each one's mouse events as text lines into
 * Log, and Only keeps the lines that contain given words so a test can ignore the rest. The tests
 * cover buttons, shift state and client coordinates, where moves go before and after a press,
 * double clicks, entering and leaving, disabled controls, and handlers that free the control
 * raising their event.
 */
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menus.h"
#include "tests/support/InputSupport.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A label in a group box on a shown, active form, each logging its mouse events into Log.
class ControlMouse : public testing::Test {
protected:
    void SetUp() override {
        Form.SetName(u"Form");
        Box->SetName(u"Box");
        Box->SetParent(&Form);
        // Box sits at 20,20 in the form and Note at 10,30 in Box; with AutoSize off, Note keeps
        // its 80 by 20 size, which the coordinate checks below depend on.
        Box->SetBounds(20, 20, 200, 120);
        Note->SetName(u"Note");
        Note->SetParent(Box);
        Note->SetAutoSize(false);
        Note->SetBounds(10, 30, 80, 20);
        for (TControl* control : {static_cast<TControl*>(&Form), static_cast<TControl*>(Box),
                                  static_cast<TControl*>(Note)})
            RecordMouse(*control, Log);
        ASSERT_TRUE(ShowActive(Form));
    }

    // Moves the mouse onto the label and forgets the events that this gave.
    void RestOnNote() {
        MouseMove(*Note, kAt);
        Log.clear();
    }

    static constexpr QPoint kAt{7, 9};

    TForm Form{nullptr};
    TGroupBox* Box = new TGroupBox(&Form);
    TLabel* Note = new TLabel(&Form);
    std::vector<std::string> Log;
};

// The lines of log that contain one of words.
std::vector<std::string> Only(const std::vector<std::string>& log,
                              std::initializer_list<std::string> words) {
    std::vector<std::string> kept;
    // A line is kept when any of the words occurs anywhere in it, so the space in a word such as "
    // click" keeps "dblclick" from matching.
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept), [&](const std::string& line) {
        return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
            return line.find(word) != std::string::npos;
        });
    });
    return kept;
}

} // namespace

TEST_F(ControlMouse, PressAndReleaseCarryTheButtonTheShiftStateAndClientCoordinates) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> expected;
    } cases[] = {
        {Qt::LeftButton,
         Qt::NoModifier,
         {"Note down mbLeft [ssLeft] 7,9", "Note click", "Note up mbLeft [] 7,9"}},
        {Qt::RightButton,
         Qt::ShiftModifier,
         {"Note down mbRight [ssShift, ssRight] 7,9", "Note up mbRight [ssShift] 7,9"}},
        {Qt::MiddleButton,
         Qt::ControlModifier | Qt::AltModifier,
         {"Note down mbMiddle [ssAlt, ssCtrl, ssMiddle] 7,9",
          "Note up mbMiddle [ssAlt, ssCtrl] 7,9"}},
    };
    // The click comes between down and up and only for the left button; the pressed button is in
    // the shift state on the press but not on the release.
    for (const Case& c : cases) {
        RestOnNote();
        MouseClick(*Note, c.button, kAt, c.modifiers);
        EXPECT_EQ(Log, c.expected) << c.button;
    }
}

TEST_F(ControlMouse, MovesGoToTheControlUnderTheMouseAndAfterAPressToThePressedOne) {
    RestOnNote();
    MouseMove(*Note, {12, 4});
    MouseMove(*Box, {150, 100});
    EXPECT_EQ(Only(Log, {" move "}),
              (std::vector<std::string>{"Note move [] 12,4", "Box move [] 150,100"}));

    RestOnNote();
    MousePress(*Note, Qt::LeftButton, kAt);
    // After the press Note keeps the mouse: Box's 150,100 less Note's 10,30 gives 140,70 in Note's
    // coordinates, outside its 80 by 20, so the release clicks nothing and Note is left only after
    // it.
    MouseMove(*Box, {150, 100}); // outside the label: 140 to the right of its left edge
    MouseRelease(*Box, Qt::LeftButton, {150, 100});
    EXPECT_EQ(Log, (std::vector<std::string>{
                       "Note down mbLeft [ssLeft] 7,9",
                       "Note move [ssLeft] 140,70",
                       "Note up mbLeft [] 140,70",
                       "Note leave",
                   }))
        << "no click: the button came up outside the label";
}

TEST_F(ControlMouse, ADoubleClickClicksOnceThenDoubleClicksAndPressesWithDouble) {
    RestOnNote();
    // Only the first press of a double click clicks; the dblclick event comes before the second
    // press, which carries ssDouble.
    MouseDClick(*Note, Qt::LeftButton, kAt);
    EXPECT_EQ(Log, (std::vector<std::string>{
                       "Note down mbLeft [ssLeft] 7,9",
                       "Note click",
                       "Note up mbLeft [] 7,9",
                       "Note dblclick",
                       "Note down mbLeft [ssLeft, ssDouble] 7,9",
                       "Note up mbLeft [] 7,9",
                   }));
}

TEST_F(ControlMouse, EntersAndLeavesTheControlsRectangleWhichHoldsItsChildren) {
    MouseMove(Form, {5, 5});
    Log.clear();
    MouseMove(*Box, {5, 5});
    // Box's rectangle holds Note, so moving from Box onto Note enters Note without leaving Box,
    // and moving back leaves Note without entering Box again.
    MouseMove(*Note, kAt);
    MouseMove(*Box, {5, 5});
    MouseMove(Form, {5, 5});
    EXPECT_EQ(Only(Log, {" enter", " leave"}),
              (std::vector<std::string>{"Box enter", "Note enter", "Note leave", "Box leave"}));
}

// On Windows a disabled control is transparent to the mouse: its parent gets the messages.
TEST_F(ControlMouse, ADisabledControlOrOneInADisabledParentGetsNoMouseInputAndNoMenu) {
    TPopupMenu menu(nullptr);
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(u"Copy");
    menu.Items()->Add(item);
    Note->SetPopupMenu(&menu);
    struct Case {
        TControl* disabled;
        std::string receiver;
    } cases[] = {{Note, "Box"}, {Box, "Form"}};
    for (const Case& c : cases) {
        // Disabling either Note itself or its Box disables Note's widget.
        c.disabled->SetEnabled(false);
        EXPECT_FALSE(Note->Handle()->isEnabled());
        MouseMove(Form, {5, 5});
        Log.clear();
        MouseMove(*Note, kAt);
        MouseClick(*Note, Qt::LeftButton, kAt);
        MouseDClick(*Note, Qt::LeftButton, kAt);
        MouseClick(*Note, Qt::RightButton, kAt);
        EXPECT_EQ(Only(Log, {"Note "}), std::vector<std::string>{}) << c.receiver;
        // The two clicks are the left click and the first press of the double click; the right
        // button clicks nothing and, with Note disabled, opens no menu.
        EXPECT_EQ(Only(Log, {c.receiver + " click"}).size(), 2u) << "passed on";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        c.disabled->SetEnabled(true);
        Log.clear();
        MouseClick(*Note, Qt::LeftButton, kAt);
        EXPECT_EQ(Only(Log, {" click"}), std::vector<std::string>{"Note click"}) << "enabled again";
    }
}

TEST_F(ControlMouse, APressThatTheControlWasDisabledAfterClicksNothingOnceEnabledAgain) {
    RestOnNote();
    MousePress(*Note, Qt::LeftButton, kAt);
    // Disabling the label during the press and enabling it again drops the pending click, so the
    // release clicks nothing.
    Note->SetEnabled(false);
    Note->SetEnabled(true);
    MouseRelease(*Note, Qt::LeftButton, kAt);
    EXPECT_EQ(Only(Log, {"click"}), std::vector<std::string>{});
}

// A handler may free the control whose event it answers (a label that closes its panel): the
// control's input stops there. The input goes to the form's window at the label's place, so that
// nothing of the freed label is needed to send it.
TEST(ControlEvents, AHandlerMayFreeTheControlThatRaisedItsEvent) {
    using TFree = std::function<void()>;
    struct Case {
        const char* name;
        std::function<void(TLabel&, TFree)> bind;
        std::function<void(TForm&)> input;
    } cases[] = {
        {"OnClick", [](TLabel& l, TFree free) { l.SetOnClick([free](TObject*) { free(); }); },
         [](TForm& f) {
             MouseClick(f, Qt::LeftButton, {25, 25});
         }},
        {"OnDblClick", [](TLabel& l, TFree free) { l.SetOnDblClick([free](TObject*) { free(); }); },
         [](TForm& f) {
             MouseDClick(f, Qt::LeftButton, {25, 25});
         }},
        {"OnMouseDown",
         [](TLabel& l, TFree free) {
             l.SetOnMouseDown([free](TObject*, TMouseButton, TShiftState, int, int) { free(); });
         },
         [](TForm& f) {
             MouseClick(f, Qt::LeftButton, {25, 25});
         }},
        {"OnMouseUp",
         [](TLabel& l, TFree free) {
             l.SetOnMouseUp([free](TObject*, TMouseButton, TShiftState, int, int) { free(); });
         },
         [](TForm& f) {
             MouseClick(f, Qt::LeftButton, {25, 25});
         }},
        {"OnContextPopup",
         [](TLabel& l, TFree free) {
             l.SetOnContextPopup([free](TObject*, TPoint, bool&) { free(); });
         },
         [](TForm& f) {
             MouseClick(f, Qt::RightButton, {25, 25});
         }},
    };
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    ASSERT_TRUE(ShowActive(form));
    for (const Case& c : cases) {
        // Each case starts with the mouse at 200,150, away from the rectangle of the label about
        // to be created.
        MouseMove(form, {200, 150});
        auto* label = new TLabel(&form);
        label->SetAutoSize(false);
        label->SetParent(&form);
        // The label covers 20,20 to 100,40 of the form, so the form's point 25,25 lands on it at
        // 5,5.
        label->SetBounds(20, 20, 80, 20);
        int freed = 0;
        // Nothing of the handler is touched once the label, which holds it, is freed.
        c.bind(*label, [label, &freed] {
            ++freed;
            delete label;
        });
        c.input(form);
        EXPECT_EQ(freed, 1) << c.name;
        // Deleting the label also takes it out of the form's controls.
        EXPECT_EQ(form.ControlCount(), 0) << c.name;
    }
}
