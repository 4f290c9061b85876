#pragma once
// The input events of controls, with the class library's parameters: the sender first, then what
// happened; a parameter that a handler may change is passed by reference.

#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <functional>

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// The modifier keys and mouse buttons held down during an event (ssLeft, ssRight and ssMiddle as
// they are after it: a press includes its button, a release no longer does); ssDouble marks the
// second press of a double click.
enum TShiftStateValue : std::uint8_t {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble
};
using TShiftState = TSet<TShiftStateValue>;

// X and Y are client coordinates of the sender.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Key is a Windows virtual key (see VirtualKeys.h); a handler that sets it to 0 keeps the key from
// the control.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;

// MousePos is in client coordinates, or (-1, -1) when the keyboard asked for the menu; a handler
// that sets Handled keeps the control's pop-up menu from showing.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

enum TMouseMessageKind : std::uint8_t { mmDown, mmUp, mmMove };

// One mouse message as a control receives it: a button pressed (Shift holds ssDouble for the
// second press of a double click) or released, or the mouse moved; Button means nothing for a
// move. Pos is in the control's client coordinates, outside its client area while the control
// holds the mouse after a press.
struct TMouseMessage {
    TMouseMessageKind Kind = mmMove;
    TMouseButton Button = mbLeft;
    TShiftState Shift;
    TPoint Pos;
};
