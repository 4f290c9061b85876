/*
 * Sizes and paints a QR Code symbol for the framework's generic generator. CalculateSize and Paint
 * each first set FVersion from the symbology's Version, or from the automatic choice when that is
 * 0. The text test, the module count, the sizes and the matrix all read that one field afterwards,
 * so it must be set before any of them runs. Sizing passes the text through CheckText and then
 * CalculateBarCodeSize. Painting hands over to the base sequence, which reaches CheckBounds,
 * DrawBarCode and DrawText here. The engine members pass FVersion with the symbology's mode and
 * level to namespace QRCode.
 */
#include "barcode/qrcode/QRCodeGenerator.h"

#include "barcode/core/BarCodeExtent.h"
#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeMasking.h"
#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeReedSolomon.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "platform/editors/Geometry.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"

#include <algorithm>

namespace {

// Modules on every side; ISO/IEC 18004 asks for 4, this system draws 3.
constexpr int kQuietZone = 3;

// The size that CalculateSize reports for a text that cannot be encoded.
constexpr TSize kFallbackSize{100, 40};

// Centred horizontally and laid out from the top; DT_BOTTOM acts only with DT_SINGLELINE.
constexpr int kTextFormat = DT_CENTER | DT_BOTTOM | DT_END_ELLIPSIS;

} // namespace

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CalculateSize(const String& text,
                                                             TqxCustomBarCodeSymbology* symbology,
                                                             const TFont& font, int& width,
                                                             int& height) {
    // Built before SetVersionInUse, which reads the symbology through GetSymbology. No painter is
    // passed because sizing draws nothing.
    const TCallScope scope(*this, symbology, nullptr);
    // Must come before CheckText, which tests against FVersion. When the symbology asks for the
    // automatic version and none fits, FVersion stays 0 and CheckText reports
    // bceInvalidTextFormat.
    SetVersionInUse(text);
    // Kept as the answer whenever CheckText rejects the text, because no matrix can be measured
    // then.
    TSize size = kFallbackSize;
    TqxBarCodeErrorType error = CheckText(text);
    if (error == bceNone)
        size = CalculateBarCodeSize(GetNormalizedText(text), font);
    // A measured size that overflows is reported as bceBoundsTooSmall in place of the bceNone from
    // CheckText.
    if (IsOutOfRange(size)) {
        error = bceBoundsTooSmall;
        size = kFallbackSize;
    }
    // Both outputs are written on every path, errors included, so callers always get a usable
    // size.
    width = size.cx;
    height = size.cy;
    return error;
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::Paint(TqxBarCodeCustomPainter* painter,
                                                     const TRect& bounds, const String& text,
                                                     TqxCustomBarCodeSymbology* symbology,
                                                     const TFont& font) {
    // No painter is passed to CalculateSize, but this one is, because DrawBarCode and DrawText use
    // FPainter.
    const TCallScope scope(*this, symbology, painter);
    // Fixed again for this call, since a previous size call may have used another text or
    // symbology.
    SetVersionInUse(text);
    // Changes the symbology object itself, so the change persists after this call.
    if (symbology->FitMode() == ifmStretch)
        symbology->SetFitMode(ifmProportionalStretch);
    // The base runs the rest of the paint sequence with FVersion already set.
    return TqxCustomBarCodeGenerator::Paint(painter, bounds, text, symbology, font);
}

void TqxBarCodeQRCodeGenerator::SetVersionInUse(const String& text) {
    // Version 0 on the symbology means the version is chosen automatically.
    FVersion = GetSymbology()->Version();
    if (FVersion == 0)
        FVersion = CalculateVersion(text);
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CheckText(const String& text) {
    const TqxBarCodeQRCodeSymbology& symbology = *GetSymbology();
    // Mode and level come from the symbology, but the version comes from FVersion. The text is
    // never tested against a version other than the one in use.
    return QRCode::CheckText(text, symbology.CompactionMode(), symbology.ErrorCorrectionLevel(),
                             FVersion);
}

TqxBarCodeErrorType TqxBarCodeQRCodeGenerator::CheckBounds(const String& text, const TFont& font,
                                                           TRect& rect) {
    const TSize available{rect.Width(), rect.Height()};
    // Scales a required size by the factors that GetScaleX and GetScaleY give for the available
    // size, in double, and rounds each side to whole pixels.
    const auto scaledSize = [&](const TSize& required) {
        return TSize{static_cast<int>(
                         Round(static_cast<double>(GetScaleX(available, required)) * required.cx)),
                     static_cast<int>(
                         Round(static_cast<double>(GetScaleY(available, required)) * required.cy))};
    };
    // The symbol without its text decides; the text may be cut to the bounds.
    const TSize symbolRequired = CalculateBarCodeSize(String(), font);
    // The symbol without text is the one that must fit. For example, an 81 x 81 symbol fits 90 x
    // 85 bounds even when the text is wider.
    const TSize symbolOnly = scaledSize(symbolRequired);
    // Measured with the real text, so the centred rectangle also covers the text line below.
    const TSize withText = scaledSize(CalculateBarCodeSize(text, font));
    // After an error the rectangle is not used, and a symbol larger than the rectangle is not
    // centred in it: its start could lie beyond the int range.
    if (IsOutOfRange(symbolRequired) || available.cx < symbolOnly.cx ||
        available.cy < symbolOnly.cy)
        return bceBoundsTooSmall;
    // Only the size of withText is used. Where it is wider than the rect, CenterRect gives it a
    // negative left offset relative to the rect.
    rect = CenterRect(rect, withText.cx, withText.cy);
    return bceNone;
}

int TqxBarCodeQRCodeGenerator::GetBarCodeWidth(const String&) {
    // The quiet zones and the symbol's own modules, times ModuleWidth; the text is ignored. For
    // example, version 1 gives 3 + 21 + 3 = 27 modules.
    return MultiplyExtent(GetLeftQuietZone() + GetSymbolSize() + GetRightQuietZone(),
                          GetSymbology()->ModuleWidth());
}

TSize TqxBarCodeQRCodeGenerator::CalculateBarCodeSize(const String& text, const TFont& font) {
    const TqxBarCodeQRCodeSymbology& symbology = *GetSymbology();
    // Height counts the same number of modules as the width, but multiplies by GetBarHeight rather
    // than ModuleWidth.
    TSize size{
        GetBarCodeWidth(text),
        MultiplyExtent(GetTopQuietZone() + GetSymbolSize() + GetBottomQuietZone(), GetBarHeight())};
    if (symbology.ShowText()) {
        // A text wider than the symbol widens the whole result. The symbol is then centred within
        // that width when painted.
        size.cx = std::max(size.cx, GetTextWidth(font, text));
        // The gap of one ModuleWidth sits between the bottom quiet zone and the text; DrawText
        // takes one module off the bottom to match.
        size.cy =
            AddExtents(size.cy, AddExtents(GetTextHeight(text, font), symbology.ModuleWidth()));
    }
    return size;
}

void TqxBarCodeQRCodeGenerator::DrawBarCode(const TRect& rect, const String& text,
                                            const TqxBarCodeModuleSize& moduleSize) {
    // Mask -1 lets the engine pick the mask. The matrix is rebuilt from FVersion on every paint.
    const Tqx2DBitArray matrix = BuildMatrix(text, -1, true);
    // One colour for every dark module. Light modules and quiet zones are not painted, so the
    // background shows through.
    const TColor color = GetSymbology()->ModuleColor();
    const auto pixel = [](float edge) { return static_cast<int>(Round(edge)); };
    // Starts after the left quiet zone. For example, Left 10 and module width 2.5 give 10 + 3 ×
    // 2.5 = 17.5.
    float x = static_cast<float>(rect.Left + GetLeftQuietZone() * double{moduleSize.X});
    // The outer loop walks columns, since the matrix is indexed [x][y].
    for (const TqxBitArray& column : matrix) {
        // The right edge is the next column's left edge, the very same single-precision value.
        const float right = x + moduleSize.X;
        // Every column restarts at the same top edge, computed the same way as x.
        float y = static_cast<float>(rect.Top + GetTopQuietZone() * double{moduleSize.Y});
        for (const TqxBit module : column) {
            const float bottom = y + moduleSize.Y;
            if (module == bit1)
                FPainter->FillRect({pixel(x), pixel(y), pixel(right), pixel(bottom)}, color);
            // Carries the rounded-later float edge forward, not the pixel value, so rounding
            // errors do not add up from module to module.
            y = bottom;
        }
        x = right;
    }
}

void TqxBarCodeQRCodeGenerator::DrawText(const String& text, const TRect& rect,
                                         const TqxBarCodeModuleSize& moduleSize,
                                         const TFont& font) {
    // The rows above the text: the symbol plus the top and bottom quiet zones.
    const int symbolModules = GetTopQuietZone() + GetSymbolSize() + GetBottomQuietZone();
    TRect textRect = rect;
    // Truncated, so a fractional module edge lets the text start on the pixel where the symbol
    // ends. For example, 27 rows of 2.5 give Top + 67.
    textRect.Top = static_cast<int>(Trunc(textRect.Top + symbolModules * double{moduleSize.Y}));
    // One module width, X rather than Y, comes off the bottom.
    textRect.Bottom = static_cast<int>(Round(textRect.Bottom - double{moduleSize.X}));
    // kTextFormat centres the text horizontally and cuts it with an ellipsis. It is laid out from
    // the top of textRect.
    FPainter->DrawText(textRect, text, kTextFormat, font);
}

// All four quiet zones return the same kQuietZone. The width, the height and both drawing offsets
// depend on them agreeing.
int TqxBarCodeQRCodeGenerator::GetBottomQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetLeftQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetRightQuietZone() {
    return kQuietZone;
}
int TqxBarCodeQRCodeGenerator::GetTopQuietZone() {
    return kQuietZone;
}

TqxBarCodeQRCodeSymbology* TqxBarCodeQRCodeGenerator::GetSymbology() const {
    // Every QR-specific member reads its mode, level, version and module colour through this typed
    // view.
    return static_cast<TqxBarCodeQRCodeSymbology*>(TqxCustomBarCodeGenerator::GetSymbology());
}

// --- Data encoding, matrix and masking: the QR Code engine with the version in use and the
// settings of the symbology lent for the call ---

int TqxBarCodeQRCodeGenerator::CalculateVersion(const String& text) {
    // The automatic choice counts every mode at 8 bits per UTF-8 byte. A numeric text may
    // therefore get a larger version than it needs.
    const int version = QRCode::CalculateVersion(text, GetSymbology()->CompactionMode(),
                                                 GetSymbology()->ErrorCorrectionLevel());
    // A zero result falls back to the symbology's Version. SetVersionInUse only calls this when
    // that Version is 0.
    return version != 0 ? version : GetSymbology()->Version();
}

TqxBitArray TqxBarCodeQRCodeGenerator::EncodeData(const String& text) {
    // Encodes at FVersion, so the codeword count matches the matrix built for the same version.
    return QRCode::EncodeData(text, GetSymbology()->CompactionMode(),
                              GetSymbology()->ErrorCorrectionLevel(), FVersion);
}

int TqxBarCodeQRCodeGenerator::GetDataCodewordCount() {
    // The counts come from tables keyed by FVersion and the level. Changing either one between
    // calls changes the block layout.
    return QRCode::GetDataCodewordCount(FVersion, GetSymbology()->ErrorCorrectionLevel());
}

int TqxBarCodeQRCodeGenerator::GetECCodewordsPerBlock() {
    return QRCode::GetECCodewordsPerBlock(FVersion, GetSymbology()->ErrorCorrectionLevel());
}

int TqxBarCodeQRCodeGenerator::GetBlockCount() {
    return QRCode::GetBlockCount(FVersion, GetSymbology()->ErrorCorrectionLevel());
}

int TqxBarCodeQRCodeGenerator::GetCharCountBits(int version) {
    // Takes an explicit version instead of FVersion, so callers can ask about other versions.
    return QRCode::GetCharCountBits(GetSymbology()->CompactionMode(), version);
}

void TqxBarCodeQRCodeGenerator::WriteModeIndicator(TqxBitArray& bits) {
    QRCode::WriteModeIndicator(bits, GetSymbology()->CompactionMode());
}

void TqxBarCodeQRCodeGenerator::WriteCharCount(TqxBitArray& bits, int count) {
    // The count's bit width follows FVersion. Writing at one version and laying out at another
    // would shift every data bit.
    QRCode::WriteCharCount(bits, GetSymbology()->CompactionMode(), FVersion, count);
}

void TqxBarCodeQRCodeGenerator::EncodeDataBits(TqxBitArray& bits, const String& text) {
    QRCode::EncodeDataBits(bits, text, GetSymbology()->CompactionMode(), FVersion);
}

void TqxBarCodeQRCodeGenerator::EncodeNumeric(TqxBitArray& bits, const String& text,
                                              int& position) {
    QRCode::EncodeNumeric(bits, text, position);
}

void TqxBarCodeQRCodeGenerator::EncodeAlphaNumeric(TqxBitArray& bits, const String& text,
                                                   int& position) {
    QRCode::EncodeAlphaNumeric(bits, text, position);
}

void TqxBarCodeQRCodeGenerator::EncodeByte(TqxBitArray& bits, const String& text, int& position) {
    QRCode::EncodeByte(bits, text, position);
}

void TqxBarCodeQRCodeGenerator::WriteBits(TqxBitArray& bits, unsigned value, int& position,
                                          int count) {
    QRCode::WriteBits(bits, value, position, count);
}

void TqxBarCodeQRCodeGenerator::AddPadCodewords(TqxBitArray& bits, int firstCodeword) {
    QRCode::AddPadCodewords(bits, firstCodeword);
}

QRCode::TCodewordBlocks TqxBarCodeQRCodeGenerator::SplitIntoBlocks(const TqxBitArray& bits) {
    // Splits by FVersion and the level, the same pair that GetECCodewordsPerBlock uses below.
    return QRCode::SplitIntoBlocks(bits, FVersion, GetSymbology()->ErrorCorrectionLevel());
}

QRCode::TCodewordBlocks
TqxBarCodeQRCodeGenerator::CalculateErrorCorrection(const QRCode::TCodewordBlocks& dataBlocks) {
    // The same number of error-correction codewords is added to each block, whatever the block's
    // data length.
    return QRCode::CalculateErrorCorrection(dataBlocks, GetECCodewordsPerBlock());
}

TqxBitArray TqxBarCodeQRCodeGenerator::InterleaveBlocks(const QRCode::TCodewordBlocks& dataBlocks,
                                                        const QRCode::TCodewordBlocks& ecBlocks) {
    return QRCode::InterleaveBlocks(dataBlocks, ecBlocks);
}

Tqx2DBitArray TqxBarCodeQRCodeGenerator::BuildMatrix(const String& text, int mask, bool maskingOn) {
    // Passes text, mode, level and FVersion together, so the matrix always matches the sizing done
    // with the same FVersion.
    return QRCode::BuildMatrix(text, GetSymbology()->CompactionMode(),
                               GetSymbology()->ErrorCorrectionLevel(), FVersion, mask, maskingOn);
}

int TqxBarCodeQRCodeGenerator::GetSymbolSize() {
    // The width, the height and the text offset all follow from this count.
    return QRCode::GetSymbolSize(FVersion);
}

void TqxBarCodeQRCodeGenerator::AddFinderPatterns(QRCode::TModuleGrid& matrix,
                                                  QRCode::TModuleGrid& functionMap) {
    QRCode::AddFinderPatterns(matrix, functionMap);
}

void TqxBarCodeQRCodeGenerator::AddAlignmentPatterns(QRCode::TModuleGrid& matrix,
                                                     QRCode::TModuleGrid& functionMap) {
    // Alignment positions depend on the version; the finder and timing patterns do not.
    QRCode::AddAlignmentPatterns(matrix, functionMap, FVersion);
}

void TqxBarCodeQRCodeGenerator::AddTimingPatterns(QRCode::TModuleGrid& matrix,
                                                  QRCode::TModuleGrid& functionMap) {
    QRCode::AddTimingPatterns(matrix, functionMap);
}

QRCode::TModuleGrid
TqxBarCodeQRCodeGenerator::ReserveVersionAreas(const QRCode::TModuleGrid& functionMap) {
    // The version areas are reserved from FVersion; the format areas need no version.
    return QRCode::ReserveVersionAreas(functionMap, FVersion);
}

QRCode::TModuleGrid
TqxBarCodeQRCodeGenerator::ReserveFormatAreas(const QRCode::TModuleGrid& maskMap) {
    return QRCode::ReserveFormatAreas(maskMap);
}

void TqxBarCodeQRCodeGenerator::PlaceDataBits(const TqxBitArray& bits,
                                              const QRCode::TModuleGrid& placementMap,
                                              QRCode::TModuleGrid& matrix) {
    QRCode::PlaceDataBits(bits, placementMap, matrix);
}

void TqxBarCodeQRCodeGenerator::AddVersionInformation(QRCode::TModuleGrid& matrix) {
    QRCode::AddVersionInformation(matrix, FVersion);
}

int TqxBarCodeQRCodeGenerator::ChooseMask(const QRCode::TModuleGrid& unmasked,
                                          const QRCode::TModuleGrid& maskMap) {
    // The level is passed because the format bits of each trial mask depend on it.
    return QRCode::ChooseMask(unmasked, maskMap, GetSymbology()->ErrorCorrectionLevel());
}

void TqxBarCodeQRCodeGenerator::ApplyMask(QRCode::TModuleGrid& matrix,
                                          const QRCode::TModuleGrid& maskMap, int mask) {
    // The level is passed as well, so the format information written with the mask matches it.
    QRCode::ApplyMask(matrix, maskMap, mask, GetSymbology()->ErrorCorrectionLevel());
}

bool TqxBarCodeQRCodeGenerator::CheckMaskCondition(int mask, int x, int y) {
    // Uses only the mask number and the coordinates, so it needs no symbology setting.
    return QRCode::CheckMaskCondition(mask, x, y);
}

void TqxBarCodeQRCodeGenerator::AddFormatInformation(QRCode::TModuleGrid& matrix,
                                                     std::string_view entry) {
    QRCode::AddFormatInformation(matrix, entry);
}
