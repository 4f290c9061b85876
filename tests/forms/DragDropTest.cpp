#include "platform/forms/DragDrop.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Edit.h"
#include "platform/forms/FloatingDockWindow.h"
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Published.h"
#include "tests/support/InputSupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using TLog = std::vector<std::string>;

enum TAnswer : std::uint8_t { NoHandler, Accepts, Refuses };

// Appends a line to log for each drag event of control, such as "Target over dsDragEnter Source
// 10,12" or "Source enddrag none 190,12"; with a handler of OnDragOver, the control answers.
void RecordDrag(TControl& control, TLog& log, TAnswer answer = NoHandler) {
    const std::string name = Utf8Encode(control.Name());
    const auto line = [&log, name](const std::string& what) { log.push_back(name + " " + what); };
    if (answer != NoHandler)
        control.SetOnDragOver([=](TObject*, TObject* source, int x, int y, TDragState state,
                                  bool& accept) {
            line("over " + DragStateText(state) + " " + NameText(source) + " " + PointText(x, y));
            accept = answer == Accepts;
        });
    control.SetOnDragDrop([=](TObject*, TObject* source, int x, int y) {
        line("drop " + NameText(source) + " " + PointText(x, y));
    });
    control.SetOnStartDrag([=](TObject*, TDragObject*&) { line("startdrag"); });
    control.SetOnEndDrag([=](TObject*, TObject* target, int x, int y) {
        line("enddrag " + NameText(target) + " " + PointText(x, y));
    });
    control.SetOnStartDock([=](TObject*, TDragDockObject*&) { line("startdock"); });
    control.SetOnEndDock([=](TObject*, TObject* target, int x, int y) {
        line("enddock " + NameText(target) + " " + PointText(x, y));
    });
    control.SetOnClick([=](TObject*) { line("click"); });
}

// A label that drags automatically, a label that accepts drops and a dock site on a shown, active
// form, each logging its drag events into Log, and an edit field that has the focus and logs its
// key presses ("Edit keydown 27"): a drag must leave the keyboard as it found it.
class DragDrop : public testing::Test {
protected:
    void SetUp() override {
        Form.SetName(u"Form");
        Form.SetBounds(0, 0, 400, 300);
        Source->SetAutoSize(false);
        Place(*Source, u"Source", 20, 20, 60, 20);
        Target->SetAutoSize(false);
        Place(*Target, u"Target", 200, 20, 80, 40);
        Place(*Site, u"Site", 20, 120, 300, 150);
        Place(*Edit, u"Edit", 100, 70, 80, 24);
        Site->SetDockSite(true);
        Source->SetDragMode(dmAutomatic);
        RecordDrag(*Source, Log);
        RecordDrag(*Target, Log, Accepts);
        RecordDrag(*Site, Log);
        Edit->SetOnKeyDown([this](TObject*, std::uint16_t& key, TShiftState) {
            Log.push_back("Edit keydown " + std::to_string(key));
        });
        ASSERT_TRUE(ShowActive(Form));
        Edit->Handle()->setFocus();
        ASSERT_TRUE(Edit->Handle()->hasFocus());
    }

    // Floating windows that were left free themselves from the event loop.
    void TearDown() override { QCoreApplication::sendPostedEvents(); }

    void Place(TControl& control, const char16_t* name, int left, int top, int width, int height) {
        control.SetName(name);
        control.SetParent(&Form);
        control.SetBounds(left, top, width, height);
    }

    // The mouse goes to the window of the control that holds it since the press, as the window
    // system sends it: Held's, the form's once Held is gone. screen is a point on the screen.
    void Send(QTest::MouseAction action, TPoint screen) {
        SendHeldMouse(action, Held != nullptr ? *Held : Form, QPoint(screen.X, screen.Y));
    }
    void MoveTo(const TControl& over, int x, int y) {
        Send(QTest::MouseMove, over.ClientToScreen({x, y}));
    }
    void ReleaseOn(const TControl& over, int x, int y) {
        Send(QTest::MouseRelease, over.ClientToScreen({x, y}));
    }
    // Presses on the source where kGrab says and moves the mouse down by the threshold: an
    // automatic drag starts.
    void StartDrag() {
        MousePress(*Held, Qt::LeftButton, kGrab);
        MoveTo(*Held, kGrab.x(), kGrab.y() + 5);
    }
    // A screen point beside the form, over no window.
    TPoint Beside() const { return Form.ClientToScreen({Form.Width() + 60, 40}); }
    static void PressEscape() { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); }

    static constexpr QPoint kGrab{5, 5};

    TForm Form{nullptr};
    TLabel* Source = new TLabel(&Form);
    TLabel* Target = new TLabel(&Form);
    TGroupBox* Site = new TGroupBox(&Form);
    TEdit* Edit = new TEdit(&Form); // a windowed control that is no dock site
    TControl* Held = Source;        // the control that the tests press on
    TLog Log;
};

} // namespace

