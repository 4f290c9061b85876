#pragma once
// The eight data masks of ISO/IEC 18004, the format information that names the level and the mask,
// and the choice of the mask by the lowest penalty total.

#include "barcode/qrcode/QRCodeModuleGrid.h"
#include "barcode/qrcode/QRCodeTypes.h"

#include <string_view>

namespace QRCode {

inline constexpr int kMaskCount = 8;

// Whether mask 0 to 7 inverts module (x, y): the data mask patterns 000 to 111 of ISO/IEC 18004,
// whose i is the row y and whose j is the column x.
constexpr bool CheckMaskCondition(int mask, int x, int y) {
    switch (mask) {
    case 0:
        return (x + y) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (x + y) % 3 == 0;
    case 4:
        return (x / 3 + y / 2) % 2 == 0;
    case 5:
        return (x * y) % 2 + (x * y) % 3 == 0;
    case 6:
        return ((x * y) % 2 + (x * y) % 3) % 2 == 0;
    default:
        return ((x + y) % 2 + (x * y) % 3) % 2 == 0;
    }
}

// Inverts the modules outside the mask map that the mask selects, then writes the format
// information of the level and this mask. Applying a mask twice undoes the inversion: it is an XOR.
void ApplyMask(TModuleGrid& matrix, const TModuleGrid& maskMap, int mask,
               TqxQRCodeErrorCorrectionLevel level);

// Writes both copies of a 15-character format entry ('1' dark, most significant bit first) and the
// dark module (8, n - 8). The timing modules (6, 8) and (8, 6) are left alone.
void AddFormatInformation(TModuleGrid& matrix, std::string_view entry);

// The mask 0 to 7 whose masked symbol, format information included, has the lowest penalty total;
// on equal totals the lower mask. The matrix is left unchanged.
int ChooseMask(const TModuleGrid& unmasked, const TModuleGrid& maskMap,
               TqxQRCodeErrorCorrectionLevel level);

} // namespace QRCode
