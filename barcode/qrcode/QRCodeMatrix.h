#pragma once
// The module matrix of a QR Code symbol (ISO/IEC 18004, versions 1 to 40): function patterns,
// reserved areas, data placement, version information, and the whole build with its mask.
//
// Three reserved maps grow from each other: the function-pattern map (finders with separators,
// alignment and timing patterns); the mask map, which adds the version areas and which masking
// never changes; the placement map, which adds the format areas and which data placement skips.

#include "barcode/core/BitArray.h"
#include "barcode/qrcode/QRCodeModuleGrid.h"
#include "barcode/qrcode/QRCodeTypes.h"
#include "platform/rtl/String.h"

namespace QRCode {

// n for a version 1 to 40
constexpr int GetSymbolSize(int version) {
    return 4 * version + 17;
}

// A symbol before any mask and format information, with the three reserved maps it was laid out by.
struct TUnmaskedSymbol {
    TModuleGrid Matrix;
    TModuleGrid FunctionMap;
    TModuleGrid MaskMap;
    TModuleGrid PlacementMap;
};

// The function patterns of the version (1 to 40) with all three maps complete; no data yet.
TUnmaskedSymbol BuildFunctionPatterns(int version);

// The function patterns, the text's codewords placed and, from version 7 on, the version
// information: every step of BuildMatrix before the mask. Requires a text that CheckText accepts.
TUnmaskedSymbol BuildUnmaskedSymbol(const String& text, TqxQRCodeCompactionMode mode,
                                    TqxQRCodeErrorCorrectionLevel level, int version);

// The matrix of the text at the version and level, matrix[x][y] with bit1 dark. mask -1 chooses
// the mask, 0 to 7 uses that one. With masking off the mask is ignored: the data stay unmasked and
// the format areas, the dark module included, stay light. Requires a text that CheckText accepts.
Tqx2DBitArray BuildMatrix(const String& text, TqxQRCodeCompactionMode mode,
                          TqxQRCodeErrorCorrectionLevel level, int version, int mask,
                          bool maskingOn);

// The three 7 x 7 finder patterns with their top-left corners at (0, 0), (n - 7, 0) and (0, n - 7),
// and their light separators; all reserved.
void AddFinderPatterns(TModuleGrid& matrix, TModuleGrid& functionMap);

// A 5 x 5 pattern at every pair of the version's centre coordinates whose centre module is not yet
// reserved. Runs after the finder patterns and before the timing patterns.
void AddAlignmentPatterns(TModuleGrid& matrix, TModuleGrid& functionMap, int version);

// Row 6 and column 6, dark at even positions, wherever nothing was reserved before.
void AddTimingPatterns(TModuleGrid& matrix, TModuleGrid& functionMap);

// A copy of the function-pattern map plus, from version 7 on, the two 6 x 3 version areas.
TModuleGrid ReserveVersionAreas(const TModuleGrid& functionMap, int version);

// A copy of the mask map plus both format areas, the dark module's place included.
TModuleGrid ReserveFormatAreas(const TModuleGrid& maskMap);

// The bits into the modules outside the placement map, in column pairs from the right, upward and
// downward in turn, right column before left; modules left over once the bits run out stay light.
void PlaceDataBits(const TqxBitArray& bits, const TModuleGrid& placementMap, TModuleGrid& matrix);

// Both version information blocks; versions 7 and up.
void AddVersionInformation(TModuleGrid& matrix, int version);

} // namespace QRCode
