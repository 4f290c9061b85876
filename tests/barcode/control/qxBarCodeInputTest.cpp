// The barcode control on a shown form, driven by real input: its events bound in a layout, its
// pop-up menu, the styles of its states, transparency, its size limits and anchors.

#include "platform/forms/Edit.h"
#include "platform/rtl/LayoutReader.h"
#include "tests/barcode/control/BarCodeForm.h"
#include "tests/support/InputSupport.h"
#include "tests/support/MessageLoopMarks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const std::string kBoundLayout = R"(object BarCodeForm: TBarCodeForm
  ClientHeight = 240
  ClientWidth = 320
  object Code: TqxBarCode
    Left = 20
    Top = 20
    Text = 'HELLO'
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    PopupMenu = Menu
    OnClick = CodeClick
    OnContextPopup = CodeContextPopup
    OnDblClick = CodeDblClick
    OnMouseDown = CodeMouseDown
    OnMouseEnter = CodeMouseEnter
    OnMouseLeave = CodeMouseLeave
    OnMouseMove = CodeMouseMove
    OnMouseUp = CodeMouseUp
  end
  object Menu: TPopupMenu
    object CopyItem: TMenuItem
      Caption = 'Copy'
      OnClick = CopyItemClick
    end
  end
end
)";

QMenu* ShownMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The colour of a pixel in the control's client area as the screen shows it: the form's window
// grabbed, so that what shows through a transparent control is there too.
TColor ScreenPixel(const TControl& control, int x, int y) {
    const QPoint at = control.Handle()->mapTo(control.Handle()->window(), QPoint(x, y));
    const QRgb rgb = control.Handle()->window()->grab().toImage().pixel(at);
    return TColor(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

// The form of kBoundLayout, shown and active, the mouse off the control.
class BarCodeInput : public testing::Test {
protected:
    void SetUp() override {
        ReadLayout(Form, kBoundLayout);
        ASSERT_TRUE(ShowActive(Form));
        MouseMove(Form, kOff);
        Form.Log.clear();
    }
    void TearDown() override { CloseMenus(); }

    static constexpr QPoint kOff{300, 230}; // on the form, away from the control
    static constexpr QPoint kAt{7, 9};      // on the control
    static constexpr QPoint kQuiet{3, 3};   // in the symbol's quiet zone

    TBarCodeForm Form{nullptr};
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(BarCodeInput, MouseEventsBoundInALayoutCarryTheirButtonShiftAndClientCoordinates) {
    MouseMove(*Form.Code, kAt);
    EXPECT_EQ(Form.Log, (Log{"Code mouse enter", "Code move [] 7,9"}));

    Form.Log.clear();
    MouseClick(*Form.Code, Qt::LeftButton, kAt, Qt::ShiftModifier);
    EXPECT_EQ(Form.Log, (Log{"Code down mbLeft [ssShift, ssLeft] 7,9", "Code click",
                             "Code up mbLeft [ssShift] 7,9"}));

    Form.Log.clear();
    MouseDClick(*Form.Code, Qt::LeftButton, kAt);
    EXPECT_EQ(Form.Log, (Log{"Code down mbLeft [ssLeft] 7,9", "Code click", "Code up mbLeft [] 7,9",
                             "Code dblclick", "Code down mbLeft [ssLeft, ssDouble] 7,9",
                             "Code up mbLeft [] 7,9"}));

    Form.Log.clear();
    MouseMove(Form, kOff);
    EXPECT_EQ(Form.Log, (Log{"Code mouse leave"}));
}

TEST_F(BarCodeInput, ARightClickAsksOnContextPopupThenPopsUpTheMenuWhoseItemClicks) {
    struct Case {
        bool handled;
        Log expected;
    } cases[] = {
        {true, {"Code down mbRight [ssRight] 7,9", "Code popup 7,9", "Code up mbRight [] 7,9"}},
        // The menu takes the mouse from the control as it opens: the release is the menu's.
        {false, {"Code down mbRight [ssRight] 7,9", "Code popup 7,9"}},
    };
    for (const Case& c : cases) {
        MouseMove(*Form.Code, kAt);
        Form.HandleContextPopup = c.handled;
        Form.Log.clear();
        MouseClick(*Form.Code, Qt::RightButton, kAt);
        std::erase(Form.Log, "Code mouse leave");
        EXPECT_EQ(Form.Log, c.expected) << c.handled;
        EXPECT_EQ(ShownMenu() != nullptr, !c.handled) << "Handled keeps the menu back";
    }
    QMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* copy = menu->actions().at(0);
    EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
    Form.Log.clear();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form.Log.empty(); }, kEventuallyMs));
    EXPECT_EQ(Form.Log, (Log{"CopyItem item"}));
}

