#pragma once
// Exceptions of the AuthKit: each carries the kit's error code, and its message is the code in
// decimal, ": " and the kit's error text.

#include "platform/rtl/Exception.h"

class EAuthKit : public Exception {
public:
    EAuthKit(int code, std::u16string_view text);
    int Code() const noexcept { return FCode; }

private:
    int FCode;
};

// Failures of the TOTP component.
class EakTOTP : public EAuthKit {
    using EAuthKit::EAuthKit;
};
