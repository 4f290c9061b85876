#pragma once
// The result of every text check, size and paint operation of the barcode generators.

#include <cstdint>

enum TqxBarCodeErrorType : std::uint8_t {
    bceNone,
    bceInvalidCharacters,
    bceInvalidTextFormat,
    bceBoundsTooSmall,
};