TEST_F(BarCodeInput, ADisabledControlFiresNoEventAndPopsUpNoMenu) {
    Form.Code->SetEnabled(false);
    MouseMove(*Form.Code, kAt);
    MouseClick(*Form.Code, Qt::LeftButton, kAt);
    MouseDClick(*Form.Code, Qt::LeftButton, kAt);
    MouseClick(*Form.Code, Qt::RightButton, kAt);
    MouseMove(Form, kOff);
    EXPECT_EQ(Form.Log, Log{});
    EXPECT_EQ(ShownMenu(), nullptr);

    Form.Code->SetEnabled(true);
    MouseClick(*Form.Code, Qt::LeftButton, kAt);
    EXPECT_NE(std::find(Form.Log.begin(), Form.Log.end(), "Code click"), Form.Log.end())
        << "enabled again";
}

TEST_F(BarCodeInput, TheBackgroundIsTheStyleOfTheStateOrWhatShowsThrough) {
    constexpr TColor kHot = clGreen;
    constexpr TColor kDisabled = clRed;
    constexpr TColor kFormColour = 0x00C08040;
    Form.SetColor(kFormColour);
    TqxBarCode& code = *Form.Code;
    code.StyleHot()->SetColor(kHot);
    code.StyleDisabled()->SetColor(kDisabled);
    const TColor normal = ColorToRGB(clWindow);

    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), normal);
    MouseMove(code, kAt);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), kHot) << "under the mouse";
    code.SetEnabled(false);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), kDisabled) << "disabled, under the mouse";
    code.SetEnabled(true);
    MouseMove(Form, kOff);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), normal) << "the mouse gone";

    code.SetParentColor(true);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), kFormColour) << "the parent's colour";
    code.SetParentColor(false);
    code.SetTransparent(true);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), kFormColour) << "the parent shows through";
}

TEST_F(BarCodeInput, AStateStyleChangedWhileInEffectShowsAtOnce) {
    TqxBarCode& code = *Form.Code;
    MouseMove(code, kAt);
    ASSERT_EQ(code.ActiveStyle(), code.StyleHot());
    code.StyleHot()->SetColor(clGreen);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), clGreen);
    code.SetEnabled(false);
    code.StyleDisabled()->SetColor(clRed);
    EXPECT_EQ(ScreenPixel(code, kQuiet.x(), kQuiet.y()), clRed);
}

// A state whose style draws another border keeps the automatic size: a control that shrank under
// the mouse could leave it outside while still hot, and grow back at its next move.
TEST_F(BarCodeInput, TheAutomaticSizeStaysWhateverBorderTheStateStylesDraw) {
    TqxBarCode& code = *Form.Code;
    code.StyleHot()->SetBorderStyle(ebsNone);
    code.StyleDisabled()->SetBorderStyle(ebsNone);
    const QSize size = code.Handle()->size();
    const QPoint rightmost(size.width() - 1, size.height() / 2);
    MouseMove(code, rightmost);
    ASSERT_EQ(code.ActiveStyle(), code.StyleHot());
    EXPECT_EQ(code.Handle()->size(), size) << "hot";
    EXPECT_EQ(code.ViewInfo()->ClientRect, (TRect{0, 0, size.width(), size.height()}))
        << "the hot view has no border";
    code.SetEnabled(false);
    EXPECT_EQ(code.Handle()->size(), size) << "disabled";

    code.SetEnabled(true);
    MouseMove(Form, kOff);
    code.Style()->SetBorderStyle(ebsNone);
    code.StyleHot()->SetBorderStyle(ebsSingle);
    EXPECT_EQ(code.Handle()->size(), size) << "sized for the widest border of the three";
}

