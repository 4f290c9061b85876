#include "app/totpf.h"

#include "platform/forms/Dialogs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Published.h"

TFormTotp* FormTotp = nullptr;

namespace {

// An authenticator app that scans the key URI takes the secret over; the URI carries the secret
// as typed, without issuer or further parameters.
constexpr char16_t kKeyUriPrefix[] = u"otpauth://totp/quorlix?secret=";
// The folder is never created: a missing one is reported like any other failed save.
constexpr char16_t kExportFileName[] = u"d:\\temp\\aa.bmp";

} // namespace

void TFormTotp::btnCreateClick(TObject* /*sender*/) {
    try {
        Screen->SetCursor(crHourGlass);
        lblValidity->SetCaption(u"");
        akTotp1->SetSecret(txtSecret->Text());
        akTotp1->CreatePassword();
        txtPassword->SetText(akTotp1->Password());
        lblValidity->Font()->SetColor(clBlack);
        lblValidity->SetCaption(IntToStr(akTotp1->ValidityTime()));
        Timer1->SetEnabled(true); // a running countdown keeps its schedule
        Screen->SetCursor(crDefault);

        // The export runs only once the password is shown; a failure here leaves it shown.
        TBitmap bitmap;
        qxBarCode1->SetText(kKeyUriPrefix + txtSecret->Text());
        bitmap.Assign(qxBarCode1); // the control paints itself at its client size
        bitmap.SaveToFile(kExportFileName);
    } catch (const Exception& error) {
        Screen->SetCursor(crDefault);
        ShowMessage(u"Error: " + error.Message());
    }
}

void TFormTotp::btnValidateClick(TObject* /*sender*/) {
    try {
        Screen->SetCursor(crHourGlass);
        Timer1->SetEnabled(false);
        lblValidity->SetCaption(u"");
        akTotp1->SetSecret(txtSecret->Text());
        akTotp1->SetPassword(txtPassword->Text());
        if (akTotp1->ValidatePassword()) {
            lblValidity->Font()->SetColor(clGreen);
            lblValidity->SetCaption(u"VALID!");
        } else {
            lblValidity->Font()->SetColor(clRed);
            lblValidity->SetCaption(u"INVALID!");
        }
        Screen->SetCursor(crDefault);
    } catch (const Exception& error) {
        Screen->SetCursor(crDefault);
        ShowMessage(u"Error: " + error.Message());
    }
}

// The label keeps the first reading; the second decides whether the step has ended, so a step
// that ends between the two leaves the last second shown and stops.
void TFormTotp::Timer1Timer(TObject* /*sender*/) {
    lblValidity->SetCaption(IntToStr(akTotp1->ValidityTime()));
    if (akTotp1->ValidityTime() == 0)
        Timer1->SetEnabled(false);
}

namespace {

const bool kFormTotpPublished = TPublished<TFormTotp>()
                                    .Field(u"Label1", &TFormTotp::Label1)
                                    .Field(u"GroupBox1", &TFormTotp::GroupBox1)
                                    .Field(u"txtSecret", &TFormTotp::txtSecret)
                                    .Field(u"Label3", &TFormTotp::Label3)
                                    .Field(u"txtPassword", &TFormTotp::txtPassword)
                                    .Field(u"Label7", &TFormTotp::Label7)
                                    .Field(u"akTotp1", &TFormTotp::akTotp1)
                                    .Field(u"btnCreate", &TFormTotp::btnCreate)
                                    .Field(u"btnValidate", &TFormTotp::btnValidate)
                                    .Field(u"lblValidity", &TFormTotp::lblValidity)
                                    .Field(u"Timer1", &TFormTotp::Timer1)
                                    .Field(u"qxBarCode1", &TFormTotp::qxBarCode1)
                                    .Method(u"btnCreateClick", &TFormTotp::btnCreateClick)
                                    .Method(u"btnValidateClick", &TFormTotp::btnValidateClick)
                                    .Method(u"Timer1Timer", &TFormTotp::Timer1Timer)
                                    .Register();

} // namespace
