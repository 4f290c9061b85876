#pragma once
// The base of the framework's editors: a windowed control that shows an edit value through the
// view data and view info of its properties' classes. A standalone editor sits on a form and can
// size itself to its content; an in-place editor is the one a container (a grid cell) creates.
// It is shown in the style of its state: disabled, hot (the mouse over it) or normal.

#include "platform/editcontrols/EditProperties.h"
#include "platform/editcontrols/EditStyle.h"
#include "platform/editcontrols/EditViewData.h"
#include "platform/editcontrols/EditViewInfo.h"
#include "platform/editors/ScaleFactor.h"
#include "platform/forms/Controls.h"
#include "platform/rtl/Variant.h"

#include <functional>
#include <memory>

// A key press, with the character by reference so that a handler may change or swallow it (0).
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;
// Asked before editing changes the value, with CanEdit True; a handler sets it False to refuse.
using TqcEditEditingEvent = std::function<void(TObject* Sender, bool& CanEdit)>;

class TqcCustomEdit : public TWinControl {
public:
    TqcCustomEdit(TComponent* owner, bool isInplace);
    explicit TqcCustomEdit(TComponent* owner)
        : TqcCustomEdit(owner, false) {}
    ~TqcCustomEdit() override;

    // The second step of construction, which the class factories run: Initialize (a virtual
    // call, which C++ does not dispatch inside a constructor), then the window takes the focus
    // only when CanFocus says so.
    virtual void AfterConstruction();

    bool IsInplace() const { return FIsInplace; }
    // The editor's own properties, of GetPropertiesClass.
    TqcCustomEditProperties* Properties() const { return FProperties.get(); }
    // The properties that drive the editor. This platform has no repository items to lend an
    // editor other properties, so they are always its own.
    TqcCustomEditProperties* ActiveProperties() const { return FProperties.get(); }
    // The editor's style. Its unassigned Color is the editor's colour: the parent's while
    // ParentColor is True (False by default, unlike other controls), else the editor's own,
    // the window colour unless set. Assigning Color turns ParentColor off, and turning
    // ParentColor on drops the style's own Color.
    TqcCustomEditStyle* Style() const { return FStyle.get(); }
    // The styles of the disabled and of the hot editor; each takes from Style every value that
    // it leaves unassigned.
    TqcCustomEditStyle* StyleDisabled() const { return FStyleDisabled.get(); }
    TqcCustomEditStyle* StyleHot() const { return FStyleHot.get(); }
    // The style that the view is calculated in: StyleDisabled while the window is disabled (by
    // itself or through a disabled parent), StyleHot while the mouse is over the enabled
    // editor, else Style. The editor refreshes whenever its state changes.
    TqcCustomEditStyle* ActiveStyle() const;
    TqcCustomEditViewInfo* ViewInfo() const { return FViewInfo.get(); }

    // A transparent editor paints no background: its parent shows around the content. Its
    // border still draws. False by default.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    const Variant& EditValue() const { return FEditValue; }
    // Stores the value as it is (StoreEditValue), without asking OnEditing: the writer for
    // construction and loading, which no handler may refuse.
    void SetEditValue(const Variant& value);

    // A standalone editor with AutoSize takes the size of its content plus its border whenever
    // it is refreshed while its window exists (the width only where AutoWidthAllowed).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    // The factor at which the editor is shown; ChangeScale rescales it and the properties.
    const TqxScaleFactor& ScaleFactor() const { return FScaleFactor; }
    void ChangeScale(int m, int d);

    // Whether the editor takes the keyboard focus (its window is given a focus policy by it).
    virtual bool CanFocus() const { return true; }
    // Copies the editor's content to the clipboard; also the answer to a copy request of its
    // window (SendCopyMessage). The base copies nothing.
    virtual void CopyToClipboard() {}

    void SetBounds(int left, int top, int width, int height) override;
    void SetParentColor(bool value) override;

    // A view data of the active properties for this editor, prepared by PrepareViewData.
    std::unique_ptr<TqcCustomEditViewData> CreateViewData();
    // Calculates the view info; when the window exists, also applies the automatic size,
    // calculates again for the new bounds and marks the window for repainting.
    void ShortRefreshContainer();

    const TqcEditEditingEvent& OnEditing() const { return FOnEditing; }
    void SetOnEditing(TqcEditEditingEvent value) { FOnEditing = std::move(value); }
    const TNotifyEvent& OnEditValueChanged() const { return FOnEditValueChanged; }
    void SetOnEditValueChanged(TNotifyEvent value) { FOnEditValueChanged = std::move(value); }
    const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TKeyPressEvent value) { FOnKeyPress = std::move(value); }

protected:
    // Creates the properties from GetPropertiesClass and the view info from their class, sets
    // the edit value to Null, and turns automatic sizing on for a standalone editor.
    virtual void Initialize();
    // Readies a view data for this editor: the editor itself as its edit control, and the
    // editor's scale factor.
    virtual void PrepareViewData(TqcCustomEditViewData* viewData);
    // Stores the value and fires OnEditValueChanged.
    virtual void StoreEditValue(const Variant& value);
    virtual bool AutoWidthAllowed() const { return false; }
    virtual TqcCustomEditPropertiesClass GetPropertiesClass() const = 0;
    // A character typed while the editor has the focus; the base fires OnKeyPress.
    virtual void KeyPress(char16_t& key);

    // The writer that editing goes through: asks OnEditing first (not while a layout is read) and,
    // unless a handler refuses, ends in StoreEditValue. A refused value changes nothing: no
    // store, no event, no refresh.
    void SetInternalEditValue(const Variant& value);

    void FontChanged() override;
    // The control's colour is what an unassigned Style.Color shows.
    void ColorChanged() override;

    // Raised while the editor acts on the user's behalf.
    int FUserActionCount = 0;

private:
    friend class TqcEditWindow;
    void CalculateViewInfo();
    // The mouse came or went, or the editor was enabled or disabled.
    void StateChanged();
    std::unique_ptr<TqcCustomEditViewData> CreateViewData(TqcCustomEditStyle* style);
    // Whether OnEditing lets the value change.
    bool CanEditValue();
    void ApplyAutoSize();
    void PaintWindow();

    bool FIsInplace;
    std::unique_ptr<TqcCustomEditStyle> FStyle;
    std::unique_ptr<TqcCustomEditStyle> FStyleDisabled;
    std::unique_ptr<TqcCustomEditStyle> FStyleHot;
    bool FTransparent = false;
    std::unique_ptr<TqcCustomEditProperties> FProperties;
    std::unique_ptr<TqcCustomEditViewInfo> FViewInfo;
    Variant FEditValue;
    bool FAutoSize = false;
    TqxScaleFactor FScaleFactor;
    TqcEditEditingEvent FOnEditing;
    TNotifyEvent FOnEditValueChanged;
    TKeyPressEvent FOnKeyPress;
};

// Asks the control's window to copy its content to the clipboard, as the Windows message
// WM_COPY does: an editor answers with CopyToClipboard, any other control ignores it.
void SendCopyMessage(TWinControl& control);