TEST(TqxBarCodeSize, TheAutomaticSizeOfALongTextStaysWithinTheMaximumWidth) {
    TBarCodeForm form(nullptr);
    ReadLayout(form, R"(object BarCodeForm: TBarCodeForm
  object Code: TqxBarCode
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    Constraints.MaxWidth = 120
    Constraints.MaxHeight = 90
  end
end
)");
    form.Show();
    TqxBarCode& code = *form.Code;
    code.SetText(String(300, u'7'));
    EXPECT_EQ(code.Width(), 120);
    EXPECT_EQ(code.Height(), 90);
    EXPECT_EQ(code.ViewInfo()->ClientRect, (TRect{1, 1, 119, 89})) << "laid out at that size";

    code.Constraints()->SetMaxWidth(0);
    code.Constraints()->SetMaxHeight(0);
    code.SetText(String(300, u'7'));
    EXPECT_GT(code.Width(), 120) << "the symbol's own size is larger";
}

TEST(TqxBarCodeSize, AnAnchoredControlIsLaidOutAgainAtTheSizeItsParentGivesIt) {
    TBarCodeForm form(nullptr);
    ReadLayout(form, R"(object BarCodeForm: TBarCodeForm
  ClientHeight = 200
  ClientWidth = 300
  object Code: TqxBarCode
    Left = 10
    Top = 10
    Width = 200
    Height = 100
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    AutoSize = False
    Anchors = [akLeft, akTop, akRight, akBottom]
  end
end
)");
    form.Show();
    form.SetClientWidth(360);
    form.SetClientHeight(230);
    EXPECT_EQ(form.Code->Width(), 260);
    EXPECT_EQ(form.Code->Height(), 130);
    EXPECT_EQ(form.Code->ViewInfo()->ClientRect, (TRect{1, 1, 259, 129}));
}

TEST(TqxBarCodeFocus, OnlyAnInplaceEditorTakesTheFocusAndItsKeys) {
    TBarCodeForm form(nullptr);
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    other->SetBounds(200, 10, 80, 21);
    for (const bool isInplace : {false, true}) {
        auto* code = new TqxBarCode(&form, isInplace);
        code->AfterConstruction();
        code->SetName(u"Code");
        code->SetParent(&form);
        code->SetBounds(10, 10, 150, 150);
        form.Code = code;
        code->SetOnEnter([&form](TObject* sender) { form.CodeEnter(sender); });
        code->SetOnExit([&form](TObject* sender) { form.CodeExit(sender); });
        code->SetOnKeyDown([&form](TObject* sender, std::uint16_t& key, TShiftState shift) {
            form.CodeKeyDown(sender, key, shift);
        });
        code->SetOnKeyPress(
            [&form](TObject* sender, char16_t& key) { form.CodeKeyPress(sender, key); });
        code->SetOnKeyUp([&form](TObject* sender, std::uint16_t& key, TShiftState shift) {
            form.CodeKeyUp(sender, key, shift);
        });
        ASSERT_TRUE(ShowActive(form));
        other->Handle()->setFocus();
        form.Log.clear();

        MouseClick(*code, Qt::LeftButton, {7, 9});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        MouseClick(*other, Qt::LeftButton, {7, 9});
        const Log expected = isInplace ? Log{"Code enter", "Code keydown 65 []", "Code keypress 97",
                                             "Code keyup 65 []", "Code exit"}
                                       : Log{};
        EXPECT_EQ(form.Log, expected) << isInplace;
        delete code;
    }
}
