#pragma once
// Bit, module and element sequences shared by the QR Code engine and the linear symbologies.

#include <cstdint>
#include <vector>

enum TqxBit : std::uint8_t { bit0, bit1 };

// One element per bit, module or element.
using TqxBitArray = std::vector<TqxBit>;

// Indexed first by column, then by row: matrix[x][y].
using Tqx2DBitArray = std::vector<TqxBitArray>;
