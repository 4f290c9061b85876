#pragma once
// The drag manager: runs the one drag of a control that the mouse can make at a time, on the mouse
// messages that reach the controls (TControl::MouseMessage). For the forms library's .cpp files.

#include "platform/forms/ControlEvents.h"
#include "platform/forms/DragDrop.h"

#include <memory>

class TControl;

class TDragManager {
public:
    // See TControl::BeginDrag.
    static void Begin(TControl& source, bool immediate, int threshold);
    // Ends the drag of source, if it runs; drop: where the mouse is, as a release there would.
    static void End(const TControl& source, bool drop);
    // From BeginDrag until the drag's end begins.
    static bool Dragging(const TControl& source);
    // Sees every mouse message of receiver first; true when it belongs to the drag, which keeps
    // it from the control.
    static bool TakeMouse(TControl& receiver, const TMouseMessage& message);
    // control is being freed: the drag forgets it, and ends quietly if it was the dragged one.
    static void Forget(const TControl& control);
    // Escape: the drag ends without a drop.
    static void Cancel();

    // The drag that runs; opaque outside the manager.
    struct TSession;

private:
    using TSessionPtr = std::shared_ptr<TSession>;

    static void Start(const TSessionPtr& session);
    // The mouse is at the screen point screen: finds the target there and tells it.
    static void Follow(const TSessionPtr& session, TPoint screen);
    static bool AskTarget(TControl& target, TControl& source, TPoint screen, TDragState state);
    // The session is held by value: it stays whole while the end's handlers run.
    static void Finish(TSessionPtr session, bool drop, TPoint screen);
    static void FinishDock(TSession& session, bool drop);
};
