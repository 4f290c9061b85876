#pragma once
// A push button. An "&" in the caption marks the next letter as its Alt accelerator ("&Create":
// Alt+C). Neither Enter nor Escape presses it: it is no form's default or cancel button.

#include "platform/forms/Controls.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Presses the button from code. OnClick fires also for a click, the space bar while the
    // button has the focus, or its accelerator.
    using TWinControl::Click;

protected:
    void CaptionChanged() override;
};
