/*
 * Implements the tests' own editor kind. Its properties name the view data, view info and editor
 * classes through metaclasses, and carry a Content size that Assign copies. The view data passes
 * that size to the view info and reports it as the content size, and the view info paints it as a
 * block. The editor records the keys it gets and refreshes after storing a value. Its three styles
 * are published for layouts.
 */
#include "tests/editcontrols/TestEdit.h"

#include "platform/editors/Canvas.h"
#include "platform/rtl/Published.h"

#include <algorithm>

// The template arguments are the class, its base, and the constructor's parameter types:
// properties, style and inplace flag.
TqcCustomEditViewDataClass TTestEditProperties::GetViewDataClass() const {
    return MetaClassOf<TTestEditViewData, TqcCustomEditViewData, TqcCustomEditProperties*,
                       TqcCustomEditStyle*, bool>();
}

TqcCustomEditViewInfoClass TTestEditProperties::GetViewInfoClass() const {
    return MetaClassOf<TTestEditViewInfo, TqcCustomEditViewInfo>();
}

TqcCustomEditClass TTestEditProperties::GetContainerClass() const {
    return MetaClassOf<TTestEdit, TqcCustomEdit, TComponent*, bool>();
}

// The base settings are copied first. Content is copied only from another TTestEditProperties, and
// any other source leaves it as it was.
void TTestEditProperties::AssignSettings(const TqcCustomEditProperties* source) {
    TqcCustomEditProperties::AssignSettings(source);
    ++Assigned;
    if (const auto* test = dynamic_cast<const TTestEditProperties*>(source))
        Content = test->Content;
}

void TTestEditViewData::Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) {
    TqcCustomEditViewData::Calculate(bounds, viewInfo);
    if (auto* info = dynamic_cast<TTestEditViewInfo*>(viewInfo))
        info->Content = static_cast<TTestEditProperties*>(Properties())->Content;
    ++Calculated;
}

TSize TTestEditViewData::GetEditContentSize(TqcCanvas*, const Variant&) {
    return static_cast<TTestEditProperties*>(Properties())->Content;
}

void TTestEditViewInfo::InternalPaint(TqcCanvas* canvas) {
    TqcCustomEditViewInfo::InternalPaint(canvas);
    const TRect& client = ClientRect;
    // The block is clipped to the client rectangle. With client {1,1,119,21} and Content 40 x 20,
    // it fills {79,1,119,21}.
    canvas->FillRect({std::max(client.Right - Content.cx, client.Left), client.Top, client.Right,
                      std::min(client.Top + Content.cy, client.Bottom)},
                     Font.Color());
}

TqcCustomEditPropertiesClass TTestEdit::GetPropertiesClass() const {
    return MetaClassOf<TTestEditProperties, TqcCustomEditProperties, TPersistent*>();
}

void TTestEdit::KeyPress(char16_t& key) {
    TqcCustomEdit::KeyPress(key);
    // The key is recorded after the base call, so Keys holds the key as the base left it.
    Keys.push_back(key);
}

void TTestEdit::StoreEditValue(const Variant& value) {
    TqcCustomEdit::StoreEditValue(value);
    ShortRefreshContainer();
}

TTestEdit* NewTestEdit(TComponent* owner, bool isInplace) {
    // release takes the object out of the unique_ptr, and the caller gets a raw pointer.
    return static_cast<TTestEdit*>(MetaClassOf<TTestEdit, TqcCustomEdit, TComponent*, bool>()
                                       ->Create(owner, isInplace)
                                       .release());
}

namespace {

// The styles, as an editor kind publishes them for its layouts.
const bool kTestEditPublished = TPublished<TTestEdit>()
                                    .Object(u"Style", &TTestEdit::Style)
                                    .Object(u"StyleDisabled", &TTestEdit::StyleDisabled)
                                    .Object(u"StyleHot", &TTestEdit::StyleHot)
                                    .Register();

} // namespace
