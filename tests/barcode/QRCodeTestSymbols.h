#pragma once
// Symbols for the QR Code tests: texts of a given length, the unmasked matrix with its maps, and
// the penalty total computed module by module as the mask rules read.

#include "barcode/BitArray.h"
#include "barcode/QRCodeModuleGrid.h"
#include "barcode/QRCodeTypes.h"
#include "rtl/String.h"

#include <random>

// A text of `length` characters of the mode's set, cycling through it.
String TextOfLength(TqxQRCodeCompactionMode mode, std::size_t length);

// The longest text of TextOfLength's kind that CheckText accepts at the version and level.
String TextAtCapacity(TqxQRCodeCompactionMode mode, TqxQRCodeErrorCorrectionLevel level,
                      int version);

// A random text of the mode's set; in byte mode any UTF-16 code units, surrogates included.
String RandomText(TqxQRCodeCompactionMode mode, std::size_t length, std::mt19937& random);

// The matrix after data placement and version information, before any mask, with the maps.
struct TUnmaskedSymbol {
    QRCode::TModuleGrid Matrix;
    QRCode::TModuleGrid FunctionMap;
    QRCode::TModuleGrid MaskMap;
    QRCode::TModuleGrid PlacementMap;
};
TUnmaskedSymbol BuildUnmasked(const String& text, TqxQRCodeCompactionMode mode,
                              TqxQRCodeErrorCorrectionLevel level, int version);

// The penalty total of a masked matrix in one pass over the modules, column i and row i advancing
// together, N1 one module at a time with a run state per direction, N4 in floating point.
int ReferencePenalty(const Tqx2DBitArray& matrix);
