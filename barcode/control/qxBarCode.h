#pragma once
// The barcode editor control: shows the symbol of its Text as its properties choose (symbology,
// module width and colour, fit mode, rotation, human-readable text), sizes itself to the symbol,
// shows an error message in place of a symbol it cannot draw, and copies its picture into a
// bitmap or onto the clipboard. It never edits anything; a standalone control takes no focus.

#include "barcode/control/qxBarCodeProperties.h"
#include "barcode/control/qxBarCodeViewInfo.h"
#include "platform/editcontrols/CustomEdit.h"

class TqxCustomBarCode : public TqcCustomEdit {
public:
    using TqcCustomEdit::TqcCustomEdit;

    // Empty for a Null edit value, else the edit value as text. The writer stores the text as
    // the edit value and refreshes the control, changed or not.
    String Text() const;
    void SetText(const String& value);

    // The control's own properties; the writer copies the given properties into them.
    TqxBarCodeProperties* Properties() const;
    void SetProperties(const TqxBarCodeProperties* value);
    TqxBarCodeProperties* ActiveProperties() const;
    TqxBarCodeViewInfo* ViewInfo() const;

    // Only an in-place editor takes the focus.
    bool CanFocus() const override { return IsInplace(); }
    // Puts a bitmap of the client rectangle, painted as the view info was last calculated, on
    // the clipboard; also without a window.
    void CopyToClipboard() override;

protected:
    // Into a bitmap, once the control's window exists: the bitmap takes the size of the client
    // rectangle and the control is painted into it at the view info's own coordinates, as last
    // calculated. Before the window exists the bitmap stays as it is. Any other destination goes
    // the persistent-object way.
    void AssignTo(TPersistent* dest) const override;
    // The base step, then an empty text as edit value and a size of 230 x 100.
    void Initialize() override;
    // The base step, then the edit value as the view info's value to draw.
    void PrepareViewData(TqcCustomEditViewData* viewData) override;
    // The base step, then a refresh of the control (automatic size and repaint included).
    void StoreEditValue(const Variant& value) override;
    bool AutoWidthAllowed() const override { return true; }
    TqcCustomEditPropertiesClass GetPropertiesClass() const override;
    // The base step; Ctrl+C (character 3, as the base step leaves it) copies to the clipboard.
    // The user-action count is raised meanwhile.
    void KeyPress(char16_t& key) override;
};

class TqxBarCode : public TqxCustomBarCode {
public:
    TqxBarCode(TComponent* owner, bool isInplace)
        : TqxCustomBarCode(owner, isInplace) {}
    // A standalone control, as a form layout creates it.
    explicit TqxBarCode(TComponent* owner)
        : TqxBarCode(owner, false) {}

    // The inherited step, then AutoSize := True.
    void AfterConstruction() override;
};

// The module's start-up and shut-down. The first start-up registers TqxBarCodeProperties with
// the editor framework as "BarCode|Represents a barcode editor" and TqxBarCode with the layout
// reader's classes; shut-down only counts back, and the classes stay registered.
void qxBarCodeStartup();
void qxBarCodeShutdown();
