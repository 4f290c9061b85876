#pragma once
// Symbols for the QR Code tests: texts of a given length, the penalty total computed module by
// module as the mask rules read, and qrcodegen's symbol at a fixed version and mask.

#include "barcode/core/BitArray.h"
#include "barcode/qrcode/QRCodeTypes.h"
#include "platform/rtl/String.h"

#include <qrcodegen/qrcodegen.hpp>
#include <random>
#include <vector>

// A text of `length` characters of the mode's set, cycling through it.
String TextOfLength(TqxQRCodeCompactionMode mode, std::size_t length);

// The longest text of TextOfLength's kind that CheckText accepts at the version and level.
String TextAtCapacity(TqxQRCodeCompactionMode mode, TqxQRCodeErrorCorrectionLevel level,
                      int version);

// A random text of the mode's set; in byte mode any UTF-16 code units, surrogates included.
String RandomText(TqxQRCodeCompactionMode mode, std::size_t length, std::mt19937& random);

// The codewords of a bit sequence, 8 bits each, most significant first.
std::vector<int> Codewords(const TqxBitArray& bits);

// The penalty total of a masked matrix in one pass over the modules, column i and row i advancing
// together, N1 one module at a time with a run state per direction, N4 in floating point.
int ReferencePenalty(const Tqx2DBitArray& matrix);

// qrcodegen's symbol of the text as one segment of the mode, at exactly this version and level,
// with this mask; throws qrcodegen::data_too_long when the text does not fit.
qrcodegen::QrCode QrcodegenSymbol(const String& text, TqxQRCodeCompactionMode mode,
                                  TqxQRCodeErrorCorrectionLevel level, int version, int mask);
