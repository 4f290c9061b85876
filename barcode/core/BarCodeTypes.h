#pragma once
// Types that every barcode generator and symbology shares.

#include "platform/editors/ImageFitMode.h"

#include <cstdint>

// The result of every check, size and paint operation. Bad input is reported through these
// values: the generators never raise errors of their own.
enum TqxBarCodeErrorType : std::uint8_t {
    bceNone,              // success
    bceInvalidCharacters, // the text holds a character that the symbology cannot encode
    bceInvalidTextFormat, // the text as a whole cannot be encoded (length, combination, capacity)
    bceBoundsTooSmall,    // the rectangle is smaller than the scaled symbol
};

// How the symbol is fitted into its rectangle: the image fit modes ifmNormal to ifmFit (values 0
// to 3). ifmFill lies outside the barcode's range; the generators scale it like ifmNormal.
using TqxBarCodeFitMode = TqcImageFitMode;

// The module size handed to the drawing operations, in pixels: X is the width of one module, Y
// the bar height (linear symbols) or the module height (QR Code).
struct TqxBarCodeModuleSize {
    float X = 0;
    float Y = 0;
};
