// The steps of a drag: waiting for the mouse to move far enough, starting, following the mouse over
// the targets, and ending with a drop, a dock, a float or nothing.
//
// Handlers run at every step and may end the drag, free the dragged control or a target: after
// each one the step checks that its drag still runs, and a freed control is forgotten at once
// (Forget, from the control's destructor).

#include "platform/forms/DragManager.h"

#include "platform/forms/ControlInput.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FloatingDockWindow.h"
#include "platform/forms/Program.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>

struct TDragManager::TSession {
    TControl* Source; // nullptr once freed
    TDragKind Kind;
    int Threshold;
    TPoint Origin; // on the screen, where the drag was begun
    TPoint Mouse;  // on the screen, where the mouse last was
    TPoint Grab;   // Origin in the source's client coordinates
    bool Started = false;
    bool Ending = false;
    TDragObject* Object = nullptr;
    std::unique_ptr<TDragObject> OwnObject; // when no handler handed one
    // A drag's: the control under the mouse, told of the enter; a dock drag's: the dock site.
    TControl* Target = nullptr;
    bool Accepted = false;
    bool CursorShown = false;
    bool WatchingKeys = false;
};

namespace {

constexpr int kDefaultThreshold = 5;

std::shared_ptr<TDragManager::TSession>& Running() {
    static std::shared_ptr<TDragManager::TSession> session;
    return session;
}

// Where the last mouse message that reached a control happened, on the screen: where a drag
// begun in code, typically from OnMouseDown, starts from.
TPoint& LastMouse() {
    static TPoint point;
    return point;
}

QPoint ToQPoint(TPoint point) {
    return {point.X, point.Y};
}

// Escape ends a drag whichever widget has the keyboard: the application's filter sees the key
// first. One watcher serves every drag, so that a drag that ends inside its filter does not
// free it there.
class TEscapeWatcher final : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        RunReported([] { TDragManager::Cancel(); });
        return true;
    }
};

TEscapeWatcher& EscapeWatcher() {
    static TEscapeWatcher watcher;
    return watcher;
}

// The cursor and the key watcher go back to what they were before the drag.
void ReleaseScreen(TDragManager::TSession& session) {
    if (std::exchange(session.CursorShown, false))
        QGuiApplication::restoreOverrideCursor();
    if (std::exchange(session.WatchingKeys, false))
        QCoreApplication::instance()->removeEventFilter(&EscapeWatcher());
}

void Abandon(const std::shared_ptr<TDragManager::TSession>& session) {
    ReleaseScreen(*session);
    if (Running() == session)
        Running().reset();
}

// Abandons the drag when the scope ends, or only when it ends by an exception: a handler's error
// is reported higher up, and no half-done drag stays behind.
class TDragGuard {
public:
    enum TWhen : std::uint8_t { OnThrow, Always };
    TDragGuard(std::shared_ptr<TDragManager::TSession> session, TWhen when)
        : FSession(std::move(session))
        , FWhen(when)
        , FExceptions(std::uncaught_exceptions()) {}
    ~TDragGuard() {
        if (FWhen == Always || std::uncaught_exceptions() > FExceptions)
            Abandon(FSession);
    }
    TDragGuard(const TDragGuard&) = delete;
    TDragGuard& operator=(const TDragGuard&) = delete;

private:
    std::shared_ptr<TDragManager::TSession> FSession;
    TWhen FWhen;
    int FExceptions;
};

// Runs step, then end, also when step throws, whose exception goes on after end: a drag's end
// comes whatever its drop does, as a source frees what it handed to the drag in OnEndDrag.
template <class Step, class End> void EndingAfter(Step step, End end) {
    try {
        step();
    } catch (...) {
        end();
        throw;
    }
    end();
}

// Whether session is the drag that runs, not ended by a handler meanwhile.
bool Alive(const std::shared_ptr<TDragManager::TSession>& session) {
    return Running() == session && session->Source != nullptr && !session->Ending;
}

void ShowCursor(TDragManager::TSession& session) {
    const QCursor cursor = ToQCursor(
        session.Object->GetDragCursor(session.Accepted, session.Mouse.X, session.Mouse.Y));
    if (session.CursorShown) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        session.CursorShown = true;
    }
}

