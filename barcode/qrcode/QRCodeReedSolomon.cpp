#include "barcode/qrcode/QRCodeReedSolomon.h"

#include <algorithm>

namespace QRCode {
namespace {

// Long division by the generator, one data codeword at a time. The remainder register holds the
// n codewords still open; each step feeds the next data codeword in, shifts the register by one
// and subtracts t * g_n, where t is the register's leading codeword. This is the division of
// d(x) * x^n by g_n(x) with the data codewords entering as they are reached instead of being laid
// out in full first.
TCodewordBlock BlockErrorCorrection(const TCodewordBlock& data,
                                    std::span<const std::uint8_t> generator) {
    const std::size_t length = generator.size();
    std::array<std::uint8_t, kMaxECCodewordsPerBlock> remainder{};
    for (const std::uint8_t codeword : data) {
        const std::uint8_t leading = codeword ^ remainder[0];
        std::copy(remainder.begin() + 1, remainder.begin() + length, remainder.begin());
        remainder[length - 1] = 0;
        if (leading == 0)
            continue;
        const unsigned logLeading = kGaloisField.Log[leading];
        for (std::size_t i = 0; i < length; ++i) {
            unsigned exponent = generator[i] + logLeading;
            if (exponent >= 255)
                exponent -= 255;
            remainder[i] ^= kGaloisField.Antilog[exponent];
        }
    }
    return TCodewordBlock(remainder.begin(), remainder.begin() + length);
}

} // namespace

std::span<const std::uint8_t> GeneratorExponents(int length) {
    const auto found = std::find_if(kGeneratorPolynomials.begin(), kGeneratorPolynomials.end(),
                                    [length](const auto& g) { return g.Length == length; });
    return {found->Exponents.data(), static_cast<std::size_t>(found->Length)};
}

TCodewordBlocks CalculateErrorCorrection(const TCodewordBlocks& dataBlocks,
                                         int ecCodewordsPerBlock) {
    const auto generator = GeneratorExponents(ecCodewordsPerBlock);
    TCodewordBlocks ecBlocks;
    ecBlocks.reserve(dataBlocks.size());
    for (const auto& block : dataBlocks)
        ecBlocks.push_back(BlockErrorCorrection(block, generator));
    return ecBlocks;
}

} // namespace QRCode