TEST_F(DragDrop, AnAutomaticDragOverAnAcceptingControlDropsOnItAndEndsWithIt) {
    EXPECT_EQ(Source->DragMode(), dmAutomatic);
    StartDrag();
    EXPECT_TRUE(Source->Dragging());
    MoveTo(*Target, 10, 12);
    MoveTo(*Target, 20, 22);
    ReleaseOn(*Target, 20, 22);
    EXPECT_FALSE(Source->Dragging());
    PressEscape();
    EXPECT_EQ(Log, (TLog{
                       "Source startdrag",
                       "Target over dsDragEnter Source 10,12",
                       "Target over dsDragMove Source 20,22",
                       "Target drop Source 20,22",
                       "Source enddrag Target 20,22",
                       "Edit keydown 27",
                   }))
        << "once the drag has ended, Escape reaches the focused control again";
}

// The site's point (50,40) is (-130,140) of the target.
TEST_F(DragDrop, FromOneTargetOntoAnotherTheFirstHearsTheLeaveBeforeTheSecondTheEnter) {
    RecordDrag(*Site, Log, Accepts);
    StartDrag();
    MoveTo(*Target, 10, 12);
    MoveTo(*Site, 50, 40);
    ReleaseOn(*Site, 50, 40);
    EXPECT_EQ(Log,
              (TLog{"Source startdrag", "Target over dsDragEnter Source 10,12",
                    "Target over dsDragLeave Source -130,140", "Site over dsDragEnter Source 50,40",
                    "Site drop Source 50,40", "Source enddrag Site 50,40"}));
}

// The drop point (10,12) of the target is (190,12) of the source: 180 to the right of it.
TEST_F(DragDrop, ReleasedWhereNothingAcceptsTheDragEndsWithNoTargetAndDropsNothing) {
    struct Case {
        TAnswer target;
        TLog expected;
    } cases[] = {
        {Refuses,
         {"Source startdrag", "Target over dsDragEnter Source 10,12",
          "Target over dsDragLeave Source 10,12", "Source enddrag none 190,12"}},
        {NoHandler, {"Source startdrag", "Source enddrag none 190,12"}},
    };
    for (const Case& c : cases) {
        Target->SetOnDragOver(nullptr);
        RecordDrag(*Target, Log, c.target);
        Log.clear();
        StartDrag();
        MoveTo(*Target, 10, 12);
        ReleaseOn(*Target, 10, 12);
        EXPECT_EQ(Log, c.expected) << c.target;
    }
}

TEST_F(DragDrop, EscapeLeavesTheTargetAndEndsTheDragWithNoTargetAndNoDropOrClick) {
    StartDrag();
    MoveTo(*Target, 10, 12);
    PressEscape();
    EXPECT_FALSE(Source->Dragging());
    ReleaseOn(*Target, 10, 12);
    MouseClick(*Target, Qt::LeftButton, {10, 12});
    PressEscape();
    EXPECT_EQ(Log, (TLog{"Source startdrag", "Target over dsDragEnter Source 10,12",
                         "Target over dsDragLeave Source 10,12", "Source enddrag none 190,12",
                         "Target click", "Edit keydown 27"}))
        << "the drag's Escape and release reach no control; the next click and Escape do";
}