// The deepest control under the screen point; over a disabled one, its nearest enabled container,
// which Windows gives the mouse to as well.
TControl* ControlAt(TPoint screen) {
    for (QWidget* widget = QApplication::widgetAt(ToQPoint(screen)); widget != nullptr;
         widget = widget->parentWidget())
        if (TControl* control = ControlOfWidget(*widget); control != nullptr && widget->isEnabled())
            return control;
    return nullptr;
}

// The dock site under the screen point: the control there or the nearest of its containers with
// DockSite. A control never docks into itself or into a control inside it.
TWinControl* DockSiteAt(TPoint screen, const TControl& source) {
    TControl* from = ControlAt(screen);
    for (const TControl* control = from; control != nullptr; control = control->Parent())
        if (control == &source) {
            from = source.Parent();
            break;
        }
    for (TControl* control = from; control != nullptr; control = control->Parent())
        if (auto* site = dynamic_cast<TWinControl*>(control); site != nullptr && site->DockSite())
            return site;
    return nullptr;
}

bool FarEnough(const TDragManager::TSession& session, TPoint screen) {
    return std::abs(screen.X - session.Origin.X) >= session.Threshold ||
           std::abs(screen.Y - session.Origin.Y) >= session.Threshold;
}

bool ButtonHeld(TShiftState shift) {
    return shift.Contains(ssLeft) || shift.Contains(ssRight) || shift.Contains(ssMiddle);
}

} // namespace

void TDragManager::Begin(TControl& source, bool immediate, int threshold) {
    if (Running() != nullptr || !source.Handle()->isEnabled())
        return;
    auto session = std::make_shared<TSession>();
    session->Source = &source;
    session->Kind = source.DragKind();
    session->Threshold = threshold < 0 ? kDefaultThreshold : threshold;
    session->Origin = session->Mouse = LastMouse();
    Running() = session;
    if (immediate)
        Start(session);
}

void TDragManager::End(const TControl& source, bool drop) {
    const TSessionPtr session = Running();
    if (session == nullptr || session->Source != &source)
        return;
    if (session->Started)
        Finish(session, drop, session->Mouse);
    else
        Running().reset();
}

bool TDragManager::Dragging(const TControl& source) {
    const TSessionPtr& session = Running();
    return session != nullptr && session->Source == &source && !session->Ending;
}

void TDragManager::Cancel() {
    const TSessionPtr session = Running();
    if (session != nullptr && session->Started)
        Finish(session, false, session->Mouse);
}

void TDragManager::Forget(const TControl& control) {
    const TSessionPtr session = Running();
    if (session == nullptr)
        return;
    if (session->Target == &control) {
        session->Target = nullptr;
        session->Accepted = false;
        if (session->CursorShown)
            ShowCursor(*session);
    }
    if (session->Source == &control) {
        session->Source = nullptr;
        if (!session->Ending)
            Abandon(session);
    }
}

// A waiting drag lets the messages through until the mouse has moved far enough; a release
// before that is a click. A running drag keeps every message: its moves, the release that drops
// it, and presses of other buttons meanwhile.
bool TDragManager::TakeMouse(TControl& receiver, const TMouseMessage& message) {
    const TPoint screen = receiver.ClientToScreen(message.Pos);
    LastMouse() = screen;
    const TSessionPtr session = Running();
    if (session == nullptr || session->Ending)
        return false;
    if (!session->Started) {
        if (message.Kind == mmUp)
            Running().reset();
        if (message.Kind != mmMove || !FarEnough(*session, screen))
            return false;
        session->Mouse = screen;
        Start(session);
        return true;
    }
    if (message.Kind == mmMove)
        Follow(session, screen);
    else if (message.Kind == mmUp && !ButtonHeld(message.Shift))
        Finish(session, true, screen);
    return true;
}

void TDragManager::Start(const TSessionPtr& session) {
    const TDragGuard guard(session, TDragGuard::OnThrow);
    TControl& source = *session->Source;
    session->Started = true;
    source.FClicked = false;
    session->Grab = source.ScreenToClient(session->Origin);
    if (session->Kind == dkDock) {
        TDragDockObject* object = nullptr;
        source.DoStartDock(object);
        session->Object = object;
    } else {
        TDragObject* object = nullptr;
        source.DoStartDrag(object);
        session->Object = object;
    }
    if (!Alive(session))
        return;
    if (session->Object == nullptr) {
        session->OwnObject = session->Kind == dkDock ? std::make_unique<TDragDockObject>(&source)
                                                     : std::make_unique<TDragObject>(&source);
        session->Object = session->OwnObject.get();
    }
    QCoreApplication::instance()->installEventFilter(&EscapeWatcher());
    session->WatchingKeys = true;
    Follow(session, session->Mouse);
}

