/*
 * Carries the barcode properties into the view info and sizes the control. Calculate runs before
 * painting and copies the settings and the borrowed symbology into the view info, and
 * EditValueToDrawValue supplies the value. GetEditContentSize, used for automatic sizing, loads
 * the properties' own symbology with the same settings and asks it for the symbol's size.
 */
#include "barcode/control/qxBarCodeViewData.h"

#include "barcode/control/qxBarCodeProperties.h"
#include "barcode/control/qxBarCodeViewInfo.h"
#include "barcode/core/BarCodeMessages.h"
#include "platform/editcontrols/CustomEdit.h"
#include "platform/editors/Canvas.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"

TqxCustomBarCodeProperties* TqxBarCodeViewData::BarCodeProperties() const {
    return static_cast<TqxCustomBarCodeProperties*>(Properties());
}

int TqxBarCodeViewData::ScaledModuleWidth() const {
    const TqxScaleFactor& from = BarCodeProperties()->ScaleFactor();
    return ScaleFactor().Apply(BarCodeProperties()->ModuleWidth(), from.Numerator(),
                               from.Denominator());
}

int TqxBarCodeViewData::Scaled(int n) const {
    // n is taken at a factor of 1/1 and converted to the view data's scale factor.
    return ScaleFactor().Apply(n, 1, 1);
}

void TqxBarCodeViewData::Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo) {
    TqcCustomEditViewData::Calculate(bounds, viewInfo);
    auto* info = static_cast<TqxBarCodeViewInfo*>(viewInfo);
    const TqxCustomBarCodeProperties* properties = BarCodeProperties();
    // The view info borrows the symbology and must never hold one that the properties have
    // replaced (and freed) since, so it follows the properties even for bounds without area.
    info->Symbology = properties->Symbology();
    // For an empty rectangle the other fields keep what an earlier Calculate left in them.
    if (IsRectEmpty(bounds))
        return;
    info->RotationAngle = properties->RotationAngle();
    info->FitMode = properties->FitMode();
    info->ShowText = properties->ShowText();
    info->ModuleWidth = ScaledModuleWidth();
    info->ModuleColor = properties->ModuleColor();
    info->BackgroundColor = Style()->Color();
    if (!Style()->EffectiveAssignedValues().Contains(svTextColor))
        info->Font.SetColor(properties->ModuleColor());
}

void TqxBarCodeViewData::EditValueToDrawValue(const Variant& editValue,
                                              TqcCustomEditViewInfo* viewInfo) {
    static_cast<TqxBarCodeViewInfo*>(viewInfo)->Value = editValue;
}

TSize TqxBarCodeViewData::GetEditContentSize(TqcCanvas* canvas, const Variant& editValue) {
    if (IsInplace()) {
        // An in-place editor that has its edit control fills that control, so the symbol is never
        // measured for it.
        if (const TqcCustomEdit* edit = Edit()) {
            const TRect border = GetBorderExtent();
            return {edit->Width() - border.Left - border.Right,
                    edit->Height() - border.Top - border.Bottom};
        }
        if (editValue.IsNull())
            return {0, Scaled(15)};
    }
    const TqxCustomBarCodeProperties* properties = BarCodeProperties();
    TqxCustomBarCodeSymbology* symbology = properties->Symbology();
    // These writers change the properties' own symbology, which the view info also borrows;
    // InternalPaint sets the same fields again from the view info before it paints.
    symbology->SetFitMode(properties->FitMode());
    symbology->SetModuleWidth(ScaledModuleWidth());
    symbology->SetShowText(properties->ShowText());
    int width = 0;
    int height = 0;
    const TqxBarCodeErrorType error =
        symbology->CalculateSize(VarToStr(editValue), *Style()->Font(), width, height);
    if (error == bceNone) {
        const TqcRotationAngle angle = properties->RotationAngle();
        const bool quarterTurn = angle == raPlus90 || angle == raMinus90;
        // A 200 x 80 symbol turned by raPlus90 needs 80 x 200.
        return quarterTurn ? TSize{height, width} : TSize{width, height};
    }
    TRect message{0, 0, Scaled(100), Scaled(15)};
    if (error == bceInvalidCharacters || error == bceInvalidTextFormat)
        MeasureTextRect(message, qxBarCodeErrorMessage(error), canvas->Font(),
                        DT_CENTER | DT_WORDBREAK);
    return {message.Width(), message.Height()};
}
