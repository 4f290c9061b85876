// The settings and hooks through which the mouse and the keyboard reach a control: whether it is
// enabled, its hint, its pop-up menu, and the events that its input fires.

#include "platform/forms/Controls.h"
#include "platform/forms/DragManager.h"
#include "platform/forms/Menus.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace {

// Whether control outlives handler: a handler may free the control that raised its event (a
// button that frees its form), and nothing of the control may be touched after that.
template <class Handler> bool Survives(const TControl& control, Handler handler) {
    const QPointer<QWidget> widget = control.Handle();
    handler();
    return !widget.isNull();
}

} // namespace

void TControl::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    EnabledChanged();
}

// A press that the control was disabled after makes no click when the button comes up.
void TControl::EnabledChanged() {
    FWidget->setEnabled(FEnabled);
    FClicked = false;
}

void TControl::SetShowHint(bool value) {
    if (value == FShowHint)
        return;
    FShowHint = value;
    FParentShowHint = false;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool value) {
    if (value == FParentShowHint)
        return;
    FParentShowHint = value;
    if (value && FParent != nullptr)
        ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
    if (FParent->ShowHint() == FShowHint)
        return;
    FShowHint = FParent->ShowHint();
    ShowHintChanged();
}

void TWinControl::ShowHintChanged() {
    for (TControl* control : FControls)
        if (control->ParentShowHint())
            control->ParentShowHintChanged();
}

void TControl::SetPopupMenu(TPopupMenu* value) {
    if (value == FPopupMenu)
        return;
    if (FPopupMenu != nullptr)
        RemoveFreeNotification(FPopupMenu);
    FPopupMenu = value;
    if (value != nullptr)
        FreeNotification(value);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FPopupMenu)
        FPopupMenu = nullptr;
}

TPoint TControl::ClientToScreen(TPoint point) const {
    const QPoint screen = FWidget->mapToGlobal(QPoint(point.X, point.Y));
    return {screen.x(), screen.y()};
}

TPoint TControl::ScreenToClient(TPoint point) const {
    const QPoint client = FWidget->mapFromGlobal(QPoint(point.X, point.Y));
    return {client.x(), client.y()};
}

// A click needs the press on the control and the release over it; the second press of a double
// click is no press of a click, so its release clicks no more. The drag that a press begins
// waits for the mouse to move: until it does, the press may still be a click.
void TControl::MouseMessage(const TMouseMessage& message) {
    if (TDragManager::TakeMouse(*this, message))
        return;
    const auto [x, y] = message.Pos;
    switch (message.Kind) {
    case mmDown:
        if (message.Button == mbLeft && !message.Shift.Contains(ssDouble) &&
            FDragMode == dmAutomatic)
            BeginDrag(false);
        if (message.Button == mbLeft && FClickEvents) {
            if (!message.Shift.Contains(ssDouble))
                FClicked = true;
            else if (!Survives(*this, [this] { DblClick(); }))
                return;
        }
        MouseDown(message.Button, message.Shift, x, y);
        break;
    case mmUp:
        if (message.Button == mbLeft && FClicked) {
            FClicked = false;
            const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
            if (inside && !Survives(*this, [this] { Click(); }))
                return;
        }
        MouseUp(message.Button, message.Shift, x, y);
        break;
    case mmMove:
        MouseMove(message.Shift, x, y);
        break;
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (FOnMouseDown)
        FOnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (FOnMouseUp)
        FOnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (FOnMouseMove)
        FOnMouseMove(this, shift, x, y);
}

void TControl::Click() {
    if (FOnClick)
        FOnClick(this);
}

void TControl::DblClick() {
    if (FOnDblClick)
        FOnDblClick(this);
}

void TControl::MouseEnter() {
    if (FOnMouseEnter)
        FOnMouseEnter(this);
}

void TControl::MouseLeave() {
    if (FOnMouseLeave)
        FOnMouseLeave(this);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
    if (FOnContextPopup)
        FOnContextPopup(this, mousePos, handled);
}

// The keyboard gives (-1, -1): the menu then opens at the control's top left corner.
bool TControl::ContextPopup(TPoint mousePos) {
    bool handled = false;
    if (!Survives(*this, [&] { DoContextPopup(mousePos, handled); }) || handled)
        return true;
    if (FPopupMenu == nullptr || !FPopupMenu->AutoPopup())
        return false;
    const TPoint at = ClientToScreen(mousePos == TPoint{-1, -1} ? TPoint{} : mousePos);
    FPopupMenu->Popup(at.X, at.Y);
    return true;
}

void TWinControl::DoEnter() {
    if (FOnEnter)
        FOnEnter(this);
}

void TWinControl::DoExit() {
    if (FOnExit)
        FOnExit(this);
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (FOnKeyDown)
        FOnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift) {
    if (FOnKeyUp)
        FOnKeyUp(this, key, shift);
}
