#include "platform/forms/Label.h"

#include "platform/graphics/GraphicsPublished.h"
#include "platform/graphics/QtSupport.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QLabel* LabelOf(const TControl& control) {
    return static_cast<QLabel*>(control.Handle());
}

Qt::Alignment QtAlignment(TAlignment alignment, TTextLayout layout) {
    const Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    const Qt::Alignment vertical = layout == tlCenter   ? Qt::AlignVCenter
                                   : layout == tlBottom ? Qt::AlignBottom
                                                        : Qt::AlignTop;
    return horizontal | vertical;
}

} // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, new QLabel) {
    QLabel* label = LabelOf(*this);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    SetBounds(0, 0, 65, 17);
    UpdateText();
}

void TLabel::SetAlignment(TAlignment value) {
    FAlignment = value;
    UpdateText();
}

void TLabel::SetLayout(TTextLayout value) {
    FLayout = value;
    UpdateText();
}

void TLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    UpdateText();
}

void TLabel::CaptionChanged() {
    UpdateText();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded() {
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::UpdateText() {
    QLabel* label = LabelOf(*this);
    label->setText(ToQString(Caption()));
    label->setAlignment(QtAlignment(FAlignment, FLayout));
    label->setWordWrap(FWordWrap);
    AdjustBounds();
}

// The size that the caption needs, as the label draws it; an empty caption measures as one
// blank so that the label keeps the height of a line. The left edge stays where it is.
void TLabel::AdjustBounds() {
    if (!FAutoSize || Loading())
        return;
    const QFontMetrics metrics(Handle()->font());
    const QString text = Caption().empty() ? QStringLiteral(" ") : ToQString(Caption());
    const QRect needed = FWordWrap
                             ? metrics.boundingRect(QRect(0, 0, Width(), 0), Qt::TextWordWrap, text)
                             : metrics.boundingRect(QRect(), 0, text);
    SetBounds(Left(), Top(), FWordWrap ? Width() : needed.width(), needed.height());
}

namespace {

constexpr std::u16string_view kAlignmentNames[] = {u"taLeftJustify", u"taRightJustify",
                                                   u"taCenter"};
constexpr std::u16string_view kLayoutNames[] = {u"tlTop", u"tlCenter", u"tlBottom"};

const bool kLabelPublished =
    TPublished<TLabel>()
        .Enumeration(u"Alignment", &TLabel::Alignment, &TLabel::SetAlignment, kAlignmentNames)
        .Default(taLeftJustify)
        .Boolean(u"AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
        .Default(true)
        .Text(u"Caption", &TLabel::Caption, &TLabel::SetCaption)
        .Default(u"")
        .Integer(u"Color", &TLabel::Color, &TLabel::SetColor)
        .Idents(ColorIdents())
        .Stored(&TLabel::IsColorStored)
        .Object(u"Font", &TLabel::Font)
        .Stored(&TLabel::IsFontStored)
        .Enumeration(u"Layout", &TLabel::Layout, &TLabel::SetLayout, kLayoutNames)
        .Default(tlTop)
        .Boolean(u"ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor)
        .Default(true)
        .Boolean(u"ParentFont", &TLabel::ParentFont, &TLabel::SetParentFont)
        .Default(true)
        .Boolean(u"WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
        .Default(false)
        .Register();

} // namespace
