// The program: module start-up, the TOTP form, the message loop, module shut-down.

#include "authkit/akTOTP.h"
#include "forms/Program.h"
#include "totpf.h"

namespace {

// Start-up order follows the dependencies; shut-down runs in reverse.
constexpr TModuleInit kModules[] = {
    {akTOTPStartup, akTOTPShutdown},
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
