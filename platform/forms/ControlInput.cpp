#include "platform/forms/ControlInput.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Program.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/QtSupport.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    const std::pair<bool, TShiftStateValue> held[] = {
        {modifiers.testFlag(Qt::ShiftModifier), ssShift},
        {modifiers.testFlag(Qt::AltModifier), ssAlt},
        {modifiers.testFlag(Qt::ControlModifier), ssCtrl},
        {buttons.testFlag(Qt::LeftButton), ssLeft},
        {buttons.testFlag(Qt::RightButton), ssRight},
        {buttons.testFlag(Qt::MiddleButton), ssMiddle},
    };
    for (const auto& [down, value] : held)
        if (down)
            shift.Include(value);
    return shift;
}

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

// The dynamic property of a control's widget that points back to the control.
constexpr const char* kControlProperty = "control";

// The control that has the focus in each window, as far as OnEnter and OnExit have told: at most
// one per window.
std::vector<TControl*>& FocusedControls() {
    static std::vector<TControl*> controls;
    return controls;
}

} // namespace

class TControlInput final : public QObject {
public:
    TControlInput(TControl& control, QWidget& widget)
        : FControl(control)
        , FWidget(widget) {
        // Windows tells a control of every move over it, not only of those with a button down.
        widget.setMouseTracking(true);
        widget.setAttribute(Qt::WA_NoMousePropagation);
        widget.installEventFilter(this);
        widget.setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    }

    ~TControlInput() override {
        std::erase(FocusedControls(), &FControl);
        FWidget.setProperty(kControlProperty, QVariant());
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return Mouse(static_cast<QMouseEvent&>(*event));
        case QEvent::Enter:
        case QEvent::Leave:
            Crossing(event->type() == QEvent::Enter);
            return false;
        case QEvent::ContextMenu:
            return ContextMenu(static_cast<QContextMenuEvent&>(*event));
        case QEvent::ToolTip:
            ToolTip(static_cast<QHelpEvent&>(*event));
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Key(static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Focus(static_cast<QFocusEvent&>(*event));
            return false;
        default:
            return false;
        }
    }

private:
    // Whether the control, or a container of it, is being freed.
    bool Freeing() const {
        for (const TControl* control = &FControl; control != nullptr; control = control->Parent())
            if (control->FDestroying)
                return true;
        return false;
    }

    bool Accepts() const { return FWidget.isEnabled() && !Freeing(); }

    TWinControl* Windowed() const { return dynamic_cast<TWinControl*>(&FControl); }

    // A mouse message belongs to the control under the mouse, or to the one that holds it since a
    // press: Qt passes it on to the parent only from a disabled control, which Windows skips too.
    // A drag's handler may free the control whose widget holds the mouse (a target freeing the
    // dropped control): the event then ends here, as Qt must not deliver it to the freed widget.
    bool Mouse(QMouseEvent& event) {
        FWidget.setAttribute(Qt::WA_NoMousePropagation, FWidget.isEnabled());
        if (!Accepts())
            return false;
        TMouseMessage message;
        message.Shift = ShiftOf(event.modifiers(), event.buttons());
        switch (event.type()) {
        case QEvent::MouseButtonDblClick:
            message.Shift.Include(ssDouble);
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            message.Kind = mmDown;
            break;
        case QEvent::MouseButtonRelease:
            message.Kind = mmUp;
            break;
        default:
            message.Kind = mmMove;
            break;
        }
        if (message.Kind != mmMove) {
            const auto button = ButtonOf(event.button());
            if (!button)
                return false;
            message.Button = *button;
        }
        const QPoint pos = event.position().toPoint();
        message.Pos = {pos.x(), pos.y()};
        const QPointer<TControlInput> alive = this;
        RunReported([&] { FControl.MouseMessage(message); });
        return alive.isNull();
    }

    void Crossing(bool enter) {
        if (Accepts())
            RunReported([&] { enter ? FControl.MouseEnter() : FControl.MouseLeave(); });
    }

