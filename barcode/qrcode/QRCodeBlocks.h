#pragma once
// The split of the data codewords into error-correction blocks and the interleaving of the blocks
// into the final codeword sequence (ISO/IEC 18004, 7.6).

#include "barcode/core/BitArray.h"
#include "barcode/qrcode/QRCodeTypes.h"

#include <cstdint>
#include <vector>

namespace QRCode {

// One block of codewords, each 0 to 255.
using TCodewordBlock = std::vector<std::uint8_t>;
using TCodewordBlocks = std::vector<TCodewordBlock>;

// Reads the data codewords of the stream (8 bits each, most significant first) into the version's
// B blocks: with D data codewords, q = D div B and r = D mod B, the first B - r blocks take q
// codewords and the last r blocks q + 1, in stream order. The stream holds at least 8 * D bits.
TCodewordBlocks SplitIntoBlocks(const TqxBitArray& bits, int version,
                                TqxQRCodeErrorCorrectionLevel level);

// The final sequence: codeword i of every data block for i = 0 up to the longest block's length
// (a shorter block is skipped at its missing last index), then error-correction codeword i of every
// block; each codeword as 8 bits, most significant first.
TqxBitArray InterleaveBlocks(const TCodewordBlocks& dataBlocks, const TCodewordBlocks& ecBlocks);

} // namespace QRCode
