#pragma once
// A framed group of controls with its caption on the frame.

#include "platform/forms/Controls.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    void CaptionChanged() override;
};
