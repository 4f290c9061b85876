// libFuzzer target for the form-layout reader: the input is read as the layout of the program's
// own form, into components of the classes that the form and the registry know (labels, group
// boxes, edits, buttons, a timer, the barcode control, the TOTP component). Every input must end
// in a loaded form or in an exception of the platform (the reader's EReadError, or what a
// component's construction or a property writer raises), in bounded time: anything else - a
// crash, a foreign exception, undefined behaviour, a hang - is a finding.

#include "app/totpf.h"
#include "platform/forms/Program.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    FormsStartup(*argc, *argv);
    akTOTPStartup();
    qxBarCodeStartup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made as the program makes its form, but with the input as its layout.
    TFormTotp form(nullptr);
    try {
        ReadLayout(form, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        // The platform's answer to a layout it cannot read.
    }
    return 0;
}
