#include "platform/forms/Edit.h"

#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Published.h"

#include <QLineEdit>
#include <limits>

namespace {

QLineEdit* LineEditOf(const TControl& control) {
    return static_cast<QLineEdit*>(control.Handle());
}

} // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, new QLineEdit) {
    // Qt's default limit is 32767 characters; the platform's edit field has none.
    LineEditOf(*this)->setMaxLength(std::numeric_limits<int>::max());
    SetBounds(0, 0, 121, 21);
}

String TEdit::Text() const {
    const QString text = LineEditOf(*this)->text();
    return String(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

// Text set from code shows from its start, as Windows edit fields do; Qt would show its end.
void TEdit::SetText(const String& value) {
    QLineEdit* edit = LineEditOf(*this);
    edit->setText(ToQString(value));
    edit->setCursorPosition(0);
}

namespace {

const bool kEditPublished = TPublished<TEdit>()
                                .Object(u"Font", &TEdit::Font)
                                .Stored(&TEdit::IsFontStored)
                                .Boolean(u"ParentFont", &TEdit::ParentFont, &TEdit::SetParentFont)
                                .Default(true)
                                .Text(u"Text", &TEdit::Text, &TEdit::SetText)
                                .Default(u"")
                                .Register();

} // namespace
