#include "platform/editcontrols/EditStyle.h"

#include "platform/graphics/GraphicsPublished.h"
#include "platform/rtl/Published.h"

TqcCustomEditStyle::TqcCustomEditStyle(TFont* font)
    : FFont(font) {}

template <class T> void TqcCustomEditStyle::Store(T& field, T value, TqcEditStyleValue assigned) {
    field = value;
    FAssignedValues.Include(assigned);
    if (FOnChanged)
        FOnChanged(this);
}

void TqcCustomEditStyle::SetColor(TColor value) {
    Store(FColor, value, svColor);
}

void TqcCustomEditStyle::SetTextColor(TColor value) {
    Store(FTextColor, value, svTextColor);
}

void TqcCustomEditStyle::SetBorderStyle(TqcEditBorderStyle value) {
    Store(FBorderStyle, value, svBorderStyle);
}

TRect TqcCustomEditStyle::BorderExtent() const {
    const int width = FBorderStyle == ebsSingle ? 1 : 0;
    return {width, width, width, width};
}

namespace {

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