// A manual drag begins in code, here from OnMouseDown: immediately at the press, or once the
// mouse has moved far enough.
TEST_F(DragDrop, InManualModeOnlyBeginDragStartsADrag) {
    struct Case {
        const char* name;
        std::function<void(TControl&)> onMouseDown;
        TLog afterPress;
        bool dragged;
    } cases[] = {
        {"no BeginDrag", [](TControl&) {}, {}, false},
        {"BeginDrag(false)", [](TControl& c) { c.BeginDrag(false); }, {}, true},
        {"BeginDrag(true)", [](TControl& c) { c.BeginDrag(true); }, {"Source startdrag"}, true},
    };
    Source->SetDragMode(dmManual);
    for (const Case& c : cases) {
        Source->SetOnMouseDown(
            [&](TObject*, TMouseButton, TShiftState, int, int) { c.onMouseDown(*Source); });
        Log.clear();
        MousePress(*Source, Qt::LeftButton, kGrab);
        EXPECT_EQ(Log, c.afterPress) << c.name;
        MoveTo(*Target, 10, 12);
        ReleaseOn(*Target, 10, 12);
        const TLog dropped{"Source startdrag", "Target over dsDragEnter Source 10,12",
                           "Target drop Source 10,12", "Source enddrag Target 10,12"};
        EXPECT_EQ(Log, c.dragged ? dropped : TLog{}) << c.name;
    }
}

// The threshold counts along either axis, from the press.
TEST_F(DragDrop, BelowTheThresholdTheReleaseIsAPlainClick) {
    struct Case {
        int threshold; // -1: automatic mode's, 5
        QPoint move;
        bool dragged;
    } cases[] = {
        {-1, {4, -4}, false}, {-1, {5, 0}, true},   {-1, {0, -5}, true},
        {10, {9, 9}, false},  {10, {-10, 0}, true},
    };
    for (const Case& c : cases) {
        Source->SetDragMode(c.threshold < 0 ? dmAutomatic : dmManual);
        Source->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) {
            if (c.threshold >= 0)
                Source->BeginDrag(false, c.threshold);
        });
        Log.clear();
        const QPoint to = QPoint(20, 10) + c.move;
        MousePress(*Source, Qt::LeftButton, {20, 10});
        MoveTo(*Source, to.x(), to.y());
        ReleaseOn(*Source, to.x(), to.y());
        const TLog dragged{"Source startdrag", "Source enddrag none " + PointText(to.x(), to.y())};
        EXPECT_EQ(Log, c.dragged ? dragged : TLog{"Source click"})
            << c.threshold << " " << c.move.x() << "," << c.move.y();
        EXPECT_FALSE(Source->Dragging());
    }
}

// What was shown before the drag comes back after it.
TEST_F(DragDrop, TheCursorShowsTheDragCursorOverAnAcceptingTargetAndNoDropElsewhere) {
    Source->SetDragCursor(crHandPoint);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    StartDrag();
    struct Case {
        TControl* over;
        Qt::CursorShape shape;
    } cases[] = {
        {Target, Qt::PointingHandCursor},
        {Site, Qt::ForbiddenCursor},
        {Source, Qt::ForbiddenCursor}, // the source itself, without OnDragOver
        {Target, Qt::PointingHandCursor},
    };
    for (const Case& c : cases) {
        MoveTo(*c.over, 10, 12);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), c.shape) << NameText(c.over);
    }
    ReleaseOn(*Target, 10, 12);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag left no cursor of its own";
}

TEST_F(DragDrop, ADisabledControlStartsNoDrag) {
    struct Case {
        const char* how;
        std::function<void()> begin;
    } cases[] = {
        {"automatic", [this] { StartDrag(); }},
        {"BeginDrag(true)", [this] { Source->BeginDrag(true); }},
    };
    Source->SetEnabled(false);
    for (const Case& c : cases) {
        Log.clear();
        c.begin();
        EXPECT_FALSE(Source->Dragging()) << c.how;
        MoveTo(*Target, 10, 12);
        ReleaseOn(*Target, 10, 12);
        EXPECT_EQ(Log, TLog{}) << c.how;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.how;
    }
}

