#pragma once
// The TOTP form: a Base32 secret, Create to show the current one-time password with the seconds
// it stays valid (counted down once a second) and the secret's key URI as a QR Code, which it also
// writes to a bitmap file; Validate to check a typed password.

#include "authkit/akTOTP.h"
#include "barcode/control/qxBarCode.h"
#include "platform/forms/Button.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"

class TFormTotp : public TForm {
public:
    using TForm::TForm;

    // Set by the layout, which creates and owns every component.
    TLabel* Label1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit* txtSecret = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* txtPassword = nullptr;
    TLabel* Label7 = nullptr;
    TakTOTP* akTotp1 = nullptr;
    TButton* btnCreate = nullptr;
    TButton* btnValidate = nullptr;
    TLabel* lblValidity = nullptr;
    TTimer* Timer1 = nullptr;
    TqxBarCode* qxBarCode1 = nullptr;

    // Handlers bound by the layout; sender is not used.
    void btnCreateClick(TObject* sender);
    void btnValidateClick(TObject* sender);
    void Timer1Timer(TObject* sender);
};

extern TFormTotp* FormTotp;