bool TDragManager::AskTarget(TControl& target, TControl& source, TPoint screen, TDragState state) {
    const TPoint at = target.ScreenToClient(screen);
    bool accept = false;
    target.DragOver(&source, at.X, at.Y, state, accept);
    return accept;
}

// The control that the mouse left hears dsDragLeave before the one it came onto hears
// dsDragEnter; the drag over the dragged control itself counts like any other.
void TDragManager::Follow(const TSessionPtr& session, TPoint screen) {
    const TDragGuard guard(session, TDragGuard::OnThrow);
    session->Mouse = screen;
    if (session->Kind == dkDock) {
        session->Target = DockSiteAt(screen, *session->Source);
        session->Accepted = session->Target != nullptr;
    } else {
        TControl* over = ControlAt(screen);
        if (session->Target != nullptr && session->Target != over) {
            TControl& left = *std::exchange(session->Target, nullptr);
            session->Accepted = false;
            AskTarget(left, *session->Source, screen, dsDragLeave);
            if (!Alive(session))
                return;
            over = ControlAt(screen);
        }
        if (over != nullptr) {
            const TDragState state = over == session->Target ? dsDragMove : dsDragEnter;
            session->Target = over;
            const bool accept = AskTarget(*over, *session->Source, screen, state);
            if (!Alive(session))
                return;
            session->Accepted = accept && session->Target != nullptr;
        }
    }
    ShowCursor(*session);
}

// A drop goes where the release is; a release away from the last move is followed there first.
void TDragManager::Finish(TSessionPtr session, bool drop, TPoint screen) {
    if (session->Ending)
        return;
    if (drop && !(screen == session->Mouse)) {
        Follow(session, screen);
        if (!Alive(session))
            return;
    }
    session->Ending = true;
    const TDragGuard guard(session, TDragGuard::Always);
    ReleaseScreen(*session);
    if (session->Kind == dkDock) {
        FinishDock(*session, drop);
        return;
    }
    TSession& s = *session;
    const TPoint sourceAt = s.Source->ScreenToClient(s.Mouse);
    const bool dropping = drop && s.Accepted;
    const TPoint at = dropping ? s.Target->ScreenToClient(s.Mouse) : sourceAt;
    EndingAfter(
        [&] {
            if (dropping)
                s.Target->DragDrop(s.Source, at.X, at.Y);
            else if (s.Target != nullptr)
                AskTarget(*s.Target, *s.Source, s.Mouse, dsDragLeave);
        },
        [&] {
            // The drop's target, unless a handler freed it meanwhile.
            TControl* target = dropping ? s.Target : nullptr;
            const TPoint end = target != nullptr ? at : sourceAt;
            if (s.Source != nullptr)
                s.Source->DoEndDrag(target, end.X, end.Y);
        });
}

// The control's top left corner lands where the mouse drops it less where the control was
// grabbed, so that the point grabbed stays under the mouse.
void TDragManager::FinishDock(TSession& session, bool drop) {
    TControl& control = *session.Source;
    const TPoint sourceAt = control.ScreenToClient(session.Mouse);
    if (!drop) {
        control.DoEndDock(nullptr, sourceAt.X, sourceAt.Y);
        return;
    }
    const TPoint corner{session.Mouse.X - session.Grab.X, session.Mouse.Y - session.Grab.Y};
    if (session.Accepted) {
        auto& site = static_cast<TWinControl&>(*session.Target);
        const TPoint at = site.ScreenToClient(session.Mouse);
        const TPoint place = site.ScreenToClient(corner);
        control.SetParent(&site);
        control.SetBounds(place.X, place.Y, control.Width(), control.Height());
        control.DoEndDock(&site, at.X, at.Y);
    } else {
        TFloatingDockWindow::Float(control, corner.X, corner.Y);
        control.DoEndDock(nullptr, sourceAt.X, sourceAt.Y);
    }
}