// Released beside the form, over no window, the control floats with the point where it was
// grabbed under the mouse; dragged from there onto the dock site, it docks the same way.
TEST_F(DragDrop, ADockDragFloatsTheControlOverNothingAndDocksItIntoADockSite) {
    Source->SetDragKind(dkDock);
    StartDrag();
    const TPoint beside = Beside();
    const TPoint besideInSource = Source->ScreenToClient(beside);
    Send(QTest::MouseMove, beside);
    Send(QTest::MouseRelease, beside);

    auto* floating = dynamic_cast<TFloatingDockWindow*>(Source->Parent());
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->Handle()->isWindow());
    EXPECT_TRUE(floating->Handle()->isVisible());
    EXPECT_EQ(Source->ClientToScreen({kGrab.x(), kGrab.y()}), beside);
    EXPECT_EQ(Log, (TLog{"Source startdock",
                         "Source enddock none " + PointText(besideInSource.X, besideInSource.Y)}));

    Log.clear();
    const QPointer<QWidget> window = floating->Handle();
    StartDrag();
    MoveTo(*Site, 50, 40);
    ReleaseOn(*Site, 50, 40);
    EXPECT_EQ(Log, (TLog{"Source startdock", "Source enddock Site 50,40"}));
    EXPECT_EQ(Source->Parent(), Site);
    EXPECT_EQ((TPoint{Source->Left(), Source->Top()}), (TPoint{50 - kGrab.x(), 40 - kGrab.y()}));
    EXPECT_TRUE(Source->Handle()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << "the floating window is freed";
    EXPECT_EQ(Source->DragKind(), dkDock);
    EXPECT_EQ(Source->DragMode(), dmAutomatic);
}

