#pragma once
// The small tool window of its own that a docked control floats in once a dock drag drops it over
// no dock site. The control fills the window's client area. The window belongs to no owner: it
// frees itself once the control leaves it, docked elsewhere, given another parent in code or
// freed (with its owner, say).

#include "platform/forms/Controls.h"

class TFloatingDockWindow : public TWinControl {
public:
    // Shows control in a floating window with its top left corner at the screen point (left, top):
    // the window it floats in already, moved there, or a new one, which takes the font and the
    // colour of the control's parent so that a control that follows its parent's looks the same.
    static TFloatingDockWindow* Float(TControl& control, int left, int top);

protected:
    void VisibleChanged() override;
    void ControlRemoved(TControl* control) override;

private:
    TFloatingDockWindow();

    bool FFreeing = false;
};
