/*
 * Builds the message as code, ": " and text, for example "-4: AuthKit TOTP: Library not loaded".
 */
#include "authkit/akError.h"

EAuthKit::EAuthKit(int code, std::u16string_view text)
    : Exception(IntToStr(code) + u": " + String(text))
    , FCode(code) {}