    // Unanswered, the request goes to the widget, which may show a menu of its own, and on to
    // the parent: the propagation of mouse messages is lifted for it.
    bool ContextMenu(QContextMenuEvent& event) {
        FWidget.setAttribute(Qt::WA_NoMousePropagation, false);
        if (!Accepts())
            return false;
        const TPoint pos = event.reason() == QContextMenuEvent::Mouse
                               ? TPoint{event.pos().x(), event.pos().y()}
                               : TPoint{-1, -1};
        bool answered = false;
        const QPointer<TControlInput> alive = this;
        RunReported([&] { answered = FControl.ContextPopup(pos); });
        if (alive.isNull())
            return true;
        event.setAccepted(answered);
        return answered;
    }

    // The control under the mouse decides alone: without a hint to show it shows none, and no
    // parent's either.
    void ToolTip(const QHelpEvent& event) {
        if (FControl.ShowHint() && !FControl.Hint().empty())
            QToolTip::showText(event.globalPos(), ToQString(FControl.Hint()), &FWidget,
                               FWidget.rect());
        else
            QToolTip::hideText();
    }

    // A key goes to the focused widget first; one that it lets through reaches its parents,
    // whose controls it was not meant for.
    bool Key(QKeyEvent& event) {
        TWinControl* control = Windowed();
        if (control == nullptr || !FWidget.hasFocus() || !Accepts())
            return false;
        const bool press = event.type() == QEvent::KeyPress;
        if (!press && event.isAutoRepeat())
            return false; // Windows repeats the press alone
        std::uint16_t key =
            VirtualKeyFromQt(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
        if (key == 0)
            return false;
        const TShiftState shift = ShiftOf(event.modifiers(), QGuiApplication::mouseButtons());
        const QPointer<TControlInput> alive = this;
        RunReported([&] { press ? control->KeyDown(key, shift) : control->KeyUp(key, shift); });
        if (alive.isNull())
            return true;
        if (press && key == VK_F10 && shift == TShiftState{ssShift}) {
            // Windows' keyboard request for the context menu, which Qt leaves to the menu key.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(),
                                      FWidget.mapToGlobal(QPoint()), event.modifiers());
            QCoreApplication::sendEvent(&FWidget, &request);
            key = 0;
        }
        if (key != 0)
            return false;
        event.accept();
        return true;
    }

    // A pop-up menu takes the keyboard for a while, and so does another window until this one is
    // active again: neither moves the focus between controls. The window gives the focus back to
    // the control that had it; if code moved the focus while the window was inactive, Qt tells
    // the new control alone, and the one that had it leaves then.
    void Focus(const QFocusEvent& event) {
        TWinControl* control = Windowed();
        if (control == nullptr || Freeing() || event.reason() == Qt::PopupFocusReason)
            return;
        auto& focused = FocusedControls();
        const bool had = std::find(focused.begin(), focused.end(), control) != focused.end();
        if (event.gotFocus()) {
            if (had)
                return;
            while (TControl* previous = FocusedIn(FWidget.window())) {
                std::erase(focused, previous);
                RunReported([previous] { static_cast<TWinControl*>(previous)->DoExit(); });
            }
            focused.push_back(control);
            RunReported([control] { control->DoEnter(); });
        } else if (had && event.reason() != Qt::ActiveWindowFocusReason) {
            std::erase(focused, control);
            RunReported([control] { control->DoExit(); });
        }
    }

    static TControl* FocusedIn(const QWidget* window) {
        for (TControl* control : FocusedControls())
            if (control->Handle()->window() == window)
                return control;
        return nullptr;
    }

    TControl& FControl;
    QWidget& FWidget;
};

std::unique_ptr<QObject> InstallControlInput(TControl& control, QWidget& widget) {
    return std::make_unique<TControlInput>(control, widget);
}

TControl* ControlOfWidget(const QWidget& widget) {
    return static_cast<TControl*>(widget.property(kControlProperty).value<void*>());
}
