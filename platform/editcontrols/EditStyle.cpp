/*
 * Implements editor styles whose values resolve from their own assigned fields, then from a base
 * style, then from a default. Each setter stores the field, marks its ordinal in FAssignedValues
 * and fires OnChanged. Each reader goes through Resolve, which asks the base style's own reader,
 * so a chain of styles resolves one level per call. Color's default comes from the container, and
 * SetColor first clears the container's ParentColor. The published description at the end exposes
 * BorderStyle, Color and TextColor to layouts, each stored only when assigned on this object.
 */
#include "platform/editcontrols/EditStyle.h"

#include "platform/forms/Controls.h"
#include "platform/graphics/GraphicsPublished.h"
#include "platform/rtl/Published.h"

TqcCustomEditStyle::TqcCustomEditStyle(TFont* font, TControl* container)
    : FFont(font)
    , FContainer(container) {}

TqcCustomEditStyle::TqcCustomEditStyle(const TqcCustomEditStyle* base)
    : FFont(base->Font())
    , FBaseStyle(base) {}

// The field holds the new value before the mark and the notification, so an OnChanged handler
// already reads it through the reader.
template <class T> void TqcCustomEditStyle::Store(T& field, T value, TqcEditStyleValue assigned) {
    field = value;
    FAssignedValues.Include(assigned);
    if (FOnChanged)
        FOnChanged(this);
}

// The base style is read at each call, never copied: its later changes show through.
template <class T>
T TqcCustomEditStyle::Resolve(TqcEditStyleValue value, T own,
                              T (TqcCustomEditStyle::*inBase)() const, T byDefault) const {
    if (FAssignedValues.Contains(value))
        return own;
    // An unassigned value goes to the base style's reader, which applies its own marks and base in
    // turn; this style's default is used only when it has no base.
    return FBaseStyle != nullptr ? (FBaseStyle->*inBase)() : byDefault;
}

TColor TqcCustomEditStyle::Color() const {
    // The default is worked out even when unused. A state style has no container and always has a
    // base, so its unassigned Color is always the base style's.
    return Resolve(svColor, FColor, &TqcCustomEditStyle::Color,
                   FContainer != nullptr ? FContainer->Color() : clWindow);
}

// The container's ParentColor goes off first, so that whoever hears of the change already sees
// the colour as the style's own.
void TqcCustomEditStyle::SetColor(TColor value) {
    if (FContainer != nullptr)
        FContainer->SetParentColor(false);
    Store(FColor, value, svColor);
}

// Nothing fires when the colour was not assigned; FColor keeps its old value but is ignored until
// the next SetColor.
void TqcCustomEditStyle::RestoreColor() {
    if (!FAssignedValues.Contains(svColor))
        return;
    FAssignedValues.Exclude(svColor);
    if (FOnChanged)
        FOnChanged(this);
}

TColor TqcCustomEditStyle::TextColor() const {
    return Resolve(svTextColor, FTextColor, &TqcCustomEditStyle::TextColor, clWindowText);
}

void TqcCustomEditStyle::SetTextColor(TColor value) {
    Store(FTextColor, value, svTextColor);
}

TqcEditBorderStyle TqcCustomEditStyle::BorderStyle() const {
    return Resolve(svBorderStyle, FBorderStyle, &TqcCustomEditStyle::BorderStyle, ebsSingle);
}

void TqcCustomEditStyle::SetBorderStyle(TqcEditBorderStyle value) {
    Store(FBorderStyle, value, svBorderStyle);
}

// Unites the marks down the whole base chain: a state style that assigned nothing, over an editor
// style with Color assigned, reports svColor.
TqcEditStyleValues TqcCustomEditStyle::EffectiveAssignedValues() const {
    return FBaseStyle != nullptr ? FAssignedValues + FBaseStyle->EffectiveAssignedValues()
                                 : FAssignedValues;
}

TRect TqcCustomEditStyle::BorderExtent() const {
    // ebsSingle gives (1, 1, 1, 1); ebsNone gives (0, 0, 0, 0).
    const int width = BorderStyle() == ebsSingle ? 1 : 0;
    return {width, width, width, width};
}

namespace {

// Registers the published properties once, during static initialisation; Color and TextColor are
// integers whose values may be written as colour identifiers.
const bool kStylePublished =
    TPublished<TqcCustomEditStyle>()
        .Enumeration(u"BorderStyle", &TqcCustomEditStyle::BorderStyle,
                     &TqcCustomEditStyle::SetBorderStyle, TqcEditBorderStyleNames)
        .Stored(&TqcCustomEditStyle::IsBorderStyleStored)
        .Integer(u"Color", &TqcCustomEditStyle::Color, &TqcCustomEditStyle::SetColor)
        .Idents(ColorIdents())
        .Stored(&TqcCustomEditStyle::IsColorStored)
        .Integer(u"TextColor", &TqcCustomEditStyle::TextColor, &TqcCustomEditStyle::SetTextColor)
        .Idents(ColorIdents())
        .Stored(&TqcCustomEditStyle::IsTextColorStored)
        .Register();

} // namespace
