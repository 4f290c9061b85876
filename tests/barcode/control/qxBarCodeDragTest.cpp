// The barcode control dragged onto another and docked, its drag settings and events bound in a
// layout and driven by real mouse input.

#include "platform/forms/FloatingDockWindow.h"
#include "platform/rtl/LayoutReader.h"
#include "tests/barcode/control/BarCodeForm.h"
#include "tests/support/InputSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const std::string kDragLayout = R"(object BarCodeForm: TBarCodeForm
  ClientHeight = 300
  ClientWidth = 400
  object Code: TqxBarCode
    Left = 20
    Top = 20
    Text = 'HELLO'
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    DragMode = dmAutomatic
    OnEndDock = CodeEndDock
    OnEndDrag = CodeEndDrag
    OnStartDock = CodeStartDock
    OnStartDrag = CodeStartDrag
  end
  object Target: TqxBarCode
    Left = 200
    Top = 20
    Text = 'THERE'
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    OnDragDrop = CodeDragDrop
    OnDragOver = CodeDragOver
  end
  object Site: TGroupBox
    Left = 20
    Top = 150
    Width = 360
    Height = 140
    DockSite = True
  end
end
)";

using Log = std::vector<std::string>;

// The form of kDragLayout, shown and active.
class BarCodeDrag : public testing::Test {
protected:
    void SetUp() override {
        ReadLayout(Form, kDragLayout);
        ASSERT_TRUE(ShowActive(Form));
    }
    // A floating window frees itself from the event loop.
    void TearDown() override { QCoreApplication::sendPostedEvents(); }

    // Presses on the control at kGrab and moves the mouse by the drag threshold: a drag starts.
    void StartDrag() {
        MousePress(*Form.Code, Qt::LeftButton, kGrab);
        HeldMouseMove(*Form.Code, *Form.Code, kGrab + QPoint(0, 5));
    }

    static constexpr QPoint kGrab{5, 5};
    static constexpr QPoint kOnTarget{10, 12};

    TBarCodeForm Form{nullptr};
};

} // namespace

TEST_F(BarCodeDrag, ADragEntersMovesOverAndDropsOnTheTargetOrEndsWithNoneWhenRefusedOrCancelled) {
    enum TEnd : std::uint8_t { Release, Escape };
    struct Case {
        const char* name;
        bool accept;
        TEnd end;
        Log expected;
    } cases[] = {
        {"accepted",
         true,
         Release,
         {"Code startdrag", "Target over dsDragEnter Code 10,12",
          "Target over dsDragMove Code 20,22", "Target drop Code 20,22",
          "Code enddrag Target 20,22"}},
        {"refused",
         false,
         Release,
         {"Code startdrag", "Target over dsDragEnter Code 10,12",
          "Target over dsDragMove Code 20,22", "Target over dsDragLeave Code 20,22",
          "Code enddrag none 200,22"}},
        {"cancelled",
         true,
         Escape,
         {"Code startdrag", "Target over dsDragEnter Code 10,12",
          "Target over dsDragMove Code 20,22", "Target over dsDragLeave Code 20,22",
          "Code enddrag none 200,22"}},
    };
    for (const Case& c : cases) {
        Form.AcceptDrop = c.accept;
        Form.Log.clear();
        StartDrag();
        HeldMouseMove(*Form.Code, *Form.Target, kOnTarget);
        HeldMouseMove(*Form.Code, *Form.Target, {20, 22});
        if (c.end == Escape)
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        HeldMouseRelease(*Form.Code, *Form.Target, {20, 22});
        EXPECT_EQ(Form.Log, c.expected) << c.name;
        EXPECT_FALSE(Form.Code->Dragging()) << c.name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name << ": cursor restored";
    }
}

TEST_F(BarCodeDrag, ADockDragFloatsTheControlInAWindowOfItsOwnThenDocksItIntoADockSite) {
    TqxBarCode& code = *Form.Code;
    code.SetDragKind(dkDock);
    StartDrag();
    HeldMouseRelease(code, Form, {Form.Width() + 60, 40}); // beside the form, over no window
    auto* floating = dynamic_cast<TFloatingDockWindow*>(code.Parent());
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->Handle()->isWindow());
    EXPECT_TRUE(floating->Handle()->isVisible());
    ASSERT_EQ(Form.Log.size(), 2u);
    EXPECT_EQ(Form.Log[0], "Code startdock");
    EXPECT_EQ(Form.Log[1].rfind("Code enddock none ", 0), 0u) << Form.Log[1];

    Form.Log.clear();
    const QPointer<QWidget> floatingWindow = floating->Handle();
    StartDrag();
    HeldMouseRelease(code, *Form.Site, {50, 40});
    EXPECT_EQ(Form.Log, (Log{"Code startdock", "Code enddock Site 50,40"}));
    EXPECT_EQ(code.Parent(), Form.Site);
    EXPECT_EQ(QPoint(code.Left(), code.Top()), QPoint(50, 40) - kGrab)
        << "the grabbed point under the mouse";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(floatingWindow.isNull()) << "the floating window is gone";
}
