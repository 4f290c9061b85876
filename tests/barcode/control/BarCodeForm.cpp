#include "tests/barcode/control/BarCodeForm.h"

#include "platform/rtl/Published.h"
#include "tests/support/InputSupport.h"

TBarCodeForm::TBarCodeForm(TComponent* owner)
    : TForm(owner) {
    qxBarCodeStartup(); // layouts name the class; the registration stays
}

void TBarCodeForm::Record(TObject* sender, const std::string& what) {
    Log.push_back(NameText(sender) + " " + what);
}

void TBarCodeForm::CodeClick(TObject* sender) {
    Record(sender, "click");
}
void TBarCodeForm::CodeDblClick(TObject* sender) {
    Record(sender, "dblclick");
}
void TBarCodeForm::CodeContextPopup(TObject* sender, TPoint mousePos, bool& handled) {
    Record(sender, "popup " + PointText(mousePos.X, mousePos.Y) + (handled ? " handled" : ""));
    handled = HandleContextPopup;
}
void TBarCodeForm::CodeDragDrop(TObject* sender, TObject* source, int x, int y) {
    Record(sender, "drop " + NameText(source) + " " + PointText(x, y));
}
void TBarCodeForm::CodeDragOver(TObject* sender, TObject* source, int x, int y, TDragState state,
                                bool& accept) {
    Record(sender, "over " + DragStateText(state) + " " + NameText(source) + " " + PointText(x, y));
    accept = AcceptDrop;
}
void TBarCodeForm::CodeEditing(TObject* sender, bool& canEdit) {
    Record(sender, std::string("editing") + (canEdit ? "" : " refused"));
    canEdit = AllowEditing;
}
void TBarCodeForm::CodeEndDock(TObject* sender, TObject* target, int x, int y) {
    Record(sender, "enddock " + NameText(target) + " " + PointText(x, y));
}
void TBarCodeForm::CodeEndDrag(TObject* sender, TObject* target, int x, int y) {
    Record(sender, "enddrag " + NameText(target) + " " + PointText(x, y));
}
void TBarCodeForm::CodeEnter(TObject* sender) {
    Record(sender, "enter");
}
void TBarCodeForm::CodeExit(TObject* sender) {
    Record(sender, "exit");
}
void TBarCodeForm::CodeKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift) {
    Record(sender, "keydown " + std::to_string(key) + " " + ShiftText(shift));
}
void TBarCodeForm::CodeKeyPress(TObject* sender, char16_t& key) {
    Record(sender, "keypress " + std::to_string(unsigned(key)));
}
void TBarCodeForm::CodeKeyUp(TObject* sender, std::uint16_t& key, TShiftState shift) {
    Record(sender, "keyup " + std::to_string(key) + " " + ShiftText(shift));
}
void TBarCodeForm::CodeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) {
    Record(sender, std::string("down ") + ButtonText(button) + " " + ShiftText(shift) + " " +
                       PointText(x, y));
}
void TBarCodeForm::CodeMouseEnter(TObject* sender) {
    Record(sender, "mouse enter");
}
void TBarCodeForm::CodeMouseLeave(TObject* sender) {
    Record(sender, "mouse leave");
}
void TBarCodeForm::CodeMouseMove(TObject* sender, TShiftState shift, int x, int y) {
    Record(sender, "move " + ShiftText(shift) + " " + PointText(x, y));
}
void TBarCodeForm::CodeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x,
                               int y) {
    Record(sender, std::string("up ") + ButtonText(button) + " " + ShiftText(shift) + " " +
                       PointText(x, y));
}
void TBarCodeForm::CodeStartDock(TObject* sender, TDragDockObject*& /*dragObject*/) {
    Record(sender, "startdock");
}
void TBarCodeForm::CodeStartDrag(TObject* sender, TDragObject*& /*dragObject*/) {
    Record(sender, "startdrag");
}
void TBarCodeForm::CopyItemClick(TObject* sender) {
    Record(sender, "item");
}

namespace {

const bool kBarCodeFormPublished = TPublished<TBarCodeForm>()
                                       .Field(u"Code", &TBarCodeForm::Code)
                                       .Field(u"Menu", &TBarCodeForm::Menu)
                                       .Field(u"CopyItem", &TBarCodeForm::CopyItem)
                                       .Field(u"Target", &TBarCodeForm::Target)
                                       .Field(u"Site", &TBarCodeForm::Site)
                                       .Method(u"CodeClick", &TBarCodeForm::CodeClick)
                                       .Method(u"CodeDblClick", &TBarCodeForm::CodeDblClick)
                                       .Method(u"CodeContextPopup", &TBarCodeForm::CodeContextPopup)
                                       .Method(u"CodeDragDrop", &TBarCodeForm::CodeDragDrop)
                                       .Method(u"CodeDragOver", &TBarCodeForm::CodeDragOver)
                                       .Method(u"CodeEditing", &TBarCodeForm::CodeEditing)
                                       .Method(u"CodeEndDock", &TBarCodeForm::CodeEndDock)
                                       .Method(u"CodeEndDrag", &TBarCodeForm::CodeEndDrag)
                                       .Method(u"CodeEnter", &TBarCodeForm::CodeEnter)
                                       .Method(u"CodeExit", &TBarCodeForm::CodeExit)
                                       .Method(u"CodeKeyDown", &TBarCodeForm::CodeKeyDown)
                                       .Method(u"CodeKeyPress", &TBarCodeForm::CodeKeyPress)
                                       .Method(u"CodeKeyUp", &TBarCodeForm::CodeKeyUp)
                                       .Method(u"CodeMouseDown", &TBarCodeForm::CodeMouseDown)
                                       .Method(u"CodeMouseEnter", &TBarCodeForm::CodeMouseEnter)
                                       .Method(u"CodeMouseLeave", &TBarCodeForm::CodeMouseLeave)
                                       .Method(u"CodeMouseMove", &TBarCodeForm::CodeMouseMove)
                                       .Method(u"CodeMouseUp", &TBarCodeForm::CodeMouseUp)
                                       .Method(u"CodeStartDock", &TBarCodeForm::CodeStartDock)
                                       .Method(u"CodeStartDrag", &TBarCodeForm::CodeStartDrag)
                                       .Method(u"CopyItemClick", &TBarCodeForm::CopyItemClick)
                                       .Register();

} // namespace
