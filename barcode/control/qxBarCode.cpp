/*
 * Implements the barcode edit control. Its Text is the edit value as a string, and its properties
 * and view info are the base edit's objects cast to barcode types. Each stored edit value triggers
 * a short refresh of the container. Painting into a bitmap, for Assign or for the clipboard on
 * Ctrl+C, goes through the view info's InternalPaint over the client rectangle. qxBarCodeStartup
 * registers the property class and the component class at the first of counted start-ups, and a
 * published table gives TqxBarCode's stored properties, defaults and events.
 */
#include "barcode/control/qxBarCode.h"

#include "platform/editcontrols/Clipboard.h"
#include "platform/editcontrols/EditPropertiesRegistry.h"
#include "platform/editors/Bitmap.h"
#include "platform/editors/Canvas.h"
#include "platform/editors/ResourceStrings.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Published.h"

#include <algorithm>
#include <cstdint>

// Reads the edit value through VarToStr, so the empty string set by Initialize reads back as
// empty.
String TqxCustomBarCode::Text() const {
    return VarToStr(EditValue());
}

void TqxCustomBarCode::SetText(const String& value) {
    SetInternalEditValue(Variant(value));
}

TqxBarCodeProperties* TqxCustomBarCode::Properties() const {
    // The static_cast rests on GetPropertiesClass naming TqxBarCodeProperties as the class the
    // base creates.
    return static_cast<TqxBarCodeProperties*>(TqcCustomEdit::Properties());
}

void TqxCustomBarCode::SetProperties(const TqxBarCodeProperties* value) {
    // Hands value to the current object's Assign rather than replacing the object.
    Properties()->Assign(value);
}

TqxBarCodeProperties* TqxCustomBarCode::ActiveProperties() const {
    return static_cast<TqxBarCodeProperties*>(TqcCustomEdit::ActiveProperties());
}

TqxBarCodeViewInfo* TqxCustomBarCode::ViewInfo() const {
    return static_cast<TqxBarCodeViewInfo*>(TqcCustomEdit::ViewInfo());
}

void TqxCustomBarCode::AssignTo(TPersistent* dest) const {
    // Only a TBitmap destination is handled here; any other destination goes to the base AssignTo.
    auto* bitmap = dynamic_cast<TBitmap*>(dest);
    if (bitmap == nullptr) {
        TqcCustomEdit::AssignTo(dest);
        return;
    }
    // Without a window handle nothing is painted, and the bitmap keeps its size and content.
    if (!HandleAllocated())
        return;
    const TRect& client = ViewInfo()->ClientRect;
    // Resized to the client rectangle first, so the paint covers the whole bitmap.
    bitmap->SetSize(client.Width(), client.Height());
    TqcCanvas canvas(&bitmap->Canvas());
    ViewInfo()->InternalPaint(&canvas);
}

void TqxCustomBarCode::CopyToClipboard() {
    TqcBitmap bitmap(ViewInfo()->ClientRect);
    ViewInfo()->InternalPaint(bitmap.qcCanvas());
    Clipboard().Assign(&bitmap);
}

void TqxCustomBarCode::Initialize() {
    // Base set-up runs first. Then the edit value becomes an empty string, so Text matches the
    // published default "", and the size becomes 230 by 100.
    TqcCustomEdit::Initialize();
    SetEditValue(Variant(String()));
    SetWidth(230);
    SetHeight(100);
}

void TqxCustomBarCode::PrepareViewData(TqcCustomEditViewData* viewData) {
    // After the base fills viewData, the current edit value is converted to the value that
    // ViewInfo draws.
    TqcCustomEdit::PrepareViewData(viewData);
    viewData->EditValueToDrawValue(EditValue(), ViewInfo());
}

void TqxCustomBarCode::StoreEditValue(const Variant& value) {
    // After the base stores the value, the container gets a short refresh so the new value is
    // shown.
    TqcCustomEdit::StoreEditValue(value);
    ShortRefreshContainer();
}

