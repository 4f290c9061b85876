#pragma once
// A form for layouts that hold barcode controls: its methods log each event they are bound to, by
// the sender's name and with the event's parameters, in the words of tests/support/InputSupport.h
// ("Code down mbLeft [ssLeft] 7,9").

#include "barcode/control/qxBarCode.h"
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Menus.h"

#include <string>
#include <vector>

class TBarCodeForm : public TForm {
public:
    explicit TBarCodeForm(TComponent* owner);

    TqxBarCode* Code = nullptr;
    TqxBarCode* Target = nullptr;
    TGroupBox* Site = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* CopyItem = nullptr;

    std::vector<std::string> Log;
    // What the handlers answer through their reference parameters.
    bool HandleContextPopup = false;
    bool AllowEditing = true;
    bool AcceptDrop = true;

    void CodeClick(TObject* sender);
    void CodeDblClick(TObject* sender);
    void CodeContextPopup(TObject* sender, TPoint mousePos, bool& handled);
    void CodeDragDrop(TObject* sender, TObject* source, int x, int y);
    void CodeDragOver(TObject* sender, TObject* source, int x, int y, TDragState state,
                      bool& accept);
    void CodeEditing(TObject* sender, bool& canEdit);
    void CodeEndDock(TObject* sender, TObject* target, int x, int y);
    void CodeEndDrag(TObject* sender, TObject* target, int x, int y);
    void CodeEnter(TObject* sender);
    void CodeExit(TObject* sender);
    void CodeKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
    void CodeKeyPress(TObject* sender, char16_t& key);
    void CodeKeyUp(TObject* sender, std::uint16_t& key, TShiftState shift);
    void CodeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CodeMouseEnter(TObject* sender);
    void CodeMouseLeave(TObject* sender);
    void CodeMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void CodeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CodeStartDock(TObject* sender, TDragDockObject*& dragObject);
    void CodeStartDrag(TObject* sender, TDragObject*& dragObject);
    void CopyItemClick(TObject* sender);

private:
    void Record(TObject* sender, const std::string& what);
};
