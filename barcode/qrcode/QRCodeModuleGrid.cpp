/*
 * Unpacks each bit-packed column into a nested bit array indexed [x][y], bit y mod 64 of word y
 * div 64.
 */
#include "barcode/qrcode/QRCodeModuleGrid.h"

namespace QRCode {

Tqx2DBitArray TModuleGrid::ToBitArray() const {
    Tqx2DBitArray matrix(FSize, TqxBitArray(FSize, bit0));
    for (int x = 0; x < FSize; ++x) {
        const TLine& column = FColumns[x];
        for (int y = 0; y < FSize; ++y)
            matrix[x][y] = static_cast<TqxBit>((column[y >> 6] >> (y & 63)) & 1);
    }
    return matrix;
}

} // namespace QRCode