TqcCustomEditPropertiesClass TqxCustomBarCode::GetPropertiesClass() const {
    // Names the class that the base creates as Properties; start-up registers the same metaclass.
    return MetaClassOf<TqxBarCodeProperties, TqcCustomEditProperties, TPersistent*>();
}

void TqxCustomBarCode::KeyPress(char16_t& key) {
    // The base gets key by reference and sees it first; the Ctrl+C test below uses whatever value
    // it leaves.
    TqcCustomEdit::KeyPress(key);
    // The count goes back down however the copy ends.
    struct TUserAction {
        int& Count;
        explicit TUserAction(int& count)
            : Count(++count) {}
        // Clamped at zero, so a count lowered elsewhere in the meantime never turns negative here.
        ~TUserAction() { Count = std::max(Count - 1, 0); }
        TUserAction(const TUserAction&) = delete;
        TUserAction& operator=(const TUserAction&) = delete;
    } const userAction(FUserActionCount);
    // Character 3 is the key press that Ctrl+C produces.
    if (key == u'\x03')
        CopyToClipboard();
}

void TqxBarCode::AfterConstruction() {
    TqxCustomBarCode::AfterConstruction();
    // Unlike the custom base, TqxBarCode starts with automatic size, matching the published
    // default of true.
    SetAutoSize(true);
}

namespace {

constexpr int sqxBarCodeEditDescription = 65002;

const TResourceStringTable BarCodeEditStrings{
    {sqxBarCodeEditDescription, u"BarCode|Represents a barcode editor"},
};

// Start-ups not yet matched by a shut-down; only the first start-up registers.
int ModuleStartups = 0;

} // namespace

void qxBarCodeStartup() {
    // Only the call that raises the count from 0 registers; later calls only count.
    if (ModuleStartups++ > 0)
        return;
    EditPropertiesRegistry().Register(
        MetaClassOf<TqxBarCodeProperties, TqcCustomEditProperties, TPersistent*>(),
        LoadStr(sqxBarCodeEditDescription));
    RegisterClass(ComponentClassOf<TqxBarCode>());
}

void qxBarCodeShutdown() {
    // The count never drops below zero, and nothing is unregistered, so a later start-up from 0
    // registers the same classes again.
    if (ModuleStartups > 0)
        --ModuleStartups;
}

