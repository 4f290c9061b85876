/*
 * Implements the base view data, which lays an editor out from its style and measures no content.
 * Calculate reads the border extent, colours and font from the borrowed style at each call, so a
 * view info shows the style as it stands when laid out.
 */
#include "platform/editcontrols/EditViewData.h"

#include "platform/editcontrols/EditViewInfo.h"

TqcCustomEditViewData::TqcCustomEditViewData(TqcCustomEditProperties* properties,
                                             TqcCustomEditStyle* style, bool isInplace)
    : FProperties(properties)
    , FStyle(style)
    , FIsInplace(isInplace) {}

void TqcCustomEditViewData::Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) {
    const TRect border = GetBorderExtent();
    viewInfo->Bounds = bounds;
    // Each side shrinks by its own border width: bounds (0, 0, 100, 20) with a single border give
    // the client rectangle (1, 1, 99, 19).
    viewInfo->ClientRect = {bounds.Left + border.Left, bounds.Top + border.Top,
                            bounds.Right - border.Right, bounds.Bottom - border.Bottom};
    viewInfo->BackgroundColor = FStyle->Color();
    viewInfo->Transparent = FTransparent;
    viewInfo->Font.Assign(FStyle->Font());
    // The text colour is set after the font is copied, so it overrides whatever colour the style's
    // font carries.
    viewInfo->Font.SetColor(FStyle->TextColor());
}

void TqcCustomEditViewData::EditValueToDrawValue(const Variant& /*editValue*/,
                                                 TqcCustomEditViewInfo* /*viewInfo*/) {}

TSize TqcCustomEditViewData::GetEditContentSize(TqcCanvas* /*canvas*/,
                                                const Variant& /*editValue*/) {
    return {};
}
