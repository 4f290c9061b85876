#pragma once
// Reed-Solomon error correction of ISO/IEC 18004 over GF(256).

#include "barcode/qrcode/QRCodeBlocks.h"
#include "barcode/qrcode/QRCodeTables.h"

#include <array>
#include <cstdint>
#include <span>

namespace QRCode {

// GF(2^8) on the primitive polynomial x^8 + x^4 + x^3 + x^2 + 1 (0x11D), with alpha = 2.
struct TGaloisField {
    std::array<std::uint8_t, 255> Antilog; // alpha^0 ... alpha^254
    std::array<std::uint8_t, 256> Log;     // entry 0 is never read: 0 has no logarithm
};

constexpr TGaloisField MakeGaloisField() {
    TGaloisField field{};
    unsigned power = 1;
    for (int exponent = 0; exponent < 255; ++exponent) {
        field.Antilog[exponent] = static_cast<std::uint8_t>(power);
        field.Log[power] = static_cast<std::uint8_t>(exponent);
        power <<= 1;
        if (power & 0x100)
            power ^= 0x11D;
    }
    return field;
}

inline constexpr TGaloisField kGaloisField = MakeGaloisField();

inline constexpr int kMaxECCodewordsPerBlock = 30;

// The generator polynomial g_n(x) = (x - alpha^0)(x - alpha^1)...(x - alpha^(n-1)) of ISO/IEC 18004
// Annex A, held as the exponents of alpha of its n coefficients after the leading 1, highest
// degree first.
struct TGeneratorPolynomial {
    int Length;
    std::array<std::uint8_t, kMaxECCodewordsPerBlock> Exponents;
};

constexpr TGeneratorPolynomial MakeGeneratorPolynomial(int length) {
    const auto multiply = [](unsigned a, unsigned b) -> unsigned {
        if (a == 0 || b == 0)
            return 0;
        return kGaloisField.Antilog[(kGaloisField.Log[a] + kGaloisField.Log[b]) % 255];
    };
    // coefficients[0] is the leading 1; each factor (x - alpha^i) adds one degree. In GF(2^8)
    // subtraction is XOR, so "- alpha^i" is "+ alpha^i".
    std::array<unsigned, kMaxECCodewordsPerBlock + 1> coefficients{1};
    for (int i = 0; i < length; ++i) {
        for (int j = i + 1; j >= 1; --j)
            coefficients[j] ^= multiply(coefficients[j - 1], kGaloisField.Antilog[i]);
    }
    TGeneratorPolynomial polynomial{length, {}};
    for (int j = 1; j <= length; ++j) {
        if (coefficients[j] == 0)
            throw "a generator coefficient of 0 has no exponent"; // stops constant evaluation
        polynomial.Exponents[j - 1] = kGaloisField.Log[coefficients[j]];
    }
    return polynomial;
}

// One polynomial per length of kECCodewordLengths, in the same order.
inline constexpr std::array<TGeneratorPolynomial, kECCodewordLengths.size()> kGeneratorPolynomials =
    [] {
        std::array<TGeneratorPolynomial, kECCodewordLengths.size()> polynomials{};
        for (std::size_t i = 0; i < kECCodewordLengths.size(); ++i)
            polynomials[i] = MakeGeneratorPolynomial(kECCodewordLengths[i]);
        return polynomials;
    }();

// The exponents of g_n for one of the lengths of kECCodewordLengths.
std::span<const std::uint8_t> GeneratorExponents(int length);

// The error-correction codewords of every data block: the remainder of d(x) * x^n divided by
// g_n(x), d_0 being the highest coefficient of d(x), listed highest first. n is one of the lengths
// of kECCodewordLengths.
TCodewordBlocks CalculateErrorCorrection(const TCodewordBlocks& dataBlocks,
                                         int ecCodewordsPerBlock);

} // namespace QRCode
