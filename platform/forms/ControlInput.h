#pragma once
// The one place where the Qt events of a control's widget become the control's events; for the
// forms library's .cpp files.

#include <memory>

class QObject;
class QWidget;
class TControl;

// Installs on widget the event filter that turns its mouse, key, focus, context-menu and tooltip
// events into control's; freeing the filter removes it.
std::unique_ptr<QObject> InstallControlInput(TControl& control, QWidget& widget);

// The control that widget shows, or nullptr for a widget of no control (one inside a control's
// widget, say) and for that of a control being freed.
TControl* ControlOfWidget(const QWidget& widget);
