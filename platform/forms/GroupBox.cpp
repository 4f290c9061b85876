#include "platform/forms/GroupBox.h"

#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Published.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* owner)
    : TWinControl(owner, new QGroupBox) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::CaptionChanged() {
    static_cast<QGroupBox*>(Handle())->setTitle(ToQString(Caption()));
}

namespace {

const bool kGroupBoxPublished =
    TPublished<TGroupBox>()
        .Text(u"Caption", &TGroupBox::Caption, &TGroupBox::SetCaption)
        .Default(u"")
        .Object(u"Font", &TGroupBox::Font)
        .Stored(&TGroupBox::IsFontStored)
        .Boolean(u"ParentFont", &TGroupBox::ParentFont, &TGroupBox::SetParentFont)
        .Default(true)
        .Register();

} // namespace
