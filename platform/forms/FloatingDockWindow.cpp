#include "platform/forms/FloatingDockWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

TFloatingDockWindow::TFloatingDockWindow()
    : TWinControl(nullptr, new QWidget(nullptr, Qt::Tool)) {
    SetVisible(false);
}

TFloatingDockWindow* TFloatingDockWindow::Float(TControl& control, int left, int top) {
    if (auto* floating = dynamic_cast<TFloatingDockWindow*>(control.Parent())) {
        floating->SetBounds(left, top, control.Width(), control.Height());
        return floating;
    }
    auto* window = new TFloatingDockWindow;
    if (const TWinControl* parent = control.Parent()) {
        window->Font()->Assign(parent->Font());
        window->SetColor(parent->Color());
    }
    window->SetBounds(left, top, control.Width(), control.Height());
    control.SetParent(window);
    control.SetBounds(0, 0, control.Width(), control.Height());
    window->SetVisible(true);
    return window;
}

void TFloatingDockWindow::VisibleChanged() {
    Handle()->setVisible(Visible());
}

// The control may leave in the middle of a mouse event that Qt is delivering to this window, or
// while the control is freed and its widget still lies in the window's: the window hides at once
// and is freed from the event loop. A window freed otherwise meanwhile takes its widget along,
// which the guard sees.
void TFloatingDockWindow::ControlRemoved(TControl* /*control*/) {
    if (ControlCount() > 0 || FFreeing)
        return;
    FFreeing = true;
    Handle()->hide();
    const QPointer<QWidget> alive = Handle();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive] {
            if (alive)
                delete this;
        },
        Qt::QueuedConnection);
}
