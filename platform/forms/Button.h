#pragma once
// A push button. An "&" in the caption marks the next letter as its Alt accelerator ("&Create":
// Alt+C). Neither Enter nor Escape presses it: it is no form's default or cancel button.

#include "platform/forms/Controls.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Fired by a click, the space bar while it has the focus, or its accelerator.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }
    // Presses the button from code.
    void Click();

protected:
    void CaptionChanged() override;

private:
    TNotifyEvent FOnClick;
};
