// The program: module start-up, the TOTP form, the message loop, module shut-down.

#include "app/totpf.h"
#include "authkit/akTOTP.h"
#include "barcode/BarCodeSymbologyRegistry.h"
#include "barcode/control/qxBarCode.h"
#include "platform/forms/Program.h"

namespace {

// Start-up order follows the dependencies; shut-down runs in reverse. The symbology library
// starts with nothing to do (its registry is made on first use) and, shut down after the control
// module, frees that registry.
constexpr TModuleInit kModules[] = {
    {akTOTPStartup, akTOTPShutdown},
    {nullptr, qxBarCodeUtilsShutdown},
    {qxBarCodeStartup, qxBarCodeShutdown},
};

void MainBlock() {
    Application->Initialize();
    Application->CreateForm(FormTotp);
    Application->Run();
}

} // namespace

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, kModules, MainBlock);
}
