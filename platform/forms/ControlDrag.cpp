// What a control does in a drag: beginning and ending one through the drag manager, and the hooks
// that fire its drag events.

#include "platform/forms/Controls.h"
#include "platform/forms/DragManager.h"

// The position is not used: an accepting target shows the dragged control's DragCursor, and any
// other shows crNoDrop.
TCursor TDragObject::GetDragCursor(bool accepted, int /*x*/, int /*y*/) const {
    return accepted ? FControl->DragCursor() : crNoDrop;
}

// The drag's state lives in TDragManager; this method, EndDrag and Dragging only pass the control
// on to it.
void TControl::BeginDrag(bool immediate, int threshold) {
    TDragManager::Begin(*this, immediate, threshold);
}

void TControl::EndDrag(bool drop) {
    TDragManager::End(*this, drop);
}

bool TControl::Dragging() const {
    return TDragManager::Dragging(*this);
}

// Accept starts true only when an OnDragOver handler is assigned, so a control without one refuses
// every drop; the handler may change it.
void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    accept = static_cast<bool>(FOnDragOver);
    if (FOnDragOver)
        FOnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
    if (FOnDragDrop)
        FOnDragDrop(this, source, x, y);
}

// The drag object is passed by reference, so the handler may replace it with its own.
void TControl::DoStartDrag(TDragObject*& dragObject) {
    if (FOnStartDrag)
        FOnStartDrag(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
    if (FOnEndDrag)
        FOnEndDrag(this, target, x, y);
}

void TControl::DoStartDock(TDragDockObject*& dragObject) {
    if (FOnStartDock)
        FOnStartDock(this, dragObject);
}

void TControl::DoEndDock(TObject* target, int x, int y) {
    if (FOnEndDock)
        FOnEndDock(this, target, x, y);
}
