#pragma once
// Dragging controls inside the program: drag and drop onto other controls (dkDrag) and docking into
// dock sites (dkDock). The forms library's drag manager runs it on the mouse messages of the
// controls, not on the desktop's drag and drop; see TControl::BeginDrag.

#include "platform/forms/Cursors.h"
#include "platform/rtl/Classes.h"

#include <cstdint>
#include <functional>
#include <string_view>

class TControl;

// dmAutomatic: a left press and a move of a few pixels with the button held drag the control;
// dmManual: only BeginDrag does.
enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
// dkDrag: the control is dropped onto another (OnDragOver, OnDragDrop); dkDock: the control itself
// moves, into a dock site or into a floating window of its own.
enum TDragKind : std::uint8_t { dkDrag, dkDock };
// What the mouse does over a target: it comes onto it, leaves it, or moves over it.
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// Their names in a layout, indexed by ordinal.
inline constexpr std::u16string_view kDragModeNames[] = {u"dmManual", u"dmAutomatic"};
inline constexpr std::u16string_view kDragKindNames[] = {u"dkDrag", u"dkDock"};

// What a drag carries: the control being dragged. A handler of OnStartDrag may hand an object of
// its own (of a class derived from this one, say, carrying data for the targets); that object
// stays the handler's: it must live until the drag has ended, and the manager never frees it,
// so OnEndDrag, the drag's last event, is the place to free it. Without one the manager makes
// its own and frees it when the drag ends.
class TDragObject {
public:
    explicit TDragObject(TControl* control)
        : FControl(control) {}
    virtual ~TDragObject() = default;
    TDragObject(const TDragObject&) = delete;
    TDragObject& operator=(const TDragObject&) = delete;

    TControl* Control() const { return FControl; }

    // The cursor while the mouse is at the screen point (x, y), over a target that accepts the
    // drop or not: by default the control's DragCursor or crNoDrop.
    virtual TCursor GetDragCursor(bool accepted, int x, int y) const;

private:
    TControl* FControl;
};

// What a dock drag carries: the control being docked (OnStartDock may hand its own, as above).
class TDragDockObject : public TDragObject {
public:
    using TDragObject::TDragObject;
};

// Source is the dragged control. X and Y are client coordinates of the sender: the target that
// the mouse is over, or that the control was dropped on.
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
// DragObject is nullptr; a handler may set it to an object of its own (see TDragObject).
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TStartDockEvent = std::function<void(TObject* Sender, TDragDockObject*& DragObject)>;
// The drag of Sender has ended, dropped on Target, or with Target nullptr when nothing took the
// drop or the drag was cancelled. X and Y are client coordinates of Target where it was dropped;
// without a target, of Sender where the mouse last was, as Sender was placed during the drag.
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
