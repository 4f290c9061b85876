#pragma once
// The common base of fonts, brushes and pens: a settings object that reports its changes.

#include "platform/rtl/Classes.h"

class TGraphicsObject : public TPersistent {
public:
    TGraphicsObject() = default;
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;

    // Called with this object as sender after each change of a setting, and once per Assign.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

protected:
    void Changed() {
        if (FOnChange)
            FOnChange(this);
    }

    // Stores value into field when it differs, then reports the change.
    template <class T> void Update(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }

private:
    TNotifyEvent FOnChange;
};
