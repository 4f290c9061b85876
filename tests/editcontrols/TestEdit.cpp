#include "tests/editcontrols/TestEdit.h"

TqcCustomEditViewDataClass TTestEditProperties::GetViewDataClass() const {
    return MetaClassOf<TTestEditViewData, TqcCustomEditViewData, TqcCustomEditProperties*,
                       TqcCustomEditStyle*, bool>();
}

TqcCustomEditClass TTestEditProperties::GetContainerClass() const {
    return MetaClassOf<TTestEdit, TqcCustomEdit, TComponent*, bool>();
}

void TTestEditProperties::AssignSettings(const TqcCustomEditProperties* source) {
    TqcCustomEditProperties::AssignSettings(source);
    ++Assigned;
    if (const auto* test = dynamic_cast<const TTestEditProperties*>(source))
        Content = test->Content;
}

void TTestEditViewData::Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) {
    TqcCustomEditViewData::Calculate(bounds, viewInfo);
    ++Calculated;
}

TSize TTestEditViewData::GetEditContentSize(TqcCanvas*, const Variant&) {
    return static_cast<TTestEditProperties*>(Properties())->Content;
}

TqcCustomEditPropertiesClass TTestEdit::GetPropertiesClass() const {
    return MetaClassOf<TTestEditProperties, TqcCustomEditProperties, TPersistent*>();
}

void TTestEdit::KeyPress(char16_t& key) {
    TqcCustomEdit::KeyPress(key);
    Keys.push_back(key);
}

TTestEdit* NewTestEdit(TComponent* owner, bool isInplace) {
    return static_cast<TTestEdit*>(MetaClassOf<TTestEdit, TqcCustomEdit, TComponent*, bool>()
                                       ->Create(owner, isInplace)
                                       .release());
}