// A dock drag docks only into a dock site: released over a windowed control or a form that is
// none, the control floats. A dock site never docks into itself or into a control inside it.
TEST_F(DragDrop, ADockDragReleasedWhereNoDockSiteTakesItFloatsTheControl) {
    Target->SetParent(Site); // a control inside the dock site
    struct Case {
        const char* where;
        TControl* dragged;
        const TControl* over;
    } cases[] = {
        {"over a windowed control", Source, Edit},
        {"over the form", Source, &Form},
        {"over the dock site itself", Site, Site},
        {"over a control inside the dock site", Site, Target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TControl& dragged = *c.dragged;
        const QRect was(dragged.Left(), dragged.Top(), dragged.Width(), dragged.Height());
        const std::string name = Utf8Encode(dragged.Name());
        const TPoint at = dragged.ScreenToClient(c.over->ClientToScreen({10, 12}));
        dragged.SetDragKind(dkDock);
        dragged.SetDragMode(dmAutomatic);
        Held = &dragged;
        Log.clear();
        StartDrag();
        MoveTo(*c.over, 10, 12);
        ReleaseOn(*c.over, 10, 12);
        EXPECT_NE(dynamic_cast<TFloatingDockWindow*>(dragged.Parent()), nullptr);
        EXPECT_EQ(Log,
                  (TLog{name + " startdock", name + " enddock none " + PointText(at.X, at.Y)}));
        dragged.SetParent(&Form);
        dragged.SetBounds(was.x(), was.y(), was.width(), was.height());
    }
}

TEST_F(DragDrop, EscapeDuringADockDragLeavesTheControlWhereItWas) {
    Source->SetDragKind(dkDock);
    StartDrag();
    MoveTo(*Site, 50, 40);
    PressEscape();
    ReleaseOn(*Site, 50, 40);
    EXPECT_EQ(Source->Parent(), &Form);
    EXPECT_EQ((TPoint{Source->Left(), Source->Top()}), (TPoint{20, 20}));
    EXPECT_EQ(Log, (TLog{"Source startdock", "Source enddock none 50,140"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// What is freed once the mouse has come onto the target: by code run meanwhile (a timer's, say),
// or by a handler.
enum TFreed : std::uint8_t { SourceByItsDropTarget, SourceMidDrag, TargetMidDrag };

class DragDropFreeing : public DragDrop, public testing::WithParamInterface<TFreed> {};

std::string FreedName(const testing::TestParamInfo<TFreed>& info) {
    static const char* const kNames[] = {"SourceByItsDropTarget", "SourceMidDrag", "TargetMidDrag"};
    return kNames[info.param];
}

} // namespace

TEST_P(DragDropFreeing, EndsTheDragOrGoesOnSafely) {
    const TLog entered{"Source startdrag", "Target over dsDragEnter Source 10,12"};
    TLog expected = entered;
    StartDrag();
    MoveTo(*Target, 10, 12);
    const TPoint drop = Target->ClientToScreen({10, 12});
    switch (GetParam()) {
    case SourceByItsDropTarget:
        Target->SetOnDragDrop([this](TObject*, TObject*, int, int) {
            Log.push_back("Target frees Source");
            Held = nullptr;
            delete Source;
        });
        expected.push_back("Target frees Source");
        break;
    case SourceMidDrag:
        Held = nullptr;
        delete Source;
        break;
    case TargetMidDrag:
        delete Target;
        expected.push_back("Source enddrag none 190,12");
        break;
    }
    Send(QTest::MouseMove, drop);
    Send(QTest::MouseRelease, drop);
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    PressEscape();
    expected.push_back("Edit keydown 27");
    EXPECT_EQ(Log, expected) << "nothing of the drag is left";
}

INSTANTIATE_TEST_SUITE_P(Freed, DragDropFreeing,
                         testing::Values(SourceByItsDropTarget, SourceMidDrag, TargetMidDrag),
                         FreedName);

TEST_F(DragDrop, AFloatingWindowIsFreedWithTheControlOrItsOwner) {
    for (const bool ownerFreed : {false, true}) {
        auto owner = std::make_unique<TComponent>(nullptr);
        auto* floater = new TLabel(owner.get());
        floater->SetAutoSize(false);
        floater->SetParent(&Form);
        floater->SetBounds(100, 60, 40, 20);
        floater->SetDragKind(dkDock);
        floater->SetDragMode(dmAutomatic);
        Held = floater;
        StartDrag();
        Send(QTest::MouseMove, Beside());
        Send(QTest::MouseRelease, Beside());
        ASSERT_NE(dynamic_cast<TFloatingDockWindow*>(floater->Parent()), nullptr);
        const QPointer<QWidget> window = floater->Parent()->Handle();
        Held = nullptr;
        if (ownerFreed)
            owner.reset();
        else
            delete floater;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << ownerFreed;
    }
}

// A layout sets DockSite on windowed controls alone, and leaves it out while it is False.
TEST(DockSite, IsPublishedByWindowedControlsWithTheDefaultFalse) {
    TGroupBox box(nullptr);
    const TPropInfo* property = FindPublishedProperty(box, u"DockSite");
    ASSERT_NE(property, nullptr);
    const auto& access = std::get<TOrdinalAccess>(property->Access);
    EXPECT_EQ(access.Default, 0);
    EXPECT_EQ(access.Get(box), 0);
    access.Set(box, 1);
    EXPECT_TRUE(box.DockSite());
    const TLabel label(nullptr);
    EXPECT_EQ(FindPublishedProperty(label, u"DockSite"), nullptr);
}

TEST_F(DragDrop, AFloatingWindowHidesAsSoonAsItsControlLeavesIt) {
    Source->SetDragKind(dkDock);
    StartDrag();
    Send(QTest::MouseRelease, Beside());
    auto* floating = dynamic_cast<TFloatingDockWindow*>(Source->Parent());
    ASSERT_NE(floating, nullptr);
    QWidget* window = floating->Handle();
    Source->SetParent(&Form);
    EXPECT_FALSE(window->isVisible()) << "an empty window shows nothing until it is freed";
}

// OnEndDrag is where a source frees what it handed to the drag, so it comes also when the drop
// fails; the drop's error is then reported as any handler's is.
TEST_F(DragDrop, ADropThatFailsStillEndsTheDragAndItsErrorIsShown) {
    std::vector<std::string> boxes;
    const TMessageBoxFunction previous =
        SetMessageBoxFunction([&boxes](const String& text, const String&, TMsgDlgType) {
            boxes.push_back(Utf8Encode(text));
        });
    Target->SetOnDragDrop([](TObject*, TObject*, int, int) { throw Exception(u"drop failed"); });
    StartDrag();
    MoveTo(*Target, 10, 12);
    ReleaseOn(*Target, 10, 12);
    SetMessageBoxFunction(previous);
    EXPECT_EQ(Log, (TLog{"Source startdrag", "Target over dsDragEnter Source 10,12",
                         "Source enddrag Target 10,12"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("drop failed"), std::string::npos) << boxes[0];
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
