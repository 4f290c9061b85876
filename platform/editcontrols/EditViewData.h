#pragma once
// View data: what an editor kind knows about laying out one editor (or one container cell) in a
// style. It fills a view info for given bounds and measures the content for automatic sizing.

#include "platform/editcontrols/EditProperties.h"
#include "platform/editcontrols/EditStyle.h"
#include "platform/editors/ScaleFactor.h"
#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

class TqcCanvas;

class TqcCustomEditViewData : public TObject {
public:
    // properties and style are borrowed for the life of the view data.
    TqcCustomEditViewData(TqcCustomEditProperties* properties, TqcCustomEditStyle* style,
                          bool isInplace);
    TqcCustomEditViewData(const TqcCustomEditViewData&) = delete;
    TqcCustomEditViewData& operator=(const TqcCustomEditViewData&) = delete;

    TqcCustomEditProperties* Properties() const { return FProperties; }
    TqcCustomEditStyle* Style() const { return FStyle; }
    bool IsInplace() const { return FIsInplace; }
    // The editor control that the view data lays out, or nullptr for a container's cell that
    // is shown without one.
    TqcCustomEdit* Edit() const { return FEdit; }
    void SetEdit(TqcCustomEdit* value) { FEdit = value; }
    // The factor at which the editor is shown (the editor's, or the container's).
    const TqxScaleFactor& ScaleFactor() const { return FScaleFactor; }
    void SetScaleFactor(const TqxScaleFactor& value) { FScaleFactor = value; }
    // Whether the editor leaves its background unpainted (see TqcCustomEditViewInfo).
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }

    // Pixels that the border takes on each side: left, top, right, bottom.
    TRect GetBorderExtent() const { return FStyle->BorderExtent(); }

    // Lays the editor out in bounds: the view info's bounds, its client rectangle (the bounds
    // less the border), its font in the style's text colour, its background and border colours,
    // and whether it is transparent.
    virtual void Calculate(const TRect& bounds, TqcCustomEditViewInfo* viewInfo);
    // Hands the value to draw to the view info; the base hands nothing.
    virtual void EditValueToDrawValue(const Variant& editValue, TqcCustomEditViewInfo* viewInfo);
    // The size of the content for the edit value, measured on canvas, which holds the style's
    // font; automatic sizing adds the border around it. The base has no content: (0, 0).
    virtual TSize GetEditContentSize(TqcCanvas* canvas, const Variant& editValue);

private:
    TqcCustomEditProperties* FProperties;
    TqcCustomEditStyle* FStyle;
    bool FIsInplace;
    TqcCustomEdit* FEdit = nullptr;
    TqxScaleFactor FScaleFactor;
    bool FTransparent = false;
};
