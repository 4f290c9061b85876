#pragma once
// The settings of a QR Code symbol that the encoder reads.

#include <cstdint>

enum TqxQRCodeCompactionMode : std::uint8_t { qrmNumeric, qrmAlphaNumeric, qrmByte };

// The levels L, M, Q and H of ISO/IEC 18004, in this order.
enum TqxQRCodeErrorCorrectionLevel : std::uint8_t { eclL, eclM, eclQ, eclH };
