#pragma once
// Real input for the forms tests, sent as the window system sends it: to the control's window,
// so that Qt finds the widget under the mouse, holds the mouse for the widget that a press went
// to, sends enter and leave, and makes double clicks and context-menu requests itself.

#include "platform/forms/Controls.h"

#include <QPoint>
#include <QTest>
#include <Qt>
#include <string>
#include <vector>

class TForm;

// Shows form and waits until its window is exposed and active; false when it never is.
bool ShowActive(TForm& form);

// at is in the control's client coordinates; it must not be the window's own top left corner,
// which Qt reads as "the middle of the window".
void MousePress(const TControl& control, Qt::MouseButton button, QPoint at,
                Qt::KeyboardModifiers modifiers = {});
void MouseRelease(const TControl& control, Qt::MouseButton button, QPoint at,
                  Qt::KeyboardModifiers modifiers = {});
void MouseClick(const TControl& control, Qt::MouseButton button, QPoint at,
                Qt::KeyboardModifiers modifiers = {});
void MouseDClick(const TControl& control, Qt::MouseButton button, QPoint at);
void MouseMove(const TControl& control, QPoint at);

// While holder holds the mouse after a press, the window system sends the mouse to holder's window
// wherever it is: these send the held left button's action at the point screen of the screen, or
// move it to, or release it at, the point at of the control over, which may lie in another window
// or outside every window.
void SendHeldMouse(QTest::MouseAction action, const TControl& holder, QPoint screen);
void HeldMouseMove(const TControl& holder, const TControl& over, QPoint at);
void HeldMouseRelease(const TControl& holder, const TControl& over, QPoint at);

// The words in which the tests log events and their parameters.
// The values in shift by name, in their order, as a layout writes a set: "[ssShift, ssLeft]".
std::string ShiftText(TShiftState shift);
// A point of client coordinates: "7,9".
std::string PointText(int x, int y);
// "mbLeft", "mbRight" or "mbMiddle".
std::string ButtonText(TMouseButton button);
// "dsDragEnter", "dsDragLeave" or "dsDragMove".
std::string DragStateText(TDragState state);
// A component's Name; "none" for no object, as an event gives no target.
std::string NameText(const TObject* object);

// Appends a line to log for each mouse event of control, such as "Box down mbLeft [ssLeft] 5,7"
// or "Box click", named by the control's Name.
void RecordMouse(TControl& control, std::vector<std::string>& log);
