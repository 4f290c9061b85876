/*
 * Turns a QR data bit stream into codeword blocks and back into one interleaved stream.
 * SplitIntoBlocks reads the stream's 8-bit codewords in order into the block layout of the version
 * and level. The caller computes error-correction blocks from those blocks and passes both to
 * InterleaveBlocks, which emits them column by column, data first.
 */
#include "barcode/qrcode/QRCodeBlocks.h"

#include "barcode/qrcode/QRCodeTables.h"

#include <algorithm>

namespace QRCode {
namespace {

// Codeword n is bits 8n to 8n + 7, the first being the most significant.
std::uint8_t ReadCodeword(const TqxBitArray& bits, std::size_t codeword) {
    unsigned value = 0;
    for (std::size_t i = 8 * codeword; i < 8 * codeword + 8; ++i)
        value = (value << 1) | bits[i];
    return static_cast<std::uint8_t>(value);
}

void AppendCodeword(TqxBitArray& bits, std::uint8_t codeword) {
    for (int shift = 7; shift >= 0; --shift)
        bits.push_back(static_cast<TqxBit>((codeword >> shift) & 1));
}

} // namespace

TCodewordBlocks SplitIntoBlocks(const TqxBitArray& bits, int version,
                                TqxQRCodeErrorCorrectionLevel level) {
    const int dataCodewords = GetDataCodewordCount(version, level);
    const int blockCount = GetBlockCount(version, level);
    // For example, 46 data codewords in 4 blocks give q = 11 and r = 2: blocks 0 and 1 take 11
    // codewords, blocks 2 and 3 take 12.
    const int shortLength = dataCodewords / blockCount;
    const int longBlocks = dataCodewords % blockCount;

    TCodewordBlocks blocks(blockCount);
    std::size_t codeword = 0;
    for (int b = 0; b < blockCount; ++b) {
        // The extra codeword goes to the last longBlocks blocks, those with b >= B - r.
        const int length = shortLength + (b >= blockCount - longBlocks ? 1 : 0);
        blocks[b].reserve(length);
        for (int i = 0; i < length; ++i)
            blocks[b].push_back(ReadCodeword(bits, codeword++));
    }
    return blocks;
}

TqxBitArray InterleaveBlocks(const TCodewordBlocks& dataBlocks, const TCodewordBlocks& ecBlocks) {
    std::size_t codewords = 0;
    std::size_t longestData = 0;
    for (const auto& block : dataBlocks) {
        codewords += block.size();
        longestData = std::max(longestData, block.size());
    }
    // The error-correction length is taken from the first block, so every error-correction block
    // must have that length; with no blocks there are no error-correction codewords.
    const std::size_t ecLength = ecBlocks.empty() ? 0 : ecBlocks.front().size();
    codewords += ecBlocks.size() * ecLength;

    TqxBitArray bits;
    // Reserved exactly: 8 bits per data codeword and per error-correction codeword.
    bits.reserve(8 * codewords);
    // With blocks of 11, 11, 12 and 12 codewords, index 11 takes only blocks 2 and 3.
    for (std::size_t i = 0; i < longestData; ++i)
        for (const auto& block : dataBlocks)
            if (i < block.size())
                AppendCodeword(bits, block[i]);
    for (std::size_t i = 0; i < ecLength; ++i)
        for (const auto& block : ecBlocks)
            AppendCodeword(bits, block[i]);
    return bits;
}

} // namespace QRCode
