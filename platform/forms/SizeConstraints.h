#pragma once
// The smallest and largest size that a control may take. Every size the control takes, from
// code, from a layout, from its anchors, from an automatic size or from the user resizing a
// form, stays within them.

#include "platform/rtl/Classes.h"

class TSizeConstraints : public TPersistent {
public:
    // In pixels; 0 sets no limit. A negative value raises EConvertError. The limits never
    // contradict each other: a maximum below the minimum lowers the minimum to it, and a minimum
    // above the maximum raises the maximum to it.
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value);
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int value);
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int value);

    // Called with this object as sender once after each change, the adjusted limit included.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

private:
    // Stores the limit and, where it contradicts its partner, moves the partner to it.
    void SetMin(int& min, int& max, int value, const char16_t* name);
    void SetMax(int& min, int& max, int value, const char16_t* name);

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
    TNotifyEvent FOnChange;
};
