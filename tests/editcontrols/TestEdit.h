#pragma once
// An editor kind of the tests' own: its content is a block of Content pixels (a setting of its
// properties) painted in the text colour at the top right of the client rectangle, and it records
// what the framework asks of it.

#include "platform/editcontrols/CustomEdit.h"

#include <string>
#include <vector>

class TTestEditProperties : public TqcCustomEditProperties {
public:
    using TqcCustomEditProperties::TqcCustomEditProperties;

    TqcCustomEditViewDataClass GetViewDataClass() const override;
    TqcCustomEditViewInfoClass GetViewInfoClass() const override;
    TqcCustomEditClass GetContainerClass() const override;

    TSize Content{40, 20}; // not notified: tests call Changed
    int Assigned = 0;      // AssignSettings calls

protected:
    void AssignSettings(const TqcCustomEditProperties* source) override;
};

class TTestEditViewData : public TqcCustomEditViewData {
public:
    using TqcCustomEditViewData::TqcCustomEditViewData;
    void Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) override;
    TSize GetEditContentSize(TqcCanvas* canvas, const Variant& editValue) override;

    static inline int Calculated = 0; // Calculate calls of all test view data
};

class TTestEditViewInfo : public TqcCustomEditViewInfo {
public:
    // The base paint, then the content block in the font's colour at the top right of the client
    // rectangle, cut to it.
    void InternalPaint(TqcCanvas* canvas) override;

    TSize Content;
};

class TTestEdit : public TqcCustomEdit {
public:
    using TqcCustomEdit::TqcCustomEdit;

    TTestEditProperties* Properties() const {
        return static_cast<TTestEditProperties*>(TqcCustomEdit::Properties());
    }
    void CopyToClipboard() override { ++Copies; }
    using TqcCustomEdit::KeyPress;
    using TqcCustomEdit::SetInternalEditValue;

    bool WidthAllowed = false;
    int Copies = 0;
    std::vector<char16_t> Keys;

protected:
    bool AutoWidthAllowed() const override { return WidthAllowed; }
    TqcCustomEditPropertiesClass GetPropertiesClass() const override;
    void KeyPress(char16_t& key) override;
    // The base step, then a refresh, as an editor that shows its value does.
    void StoreEditValue(const Variant& value) override;
};

// A test editor made by its class reference, as a layout or a container makes one.
TTestEdit* NewTestEdit(TComponent* owner, bool isInplace = false);
