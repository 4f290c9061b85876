#pragma once
// A one-line edit field. Its text has no length limit, keeps the letter case as typed and is
// neither read-only nor masked.

#include "platform/forms/Controls.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // The text as the field holds it now, typed or set.
    String Text() const;
    void SetText(const String& value);
};
