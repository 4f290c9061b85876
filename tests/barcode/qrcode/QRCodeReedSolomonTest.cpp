/*
 * Checks the Reed-Solomon code over GF(256) against an independent reference. The helpers below
 * multiply, raise to powers and evaluate polynomials by plain shift-and-XOR arithmetic, so they do
 * not depend on the library's log and antilog tables. The tests use them to check the field
 * tables, compare generator polynomials with quoted rows and a root check, and match quoted
 * error-correction codewords. A final test checks that every data block followed by its error
 * correction vanishes at alpha^0 to alpha^(n-1).
 */
#include "barcode/qrcode/QRCodeReedSolomon.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

using namespace QRCode;

namespace {

// GF(256) product by shift-and-add, reduced by 0x11D, without the tables under test.
unsigned Multiply(unsigned a, unsigned b) {
    unsigned product = 0;
    // Adds a for each set bit of b while doubling a. Doubling past bit 8 is reduced, so
    // Multiply(2, 0x80) ends with a = 0x100 → 0x1D, giving 0x1D, the alpha^8 the table test
    // expects.
    while (b != 0) {
        if (b & 1)
            product ^= a;
        b >>= 1;
        a <<= 1;
        if (a & 0x100)
            a ^= 0x11D;
    }
    return product;
}

// Repeated multiplication, so exponent 0 gives 1; Power(2, 8) is 0x1D by the trace in Multiply.
unsigned Power(unsigned base, int exponent) {
    unsigned result = 1;
    for (int i = 0; i < exponent; ++i)
        result = Multiply(result, base);
    return result;
}

// The polynomial with these coefficients (highest first) at x.
unsigned Evaluate(const std::vector<unsigned>& coefficients, unsigned x) {
    // Horner's rule over coefficients highest first: {1, 3} at 2 gives (1·2) ^ 3 = 1. An empty
    // vector gives 0.
    unsigned value = 0;
    for (unsigned c : coefficients)
        value = Multiply(value, x) ^ c;
    return value;
}

} // namespace

// Antilog must equal 2^e for e in 0..254, and Log must undo it. The 255 distinct values show 2
// reaches every non-zero element.
TEST(QRCodeReedSolomon, GaloisFieldTables) {
    std::set<unsigned> powers;
    for (int e = 0; e < 255; ++e) {
        EXPECT_EQ(kGaloisField.Antilog[e], Power(2, e)) << "alpha^" << e;
        EXPECT_EQ(kGaloisField.Log[kGaloisField.Antilog[e]], e);
        powers.insert(kGaloisField.Antilog[e]);
    }
    EXPECT_EQ(powers.size(), 255u) << "alpha generates every non-zero element";
    EXPECT_EQ(kGaloisField.Antilog[8], 0x1D) << "alpha^8 = alpha^4 + alpha^3 + alpha^2 + 1";
}

// The quoted rows list only the exponents of the non-leading coefficients, so the monic leading 1
// is prepended before evaluating.
TEST(QRCodeReedSolomon, GeneratorPolynomials) {
    struct Row {
        int length;
        std::vector<int> exponents;
    } quoted[] = {
        // ISO/IEC 18004 Annex A
        {7, {87, 229, 146, 149, 238, 102, 21}},
        {10, {251, 67, 46, 61, 118, 70, 64, 94, 32, 45}},
        {13, {74, 152, 176, 100, 86, 100, 106, 104, 130, 218, 206, 140, 78}},
        {30, {41,  173, 145, 152, 216, 31,  179, 182, 50, 48,  110, 86,  239, 96,  222,
              125, 42,  173, 226, 193, 224, 130, 156, 37, 251, 216, 238, 40,  192, 180}},
    };
    for (const auto& r : quoted) {
        const auto exponents = GeneratorExponents(r.length);
        EXPECT_EQ(std::vector<int>(exponents.begin(), exponents.end()), r.exponents) << r.length;
    }
    // Every g_n has the roots alpha^0 ... alpha^(n-1).
    for (const int length : kECCodewordLengths) {
        std::vector<unsigned> coefficients{1};
        for (const auto e : GeneratorExponents(length))
            coefficients.push_back(Power(2, e));
        ASSERT_EQ(coefficients.size(), static_cast<std::size_t>(length) + 1);
        for (int i = 0; i < length; ++i)
            EXPECT_EQ(Evaluate(coefficients, Power(2, i)), 0u)
                << "g_" << length << " at alpha^" << i;
        // Not vanishing at alpha^n rules out a generator whose roots start one exponent too high,
        // such as alpha^1 to alpha^n.
        EXPECT_NE(Evaluate(coefficients, Power(2, length)), 0u) << length;
    }
}

// CalculateErrorCorrection returns one error-correction block per data block, each as long as the
// count passed. Both rows are single blocks.
TEST(QRCodeReedSolomon, WorkedExamples) {
    struct Row {
        TCodewordBlock data;
        TCodewordBlock ec;
        const char* source;
    } rows[] = {
        {{16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17},
         {165, 36, 212, 193, 237, 54, 199, 135, 44, 85},
         "ISO/IEC 18004 Annex I: \"01234567\", 1-M"},
        {{32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236},
         {168, 72, 22, 82, 217, 54, 156, 0, 46, 15, 180, 122, 16},
         "worked example: HELLO WORLD, 1-Q"},
    };
    for (const auto& r : rows) {
        const auto ec = CalculateErrorCorrection({r.data}, static_cast<int>(r.ec.size()));
        ASSERT_EQ(ec.size(), 1u);
        EXPECT_EQ(ec[0], r.ec) << r.source;
    }
}

// The seed is fixed, so failures repeat from run to run; only the low byte of each random draw is
// kept.
TEST(QRCodeReedSolomon, EveryCodewordHasZeroSyndromes) {
    // data followed by error correction is a multiple of g_n: it vanishes at alpha^0 ...
    // alpha^(n-1)
    std::mt19937 random(7);
    for (const int length : kECCodewordLengths) {
        TCodewordBlocks blocks;
        // Sizes include a block shorter than the generator (1), one equal to it and one longer
        // (123), for each error-correction length.
        for (const int size : {1, 15, length, 123}) {
            TCodewordBlock block(size);
            for (auto& codeword : block)
                codeword = static_cast<std::uint8_t>(random());
            blocks.push_back(block);
        }
        // An all-zero block must get all-zero error correction: the appended part is a polynomial
        // of degree below n with n distinct roots, so it must be zero.
        blocks.push_back(TCodewordBlock(40, 0));
        const auto ec = CalculateErrorCorrection(blocks, length);
        ASSERT_EQ(ec.size(), blocks.size());
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            ASSERT_EQ(ec[b].size(), static_cast<std::size_t>(length));
            // Data then error correction form one polynomial, highest coefficient first, as
            // Evaluate expects.
            std::vector<unsigned> codeword(blocks[b].begin(), blocks[b].end());
            codeword.insert(codeword.end(), ec[b].begin(), ec[b].end());
            for (int i = 0; i < length; ++i)
                EXPECT_EQ(Evaluate(codeword, Power(2, i)), 0u) << "n " << length << " block " << b;
        }
    }
}