namespace {

// Built once during static initialisation; the table says how TqxBarCode is stored and which
// property values count as defaults.
const bool kBarCodePublished =
    TPublished<TqxBarCode>()
        // The automatic size replaces whatever a layout would store.
        .Integer(u"Width", &TqxBarCode::Width, &TqxBarCode::SetWidth)
        .Stored([](const TqxBarCode& barCode) { return !barCode.AutoSize(); })
        .Integer(u"Height", &TqxBarCode::Height, &TqxBarCode::SetHeight)
        .Stored([](const TqxBarCode& barCode) { return !barCode.AutoSize(); })
        .Text(u"Text", &TqxBarCode::Text, &TqxBarCode::SetText)
        .Default(u"")
        .Object(u"Properties", &TqxBarCode::Properties)
        .Boolean(u"AutoSize", &TqxBarCode::AutoSize, &TqxBarCode::SetAutoSize)
        .Default(true)
        .SetOf(
            u"Anchors", [](const TqxBarCode& barCode) { return barCode.Anchors().Bits(); },
            [](TqxBarCode& barCode, std::uint32_t bits) {
                // The anchor set round-trips through its bit mask, whose default is left plus top.
                barCode.SetAnchors(TAnchors::FromBits(bits));
            },
            kAnchorKindNames)
        .Default(TAnchors{akLeft, akTop}.Bits())
        .Object(u"Constraints", &TqxBarCode::Constraints)
        .Integer(u"DragCursor", &TqxBarCode::DragCursor, &TqxBarCode::SetDragCursor)
        .Idents(CursorIdents())
        .Default(crDrag)
        .Enumeration(u"DragKind", &TqxBarCode::DragKind, &TqxBarCode::SetDragKind, kDragKindNames)
        .Default(dkDrag)
        .Enumeration(u"DragMode", &TqxBarCode::DragMode, &TqxBarCode::SetDragMode, kDragModeNames)
        .Default(dmManual)
        .Boolean(u"Enabled", &TqxBarCode::Enabled, &TqxBarCode::SetEnabled)
        .Default(true)
        .Boolean(u"ParentColor", &TqxBarCode::ParentColor, &TqxBarCode::SetParentColor)
        .Default(false)
        .Boolean(u"ParentFont", &TqxBarCode::ParentFont, &TqxBarCode::SetParentFont)
        .Default(true)
        .Boolean(u"ParentShowHint", &TqxBarCode::ParentShowHint, &TqxBarCode::SetParentShowHint)
        .Default(true)
        .Component(u"PopupMenu", &TqxBarCode::PopupMenu, &TqxBarCode::SetPopupMenu)
        // While it follows the parent's, the parent's layout holds it.
        .Boolean(u"ShowHint", &TqxBarCode::ShowHint, &TqxBarCode::SetShowHint)
        .Stored([](const TqxBarCode& barCode) { return !barCode.ParentShowHint(); })
        .Object(u"Style", &TqxBarCode::Style)
        .Object(u"StyleDisabled", &TqxBarCode::StyleDisabled)
        .Object(u"StyleHot", &TqxBarCode::StyleHot)
        .Boolean(u"Transparent", &TqxBarCode::Transparent, &TqxBarCode::SetTransparent)
        .Default(false)
        .Event(u"OnClick", &TqxBarCode::OnClick, &TqxBarCode::SetOnClick)
        .Event(u"OnContextPopup", &TqxBarCode::OnContextPopup, &TqxBarCode::SetOnContextPopup)
        .Event(u"OnDblClick", &TqxBarCode::OnDblClick, &TqxBarCode::SetOnDblClick)
        .Event(u"OnDragDrop", &TqxBarCode::OnDragDrop, &TqxBarCode::SetOnDragDrop)
        .Event(u"OnDragOver", &TqxBarCode::OnDragOver, &TqxBarCode::SetOnDragOver)
        .Event(u"OnEditing", &TqxBarCode::OnEditing, &TqxBarCode::SetOnEditing)
        .Event(u"OnEndDock", &TqxBarCode::OnEndDock, &TqxBarCode::SetOnEndDock)
        .Event(u"OnEndDrag", &TqxBarCode::OnEndDrag, &TqxBarCode::SetOnEndDrag)
        .Event(u"OnEnter", &TqxBarCode::OnEnter, &TqxBarCode::SetOnEnter)
        .Event(u"OnExit", &TqxBarCode::OnExit, &TqxBarCode::SetOnExit)
        .Event(u"OnKeyDown", &TqxBarCode::OnKeyDown, &TqxBarCode::SetOnKeyDown)
        .Event(u"OnKeyPress", &TqxBarCode::OnKeyPress, &TqxBarCode::SetOnKeyPress)
        .Event(u"OnKeyUp", &TqxBarCode::OnKeyUp, &TqxBarCode::SetOnKeyUp)
        .Event(u"OnMouseDown", &TqxBarCode::OnMouseDown, &TqxBarCode::SetOnMouseDown)
        .Event(u"OnMouseEnter", &TqxBarCode::OnMouseEnter, &TqxBarCode::SetOnMouseEnter)
        .Event(u"OnMouseLeave", &TqxBarCode::OnMouseLeave, &TqxBarCode::SetOnMouseLeave)
        .Event(u"OnMouseMove", &TqxBarCode::OnMouseMove, &TqxBarCode::SetOnMouseMove)
        .Event(u"OnMouseUp", &TqxBarCode::OnMouseUp, &TqxBarCode::SetOnMouseUp)
        .Event(u"OnStartDock", &TqxBarCode::OnStartDock, &TqxBarCode::SetOnStartDock)
        .Event(u"OnStartDrag", &TqxBarCode::OnStartDrag, &TqxBarCode::SetOnStartDrag)
        .Register();

} // namespace
