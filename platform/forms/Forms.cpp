#include "platform/forms/Forms.h"

#include "platform/graphics/GraphicsPublished.h"
#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Published.h"
#include "platform/rtl/Resources.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <typeinfo>

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new QWidget)
    , FPixelsPerInch(ScreenPixelsPerInch) {
    Handle()->setAutoFillBackground(true);
    SetParentFont(false);
    SetParentColor(false);
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
}

void TForm::AfterConstruction() {
    if (typeid(*this) == typeid(TForm))
        return;
    String resource = ClassName();
    for (char16_t& c : resource)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - 32);
    ReadLayout(*this, FindResource(resource));
}

void TForm::SetBounds(int /*left*/, int /*top*/, int width, int height) {
    Handle()->resize(std::max(0, width), std::max(0, height));
    Realign();
}

void TForm::CaptionChanged() {
    Handle()->setWindowTitle(ToQString(Caption()));
}

void TForm::VisibleChanged() {
    Handle()->setVisible(Visible());
}

void TForm::Loaded() {
    TWinControl::Loaded();
    if (FScaled && FPixelsPerInch > 0 && FPixelsPerInch != ScreenPixelsPerInch) {
        ScaleBy(ScreenPixelsPerInch, FPixelsPerInch);
        FPixelsPerInch = ScreenPixelsPerInch;
    }
}

namespace {

void ScaleFont(TControl& control, int multiplier, int divider) {
    if (!control.ParentFont())
        control.Font()->SetHeight(MulDiv(control.Font()->Height(), multiplier, divider));
}

void ScaleChildren(const TWinControl& container, int multiplier, int divider) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl& control = *container.Controls(i);
        control.SetBounds(MulDiv(control.Left(), multiplier, divider),
                          MulDiv(control.Top(), multiplier, divider),
                          MulDiv(control.Width(), multiplier, divider),
                          MulDiv(control.Height(), multiplier, divider));
        ScaleFont(control, multiplier, divider);
        if (const auto* inner = dynamic_cast<const TWinControl*>(&control))
            ScaleChildren(*inner, multiplier, divider);
    }
}

} // namespace

void TForm::ScaleBy(int multiplier, int divider) {
    SetClientWidth(MulDiv(ClientWidth(), multiplier, divider));
    SetClientHeight(MulDiv(ClientHeight(), multiplier, divider));
    ScaleFont(*this, multiplier, divider);
    ScaleChildren(*this, multiplier, divider);
}

void TScreen::SetCursor(TCursor value) {
    if (value == FCursor)
        return;
    FCursor = value;
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
    if (value != crDefault)
        QGuiApplication::setOverrideCursor(ToQCursor(value));
}

int TScreen::PixelsPerInch() const {
    return ScreenPixelsPerInch;
}

TApplication::TApplication(TComponent* owner)
    : TComponent(owner) {}

void TApplication::FormCreated(TForm* form) {
    if (FMainForm == nullptr)
        FMainForm = form;
}

void TApplication::Run() {
    if (FMainForm == nullptr)
        return;
    FMainForm->Show();
    QApplication::exec();
}

String TApplication::Title() const {
    const QString name = QCoreApplication::applicationName();
    return String(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
}

namespace {

const bool kFormPublished =
    TPublished<TForm>()
        .Integer(u"Width", &TForm::Width, &TForm::SetWidth)
        .Stored(false)
        .Integer(u"Height", &TForm::Height, &TForm::SetHeight)
        .Stored(false)
        .Boolean(u"Visible", &TForm::Visible, &TForm::SetVisible)
        .Default(false)
        .Text(u"Caption", &TForm::Caption, &TForm::SetCaption)
        .Default(u"")
        .Integer(u"ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
        .Integer(u"ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
        .Integer(u"Color", &TForm::Color, &TForm::SetColor)
        .Idents(ColorIdents())
        .Object(u"Font", &TForm::Font)
        .Boolean(u"OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder)
        .Integer(u"PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
        .Boolean(u"Scaled", &TForm::Scaled, &TForm::SetScaled)
        .Default(true)
        .Integer(u"TextHeight", &TForm::TextHeight, &TForm::SetTextHeight)
        .Register();

} // namespace
