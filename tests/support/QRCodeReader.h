#pragma once
// Reads a QR Code back with a real decoder (zxing-cpp).

#include "barcode/core/BitArray.h"

#include <cstdint>
#include <optional>
#include <string>

struct TDecodedQRCode {
    std::string Bytes; // the content bytes, without character-set conversion
    std::string Level; // "L", "M", "Q" or "H"
};

// Renders matrix[x][y] (bit1 dark) with a quiet zone of four modules and decodes it; nothing when
// no valid QR Code is found.
std::optional<TDecodedQRCode> ReadQRCode(const Tqx2DBitArray& matrix);

// Decodes a luminance image of width x height pixels, one byte each, row by row.
std::optional<TDecodedQRCode> ReadQRCode(const std::uint8_t* pixels, int width, int height);
