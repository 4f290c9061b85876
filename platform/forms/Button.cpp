#include "platform/forms/Button.h"

#include "platform/forms/Program.h"
#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Published.h"

#include <QPushButton>

TButton::TButton(TComponent* owner)
    : TWinControl(owner, new QPushButton) {
    auto* button = static_cast<QPushButton*>(Handle());
    button->setAutoDefault(false);
    button->setDefault(false);
    // The widget reports every click, from the mouse and from the keys alike.
    SetClickEvents(false);
    QObject::connect(button, &QPushButton::clicked, [this] { RunReported([this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
}

// QPushButton reads "&" as Windows does: the next letter becomes the Alt accelerator.
void TButton::CaptionChanged() {
    static_cast<QPushButton*>(Handle())->setText(ToQString(Caption()));
}

namespace {

const bool kButtonPublished =
    TPublished<TButton>()
        .Text(u"Caption", &TButton::Caption, &TButton::SetCaption)
        .Default(u"")
        .Object(u"Font", &TButton::Font)
        .Stored(&TButton::IsFontStored)
        .Boolean(u"ParentFont", &TButton::ParentFont, &TButton::SetParentFont)
        .Default(true)
        .Event(u"OnClick", &TButton::OnClick, &TButton::SetOnClick)
        .Register();

} // namespace
