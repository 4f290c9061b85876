#include "barcode/qrcode/QRCodeMatrix.h"

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeMasking.h"
#include "barcode/qrcode/QRCodeTables.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace QRCode {
namespace {

void Reserve(TModuleGrid& matrix, TModuleGrid& functionMap, int x, int y, bool dark) {
    matrix.Set(x, y, dark);
    functionMap.Set(x, y, true);
}

void DrawFinderPattern(TModuleGrid& matrix, TModuleGrid& functionMap, int left, int top) {
    for (int dy = 0; dy < 7; ++dy) {
        for (int dx = 0; dx < 7; ++dx) {
            // rings by distance from the centre: 3 outer ring dark, 2 light, 0 and 1 centre dark
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            Reserve(matrix, functionMap, left + dx, top + dy, ring != 2);
        }
    }
}

void DrawAlignmentPattern(TModuleGrid& matrix, TModuleGrid& functionMap, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int ring = std::max(std::abs(dx), std::abs(dy));
            Reserve(matrix, functionMap, x + dx, y + dy, ring != 1);
        }
    }
}

} // namespace

TUnmaskedSymbol BuildFunctionPatterns(int version) {
    const int n = GetSymbolSize(version);
    TModuleGrid matrix(n);
    TModuleGrid functionMap(n);
    // An alignment pattern is tested against the finder patterns and the alignment patterns before
    // it; the timing patterns come last and skip everything reserved so far.
    AddFinderPatterns(matrix, functionMap);
    AddAlignmentPatterns(matrix, functionMap, version);
    AddTimingPatterns(matrix, functionMap);
    TModuleGrid maskMap = ReserveVersionAreas(functionMap, version);
    TModuleGrid placementMap = ReserveFormatAreas(maskMap);
    return {std::move(matrix), std::move(functionMap), std::move(maskMap), std::move(placementMap)};
}

TUnmaskedSymbol BuildUnmaskedSymbol(const String& text, TqxQRCodeCompactionMode mode,
                                    TqxQRCodeErrorCorrectionLevel level, int version) {
    TUnmaskedSymbol symbol = BuildFunctionPatterns(version);
    PlaceDataBits(EncodeData(text, mode, level, version), symbol.PlacementMap, symbol.Matrix);
    if (version >= kFirstVersionWithInformation)
        AddVersionInformation(symbol.Matrix, version);
    return symbol;
}

Tqx2DBitArray BuildMatrix(const String& text, TqxQRCodeCompactionMode mode,
                          TqxQRCodeErrorCorrectionLevel level, int version, int mask,
                          bool maskingOn) {
    TUnmaskedSymbol symbol = BuildUnmaskedSymbol(text, mode, level, version);
    if (maskingOn) {
        if (mask == -1)
            mask = ChooseMask(symbol.Matrix, symbol.MaskMap, level);
        ApplyMask(symbol.Matrix, symbol.MaskMap, mask, level);
    }
    return symbol.Matrix.ToBitArray();
}

void AddFinderPatterns(TModuleGrid& matrix, TModuleGrid& functionMap) {
    const int n = matrix.Size();
    DrawFinderPattern(matrix, functionMap, 0, 0);
    DrawFinderPattern(matrix, functionMap, n - 7, 0);
    DrawFinderPattern(matrix, functionMap, 0, n - 7);
    for (int i = 0; i < 8; ++i) {
        Reserve(matrix, functionMap, 7, i, false);         // top left, vertical
        Reserve(matrix, functionMap, i, 7, false);         // top left, horizontal
        Reserve(matrix, functionMap, n - 8, i, false);     // top right, vertical
        Reserve(matrix, functionMap, n - 8 + i, 7, false); // top right, horizontal
        Reserve(matrix, functionMap, 7, n - 8 + i, false); // bottom left, vertical
        Reserve(matrix, functionMap, i, n - 8, false);     // bottom left, horizontal
    }
}

void AddAlignmentPatterns(TModuleGrid& matrix, TModuleGrid& functionMap, int version) {
    const auto& centres = kAlignmentCentres[version - 1];
    for (const int x : centres) {
        for (const int y : centres) {
            // Only the centre is tested: this drops exactly the three patterns that would sit on
            // the finder patterns.
            if (x != 0 && y != 0 && !functionMap.Get(x, y))
                DrawAlignmentPattern(matrix, functionMap, x, y);
        }
    }
}

void AddTimingPatterns(TModuleGrid& matrix, TModuleGrid& functionMap) {
    // Everything reserved so far is symmetric in x and y, so testing row 6 serves column 6 too.
    for (int i = 0; i < matrix.Size(); ++i) {
        if (functionMap.Get(i, 6))
            continue;
        Reserve(matrix, functionMap, i, 6, i % 2 == 0);
        Reserve(matrix, functionMap, 6, i, i % 2 == 0);
    }
}

TModuleGrid ReserveVersionAreas(const TModuleGrid& functionMap, int version) {
    TModuleGrid maskMap = functionMap;
    if (version < kFirstVersionWithInformation)
        return maskMap;
    const int n = maskMap.Size();
    for (int a = 0; a < 6; ++a) {
        for (int b = n - 11; b <= n - 9; ++b) {
            maskMap.Set(a, b, true); // bottom left
            maskMap.Set(b, a, true); // top right
        }
    }
    return maskMap;
}

TModuleGrid ReserveFormatAreas(const TModuleGrid& maskMap) {
    TModuleGrid placementMap = maskMap;
    const int n = placementMap.Size();
    for (int i = 0; i < 8; ++i) {
        placementMap.Set(i, 8, true);         // row 8 left of the corner module
        placementMap.Set(8, i, true);         // column 8 above it
        placementMap.Set(n - 8 + i, 8, true); // row 8 at the right
        placementMap.Set(8, n - 8 + i, true); // column 8 at the bottom, with the dark module
    }
    placementMap.Set(8, 8, true);
    return placementMap;
}

void PlaceDataBits(const TqxBitArray& bits, const TModuleGrid& placementMap, TModuleGrid& matrix) {
    const int n = matrix.Size();
    std::size_t next = 0;
    for (int pair = n / 2 - 1; pair >= 0; --pair) {
        // Column 6 carries the vertical timing pattern and belongs to no pair.
        const int right = 2 * pair + 1 + (pair >= 3 ? 1 : 0);
        const bool upward = pair % 2 == 1;
        for (int step = 0; step < n; ++step) {
            const int y = upward ? n - 1 - step : step;
            for (const int x : {right, right - 1}) {
                if (placementMap.Get(x, y))
                    continue;
                if (next == bits.size())
                    return; // the remainder modules stay light
                // free modules are still light, so only the dark ones need writing
                if (bits[next++] == bit1)
                    matrix.Set(x, y, true);
            }
        }
    }
}

void AddVersionInformation(TModuleGrid& matrix, int version) {
    const int n = matrix.Size();
    const auto entry = kVersionInformation[version - kFirstVersionWithInformation];
    for (int k = 0; k < 18; ++k) {
        const bool dark = entry[k] == '1';
        matrix.Set(k % 6, n - 11 + k / 6, dark); // bottom left block
        matrix.Set(n - 11 + k / 6, k % 6, dark); // top right block
    }
}

} // namespace QRCode
