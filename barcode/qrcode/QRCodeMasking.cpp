#include "barcode/qrcode/QRCodeMasking.h"

#include "barcode/qrcode/QRCodePenalty.h"
#include "barcode/qrcode/QRCodeTables.h"

namespace QRCode {
namespace {

// Every mask condition repeats every 12 rows and every 12 columns: its terms have the periods 2, 3
// and (for x div 3 and y div 2) 6 and 4, all dividing 12.
inline constexpr int kMaskPeriod = 12;

struct TMaskLines {
    std::array<std::array<TLine, kMaskPeriod>, kMaskCount> Rows;    // [mask][y mod 12], bits x
    std::array<std::array<TLine, kMaskPeriod>, kMaskCount> Columns; // [mask][x mod 12], bits y
};

constexpr TMaskLines MakeMaskLines() {
    TMaskLines lines{};
    for (int mask = 0; mask < kMaskCount; ++mask) {
        for (int a = 0; a < kMaskPeriod; ++a) {
            for (int b = 0; b < 64 * kLineWords; ++b) {
                const std::uint64_t bit = std::uint64_t{1} << (b & 63);
                if (CheckMaskCondition(mask, b, a))
                    lines.Rows[mask][a][b >> 6] |= bit;
                if (CheckMaskCondition(mask, a, b))
                    lines.Columns[mask][a][b >> 6] |= bit;
            }
        }
    }
    return lines;
}

inline constexpr TMaskLines kMaskLines = MakeMaskLines();

// The modules that one mask selects, row by row and column by column.
struct TMaskPattern {
    int Mask;
    const TLine& Row(int y) const { return kMaskLines.Rows[Mask][y % kMaskPeriod]; }
    const TLine& Column(int x) const { return kMaskLines.Columns[Mask][x % kMaskPeriod]; }
};

} // namespace

void ApplyMask(TModuleGrid& matrix, const TModuleGrid& maskMap, int mask,
               TqxQRCodeErrorCorrectionLevel level) {
    matrix.Invert(TMaskPattern{mask}, maskMap);
    AddFormatInformation(matrix, kFormatInformation[level * kMaskCount + mask]);
}

void AddFormatInformation(TModuleGrid& matrix, std::string_view entry) {
    const int n = matrix.Size();
    for (int i = 0; i < 15; ++i) {
        const bool dark = entry[i] == '1';
        // first copy around the top-left finder pattern, skipping the timing modules
        if (i <= 5)
            matrix.Set(i, 8, dark);
        else if (i == 6)
            matrix.Set(7, 8, dark);
        else if (i == 7)
            matrix.Set(8, 8, dark);
        else if (i == 8)
            matrix.Set(8, 7, dark);
        else
            matrix.Set(8, 14 - i, dark);
        // second copy: up column 8 at the bottom left, then along row 8 at the top right
        if (i <= 6)
            matrix.Set(8, n - 1 - i, dark);
        else
            matrix.Set(n - 15 + i, 8, dark);
    }
    matrix.Set(8, n - 8, true);
}

int ChooseMask(const TModuleGrid& unmasked, const TModuleGrid& maskMap,
               TqxQRCodeErrorCorrectionLevel level) {
    int bestTotal = 0;
    int chosen = 0;
    TModuleGrid work = unmasked;
    for (int mask = 0; mask < kMaskCount; ++mask) {
        if (mask > 0)
            work = unmasked;
        ApplyMask(work, maskMap, mask, level);
        // A later mask wins only with a strictly smaller total, so its scoring may stop as soon as
        // it passes the best total.
        const int total = CalculatePenalty(work, mask == 0 ? INT_MAX : bestTotal);
        if (mask == 0 || total < bestTotal) {
            chosen = mask;
            bestTotal = total;
        }
    }
    return chosen;
}

} // namespace QRCode
