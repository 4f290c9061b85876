#pragma once
// A square of modules, or of reserved marks, held bit-packed twice: once by rows and once by
// columns. Whole-word operations along either direction are what make the mask scoring fast.

#include "barcode/core/BitArray.h"

#include <array>
#include <cstdint>
#include <vector>

namespace QRCode {

inline constexpr int kMaxSymbolSize = 177;
inline constexpr int kLineWords = (kMaxSymbolSize + 63) / 64;

// One row or column: module k at bit k mod 64 of word k div 64. Bits from the grid's size on are
// always 0.
using TLine = std::array<std::uint64_t, kLineWords>;

// The line with the modules 0 to count - 1 set; empty for a count of 0 or less.
constexpr TLine LowBits(int count) {
    TLine line{};
    for (int word = 0; word < kLineWords; ++word) {
        const int bits = count - 64 * word;
        if (bits >= 64)
            line[word] = ~std::uint64_t{0};
        else if (bits > 0)
            line[word] = (std::uint64_t{1} << bits) - 1;
    }
    return line;
}

class TModuleGrid {
public:
    // size 1 to 177; every module light (or unreserved)
    explicit TModuleGrid(int size)
        : FSize(size)
        , FRows(size)
        , FColumns(size)
        , FInside(LowBits(size)) {}

    int Size() const { return FSize; }

    bool Get(int x, int y) const { return (FRows[y][x >> 6] >> (x & 63)) & 1; }

    void Set(int x, int y, bool dark) {
        SetBit(FRows[y], x, dark);
        SetBit(FColumns[x], y, dark);
    }

    const TLine& Row(int y) const { return FRows[y]; }
    const TLine& Column(int x) const { return FColumns[x]; }

    // Inverts every module that `pattern` selects and `keep` does not hold. pattern.Row(y) gives
    // the selected modules of row y and pattern.Column(x) those of column x; both describe the
    // same selection, which may reach beyond the grid's size.
    template <class Pattern> void Invert(const Pattern& pattern, const TModuleGrid& keep) {
        for (int y = 0; y < FSize; ++y)
            InvertLine(FRows[y], pattern.Row(y), keep.FRows[y]);
        for (int x = 0; x < FSize; ++x)
            InvertLine(FColumns[x], pattern.Column(x), keep.FColumns[x]);
    }

    // matrix[x][y], bit1 for a dark module
    Tqx2DBitArray ToBitArray() const;

private:
    static void SetBit(TLine& line, int index, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (index & 63);
        if (on)
            line[index >> 6] |= bit;
        else
            line[index >> 6] &= ~bit;
    }

    void InvertLine(TLine& line, const TLine& selection, const TLine& keep) const {
        for (int word = 0; word < kLineWords; ++word)
            line[word] ^= selection[word] & ~keep[word] & FInside[word];
    }

    int FSize;
    std::vector<TLine> FRows;
    std::vector<TLine> FColumns;
    TLine FInside; // the modules 0 to size - 1 of a line
};

} // namespace QRCode
