#pragma once
// The view data of the barcode editor: copies the properties' settings into a view info before
// painting, and measures the content for automatic sizing (the symbol, or an error message).

#include "platform/editcontrols/EditViewData.h"

class TqxCustomBarCodeProperties;

class TqxBarCodeViewData : public TqcCustomEditViewData {
public:
    using TqcCustomEditViewData::TqcCustomEditViewData;

    // The base layout; then, for bounds with an area, the rotation, symbology, fit mode, text
    // setting, module width (at the view data's scale factor) and module colour into the view
    // info, the style's colour as background, and the module colour as text colour unless the
    // style has a text colour of its own.
    void Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) override;
    // The view info's Value becomes a copy of the edit value.
    void EditValueToDrawValue(const Variant& editValue, TqcCustomEditViewInfo* viewInfo) override;
    // The symbol's natural size (width and height exchanged for a quarter turn); for a text the
    // symbology cannot encode, the size of its message wrapped at 100 pixels (scaled) in the
    // canvas's font; for any other error 100 x 15 (scaled). An in-place editor measures its edit
    // control less the border when it has one, and 0 x 15 (scaled) for a Null value.
    TSize GetEditContentSize(TqcCanvas* canvas, const Variant& editValue) override;

private:
    TqxCustomBarCodeProperties* BarCodeProperties() const;
    // The properties' module width converted to the view data's scale factor.
    int ScaledModuleWidth() const;
    // n pixels at the view data's scale factor.
    int Scaled(int n) const;
};
