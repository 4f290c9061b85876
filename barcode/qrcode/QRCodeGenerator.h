#pragma once
// The QR Code generator: fixes the version in use at the start of every size and paint call,
// tests the text against it, sizes the symbol with a quiet zone of 3 modules on every side (not
// the 4 of ISO/IEC 18004) and square modules, fits it into the bounds with its aspect kept, and
// paints one rectangle per dark module and, when the symbology shows it, the text below.
//
// The data encoding and the matrix with its masks are members of the generator as well; they
// work on the QR Code engine (namespace QRCode) with the version in use and the settings of the
// symbology lent for the call. Nothing is cached: every call encodes and lays out again.

#include "barcode/core/BarCodeGenerator.h"
#include "barcode/core/BitArray.h"
#include "barcode/qrcode/QRCodeBlocks.h"
#include "barcode/qrcode/QRCodeModuleGrid.h"
#include "barcode/qrcode/QRCodeTypes.h"

#include <string_view>

class TqxBarCodeQRCodeSymbology;

class TqxBarCodeQRCodeGenerator : public TqxCustomBarCodeGenerator {
public:
    // The symbol's natural size, or 100 x 40 pixels when the text does not pass CheckText; the
    // result of CheckText either way. A size that no rectangle holds (IsOutOfRange) is
    // bceBoundsTooSmall with 100 x 40 pixels.
    TqxBarCodeErrorType CalculateSize(const String& text, TqxCustomBarCodeSymbology* symbology,
                                      const TFont& font, int& width, int& height) override;
    // The framework's paint sequence, after fixing the version in use. A symbology set to
    // ifmStretch is switched to ifmProportionalStretch for good (without a change notification),
    // so a symbol is never stretched unevenly.
    TqxBarCodeErrorType Paint(TqxBarCodeCustomPainter* painter, const TRect& bounds,
                              const String& text, TqxCustomBarCodeSymbology* symbology,
                              const TFont& font) override;

protected:
    // The capacity and character test of the version in use; version 0 fails it.
    TqxBarCodeErrorType CheckText(const String& text) override;
    // bceBoundsTooSmall when rect is smaller than the scaled symbol of the empty text, so the
    // text's width does not count, or no rectangle holds that symbol (IsOutOfRange); rect is
    // then left as it is. Otherwise rect becomes the scaled size of the symbol with its text,
    // centred in rect as it was; a text wider than the bounds makes it reach past them.
    TqxBarCodeErrorType CheckBounds(const String& text, const TFont& font, TRect& rect) override;
    // (n + 6) * ModuleWidth
    int GetBarCodeWidth(const String& text) override;
    // Square without the text; with it, at least the text's width, and below the symbol one
    // ModuleWidth of gap and the text's height.
    TSize CalculateBarCodeSize(const String& text, const TFont& font) override;
    // One rectangle per dark module of a freshly built matrix. Module edges advance by repeated
    // single-precision addition and each is rounded on its own, so neighbouring modules share
    // their edges with neither gap nor overlap.
    void DrawBarCode(const TRect& rect, const String& text,
                     const TqxBarCodeModuleSize& moduleSize) override;
    // Below the bottom quiet zone, centred, cut with an ellipsis when too wide (DT_CENTER,
    // DT_BOTTOM, DT_END_ELLIPSIS; without DT_SINGLELINE, DT_BOTTOM does nothing).
    void DrawText(const String& text, const TRect& rect, const TqxBarCodeModuleSize& moduleSize,
                  const TFont& font) override;
    int GetBottomQuietZone() override;
    int GetLeftQuietZone() override;
    int GetRightQuietZone() override;
    int GetTopQuietZone() override;

    TqxBarCodeQRCodeSymbology* GetSymbology() const;

    // --- Data encoding, for the version in use and the symbology's mode and level ---

    // The smallest version whose capacity, counted at 8 bits per UTF-8 byte in every mode, holds
    // the text; otherwise the symbology's Version, which is 0 whenever this runs.
    int CalculateVersion(const String& text);
    // The final interleaved codeword bits of a text that CheckText accepts.
    TqxBitArray EncodeData(const String& text);
    int GetDataCodewordCount();
    int GetECCodewordsPerBlock();
    int GetBlockCount();
    // The character-count length of the symbology's mode at the version.
    int GetCharCountBits(int version);
    void WriteModeIndicator(TqxBitArray& bits);
    void WriteCharCount(TqxBitArray& bits, int count);
    void EncodeDataBits(TqxBitArray& bits, const String& text);
    void EncodeNumeric(TqxBitArray& bits, const String& text, int& position);
    void EncodeAlphaNumeric(TqxBitArray& bits, const String& text, int& position);
    void EncodeByte(TqxBitArray& bits, const String& text, int& position);
    void WriteBits(TqxBitArray& bits, unsigned value, int& position, int count);
    void AddPadCodewords(TqxBitArray& bits, int firstCodeword);
    QRCode::TCodewordBlocks SplitIntoBlocks(const TqxBitArray& bits);
    QRCode::TCodewordBlocks CalculateErrorCorrection(const QRCode::TCodewordBlocks& dataBlocks);
    TqxBitArray InterleaveBlocks(const QRCode::TCodewordBlocks& dataBlocks,
                                 const QRCode::TCodewordBlocks& ecBlocks);

    // --- Matrix and masking, for the version in use and the symbology's level ---

    // matrix[x][y], bit1 dark; mask -1 chooses the mask, 0 to 7 uses that one; masking off leaves
    // the data unmasked and the format areas light.
    Tqx2DBitArray BuildMatrix(const String& text, int mask, bool maskingOn);
    // 4 * version in use + 17
    int GetSymbolSize();
    void AddFinderPatterns(QRCode::TModuleGrid& matrix, QRCode::TModuleGrid& functionMap);
    void AddAlignmentPatterns(QRCode::TModuleGrid& matrix, QRCode::TModuleGrid& functionMap);
    void AddTimingPatterns(QRCode::TModuleGrid& matrix, QRCode::TModuleGrid& functionMap);
    QRCode::TModuleGrid ReserveVersionAreas(const QRCode::TModuleGrid& functionMap);
    QRCode::TModuleGrid ReserveFormatAreas(const QRCode::TModuleGrid& maskMap);
    void PlaceDataBits(const TqxBitArray& bits, const QRCode::TModuleGrid& placementMap,
                       QRCode::TModuleGrid& matrix);
    void AddVersionInformation(QRCode::TModuleGrid& matrix);
    int ChooseMask(const QRCode::TModuleGrid& unmasked, const QRCode::TModuleGrid& maskMap);
    void ApplyMask(QRCode::TModuleGrid& matrix, const QRCode::TModuleGrid& maskMap, int mask);
    bool CheckMaskCondition(int mask, int x, int y);
    void AddFormatInformation(QRCode::TModuleGrid& matrix, std::string_view entry);

    // The version in use: 1 to 40, or 0 when the automatic choice found none. Set at the start of
    // every size and paint call, and left in place afterwards.
    int FVersion = 0;

private:
    // The symbology's Version, or the automatic choice when that is 0.
    void SetVersionInUse(const String& text);
};
