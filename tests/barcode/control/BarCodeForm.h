#pragma once
// A form for layouts that hold a barcode control: its methods log each event they are bound to,
// with the event's parameters, in the words of tests/support/InputSupport.h ("down mbLeft
// [ssLeft] 7,9").

#include "barcode/control/qxBarCode.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

#include <string>
#include <vector>

class TBarCodeForm : public TForm {
public:
    explicit TBarCodeForm(TComponent* owner);

    TqxBarCode* Code = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* CopyItem = nullptr;

    std::vector<std::string> Log;
    // What the handlers answer through their reference parameters.
    bool HandleContextPopup = false;
    bool AllowEditing = true;

    void CodeClick(TObject* sender);
    void CodeDblClick(TObject* sender);
    void CodeContextPopup(TObject* sender, TPoint mousePos, bool& handled);
    void CodeEditing(TObject* sender, bool& canEdit);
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
    void CopyItemClick(TObject* sender);

private:
    // Logs what, after checking that the control sent it.
    void Record(TObject* sender, const std::string& what);
};
