#pragma once
// The penalty rules N1 to N4 by which the mask of a symbol is chosen, worked on whole rows and
// columns at a time. The scoring is this system's own reading of ISO/IEC 18004:
// - N1: every maximal run of L >= 5 modules of one colour within a row or a column scores L - 2;
//   no run continues into the next line, and the final runs of the rightmost column and of the
//   bottom row are not scored (the standard scores every run);
// - N2: 3 for every 2 x 2 block of one colour, overlapping blocks each counting;
// - N3: 40 for every window of a row or a column that reads 00001011101 or 10111010000 (11 modules)
//   or 000010111010000 (15 modules), '1' dark; only windows wholly inside the symbol count;
// - N4: with x the nearest integer to 100 * dark / n^2 - 50, 10 * (|x| div 5 - 1) when |x| > 5,
//   else 0 (the standard scores 10 points more from |x| = 5 on).

#include "barcode/qrcode/QRCodeModuleGrid.h"
#include "barcode/qrcode/QRCodeTables.h"

#include <bit>
#include <climits>

namespace QRCode {

// Baseline x86-64 has no population-count instruction, and the compiler's fallback is a library
// call; the bit-parallel sum below is inlined and several times faster there.
constexpr int CountBits(std::uint64_t word) {
#if defined(__x86_64__) && !defined(__POPCNT__)
    word -= (word >> 1) & 0x5555555555555555;
    word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((word * 0x0101010101010101) >> 56);
#else
    return std::popcount(word);
#endif
}

// The first W words of a line, enough for lines of up to 64 * W modules, with the operations that
// the rules combine. Bit x of Next(k) is module x + k of the line.
template <int W> struct TLineBits {
    std::array<std::uint64_t, W> Words;

    static TLineBits Of(const TLine& line) {
        TLineBits bits;
        for (int i = 0; i < W; ++i)
            bits.Words[i] = line[i];
        return bits;
    }

    friend TLineBits operator&(TLineBits a, const TLineBits& b) {
        for (int i = 0; i < W; ++i)
            a.Words[i] &= b.Words[i];
        return a;
    }
    friend TLineBits operator|(TLineBits a, const TLineBits& b) {
        for (int i = 0; i < W; ++i)
            a.Words[i] |= b.Words[i];
        return a;
    }
    friend TLineBits operator^(TLineBits a, const TLineBits& b) {
        for (int i = 0; i < W; ++i)
            a.Words[i] ^= b.Words[i];
        return a;
    }
    TLineBits operator~() const {
        TLineBits result;
        for (int i = 0; i < W; ++i)
            result.Words[i] = ~Words[i];
        return result;
    }

    // 0 < k < 64
    TLineBits Next(int k) const {
        TLineBits result;
        for (int i = 0; i < W; ++i)
            result.Words[i] = (Words[i] >> k) | (i + 1 < W ? Words[i + 1] << (64 - k) : 0);
        return result;
    }
    // bit x is module x - 1 of the line; bit 0 is 0
    TLineBits Previous() const {
        TLineBits result;
        for (int i = 0; i < W; ++i)
            result.Words[i] = (Words[i] << 1) | (i > 0 ? Words[i - 1] >> 63 : 0);
        return result;
    }

    int Count() const {
        int count = 0;
        for (int i = 0; i < W; ++i)
            count += CountBits(Words[i]);
        return count;
    }
};

// N1 of one line. `pairs` holds the positions 0 to n - 2, where a module has a right neighbour.
template <int W> int CalculatePenaltyRule1(const TLineBits<W>& line, const TLineBits<W>& pairs) {
    const auto sameAsNext = ~(line ^ line.Next(1)) & pairs;
    // bit x: modules x to x + 4 have one colour. A run of L >= 5 modules holds L - 4 such
    // starts, the first of them not preceded by another; so it scores (L - 4) + 2.
    const auto fiveAlike =
        sameAsNext & sameAsNext.Next(1) & sameAsNext.Next(2) & sameAsNext.Next(3);
    const auto firstOfRun = fiveAlike & ~fiveAlike.Previous();
    return fiveAlike.Count() + 2 * firstOfRun.Count();
}

// N1 score of a single run of `length` modules.
constexpr int RunPenalty(int length) {
    return length >= 5 ? length - 2 : 0;
}

// Length of the run that ends at the last module n - 1 of the line.
template <int W> int FinalRunLength(const TLineBits<W>& line, int size) {
    const bool lastDark = (line.Words[(size - 1) >> 6] >> ((size - 1) & 63)) & 1;
    const auto inside = TLineBits<W>::Of(LowBits(size));
    const auto otherColour = (lastDark ? ~line : line) & inside;
    for (int i = W - 1; i >= 0; --i) {
        if (otherColour.Words[i] != 0)
            return size - 1 - (64 * i + 63 - std::countl_zero(otherColour.Words[i]));
    }
    return size;
}

// N2 of the blocks whose top row is `line` and bottom row `below` (or, alike, left and right
// columns): 3 for each of one colour.
template <int W>
int CalculatePenaltyRule2(const TLineBits<W>& line, const TLineBits<W>& below,
                          const TLineBits<W>& pairs) {
    const auto oneColour =
        ~(line ^ below) & ~(line ^ line.Next(1)) & ~(below ^ below.Next(1)) & pairs;
    return 3 * oneColour.Count();
}

// The finder-like patterns are one core with four light modules before it, after it, or both.
inline constexpr std::string_view kFinderLikeCore = "1011101";
inline constexpr std::string_view kFourLight = "0000";
static_assert(kFinderLikePatterns[0].substr(0, 4) == kFourLight &&
              kFinderLikePatterns[0].substr(4) == kFinderLikeCore);
static_assert(kFinderLikePatterns[1].substr(0, 7) == kFinderLikeCore &&
              kFinderLikePatterns[1].substr(7) == kFourLight);
static_assert(kFinderLikePatterns[2].substr(0, 11) == kFinderLikePatterns[0] &&
              kFinderLikePatterns[2].substr(11) == kFourLight);

// N3 of one line. `fits11` and `fits15` hold the positions at which a window of 11 or 15 modules
// lies wholly inside the line.
template <int W>
int CalculatePenaltyRule3(const TLineBits<W>& line, const TLineBits<W>& fits11,
                          const TLineBits<W>& fits15) {
    const auto light = ~line;
    const auto core = line & light.Next(1) & line.Next(2) & line.Next(3) & line.Next(4) &
                      light.Next(5) & line.Next(6);
    const auto fourLight = light & light.Next(1) & light.Next(2) & light.Next(3);
    const auto lightThenCore = fourLight & core.Next(4);            // 00001011101
    const auto coreThenLight = core & fourLight.Next(7);            // 10111010000
    const auto lightCoreLight = lightThenCore & fourLight.Next(11); // 000010111010000
    // The two 11-module patterns differ in their first module, so they never start at the same
    // position and one count serves both.
    return 40 *
           (((lightThenCore | coreThenLight) & fits11).Count() + (lightCoreLight & fits15).Count());
}

// N4 of a symbol of size x size modules with `darkModules` dark ones.
constexpr int CalculatePenaltyRule4(int darkModules, int size) {
    const long long area = static_cast<long long>(size) * size;
    const long long excess = 100LL * darkModules - 50 * area; // (d - 50 %) * area
    const long long magnitude = excess < 0 ? -excess : excess;
    // nearest integer to magnitude / area; with an odd area it never lies half-way
    const auto deviation = static_cast<int>((2 * magnitude + area) / (2 * area));
    return deviation > 5 ? 10 * (deviation / 5 - 1) : 0;
}

// The penalty total of a masked symbol, its lines taken top to bottom and left to right. Scoring
// stops as soon as the running total exceeds `stopAbove` (N4 comes last), and that running total is
// returned: such a candidate can no longer beat a total of `stopAbove`.
int CalculatePenalty(const TModuleGrid& matrix, int stopAbove = INT_MAX);

} // namespace QRCode
