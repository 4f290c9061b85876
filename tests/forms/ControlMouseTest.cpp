#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menus.h"
#include "tests/support/InputSupport.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A label in a group box on a shown, active form, each logging its mouse events into Log.
class ControlMouse : public testing::Test {
protected:
    void SetUp() override {
        Form.SetName(u"Form");
        Box->SetName(u"Box");
        Box->SetParent(&Form);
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
        c.disabled->SetEnabled(false);
        EXPECT_FALSE(Note->Handle()->isEnabled());
        MouseMove(Form, {5, 5});
        Log.clear();
        MouseMove(*Note, kAt);
        MouseClick(*Note, Qt::LeftButton, kAt);
        MouseDClick(*Note, Qt::LeftButton, kAt);
        MouseClick(*Note, Qt::RightButton, kAt);
        EXPECT_EQ(Only(Log, {"Note "}), std::vector<std::string>{}) << c.receiver;
        EXPECT_EQ(Only(Log, {c.receiver + " click"}).size(), 2u) << "passed on";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        c.disabled->SetEnabled(true);
        Log.clear();
        MouseClick(*Note, Qt::LeftButton, kAt);
        EXPECT_EQ(Only(Log, {" click"}), std::vector<std::string>{"Note click"}) << "enabled again";
    }
}
