// The data encoding and the matrix operations of the QR Code generator: each hands the QR Code
// engine the version in use and the settings of the symbology lent for the call.

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeGenerator.h"
#include "barcode/qrcode/QRCodeMasking.h"
#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeReedSolomon.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "barcode/qrcode/QRCodeTables.h"

using namespace QRCode;

namespace {

// Reads the compaction mode through the typed symbology. Every engine member below takes its mode
// from this one place.
TqxQRCodeCompactionMode ModeOf(const TqxBarCodeQRCodeSymbology* symbology) {
    return symbology->CompactionMode();
}

// The counterpart of ModeOf for the error correction level.
TqxQRCodeErrorCorrectionLevel LevelOf(const TqxBarCodeQRCodeSymbology* symbology) {
    return symbology->ErrorCorrectionLevel();
}

} // namespace

int TqxBarCodeQRCodeGenerator::CalculateVersion(const String& text) {
    // The mode and level are both read from the symbology at the moment of this call.
    const int version =
        QRCode::CalculateVersion(text, ModeOf(GetSymbology()), LevelOf(GetSymbology()));
    // A zero result means no version fits. The symbology's Version then takes its place, and it is
    // 0 whenever the automatic choice runs.
    return version != 0 ? version : GetSymbology()->Version();
}

TqxBitArray TqxBarCodeQRCodeGenerator::EncodeData(const String& text) {
    // Uses the field FVersion rather than a fresh choice. SetVersionInUse must run before this.
    return QRCode::EncodeData(text, ModeOf(GetSymbology()), LevelOf(GetSymbology()), FVersion);
}

int TqxBarCodeQRCodeGenerator::GetDataCodewordCount() {
    // The data codeword count for FVersion and the level. The encoder's bit stream holds 8 bits
    // for each of these codewords.
    return QRCode::GetDataCodewordCount(FVersion, LevelOf(GetSymbology()));
}

int TqxBarCodeQRCodeGenerator::GetECCodewordsPerBlock() {
    return QRCode::GetECCodewordsPerBlock(FVersion, LevelOf(GetSymbology()));
}

int TqxBarCodeQRCodeGenerator::GetBlockCount() {
    return QRCode::GetBlockCount(FVersion, LevelOf(GetSymbology()));
}

int TqxBarCodeQRCodeGenerator::GetCharCountBits(int version) {
    // The character-count width for the symbology's mode at the version given. FVersion is not
    // used here.
    return QRCode::GetCharCountBits(ModeOf(GetSymbology()), version);
}

void TqxBarCodeQRCodeGenerator::WriteModeIndicator(TqxBitArray& bits) {
    QRCode::WriteModeIndicator(bits, ModeOf(GetSymbology()));
}

void TqxBarCodeQRCodeGenerator::WriteCharCount(TqxBitArray& bits, int count) {
    // The count is written in the width that FVersion gives. The data bits start right after it.
    QRCode::WriteCharCount(bits, ModeOf(GetSymbology()), FVersion, count);
}

void TqxBarCodeQRCodeGenerator::EncodeDataBits(TqxBitArray& bits, const String& text) {
    QRCode::EncodeDataBits(bits, text, ModeOf(GetSymbology()), FVersion);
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

TCodewordBlocks TqxBarCodeQRCodeGenerator::SplitIntoBlocks(const TqxBitArray& bits) {
    // Splitting follows FVersion and the level, the same pair that EncodeData and BuildMatrix use.
    return QRCode::SplitIntoBlocks(bits, FVersion, LevelOf(GetSymbology()));
}

TCodewordBlocks
TqxBarCodeQRCodeGenerator::CalculateErrorCorrection(const TCodewordBlocks& dataBlocks) {
    // The error-correction length is looked up from the same version and level that split the
    // data.
    return QRCode::CalculateErrorCorrection(dataBlocks, GetECCodewordsPerBlock());
}

TqxBitArray TqxBarCodeQRCodeGenerator::InterleaveBlocks(const TCodewordBlocks& dataBlocks,
                                                        const TCodewordBlocks& ecBlocks) {
    return QRCode::InterleaveBlocks(dataBlocks, ecBlocks);
}

Tqx2DBitArray TqxBarCodeQRCodeGenerator::BuildMatrix(const String& text, int mask, bool maskingOn) {
    // The whole matrix follows FVersion, so it matches the sizing done with that version.
    return QRCode::BuildMatrix(text, ModeOf(GetSymbology()), LevelOf(GetSymbology()), FVersion,
                               mask, maskingOn);
}

int TqxBarCodeQRCodeGenerator::GetSymbolSize() {
    // The module count of one side of the symbol, without quiet zones.
    return QRCode::GetSymbolSize(FVersion);
}

void TqxBarCodeQRCodeGenerator::AddFinderPatterns(TModuleGrid& matrix, TModuleGrid& functionMap) {
    QRCode::AddFinderPatterns(matrix, functionMap);
}

void TqxBarCodeQRCodeGenerator::AddAlignmentPatterns(TModuleGrid& matrix,
                                                     TModuleGrid& functionMap) {
    // Only the alignment patterns depend on the version; the finder and timing patterns do not.
    QRCode::AddAlignmentPatterns(matrix, functionMap, FVersion);
}

void TqxBarCodeQRCodeGenerator::AddTimingPatterns(TModuleGrid& matrix, TModuleGrid& functionMap) {
    QRCode::AddTimingPatterns(matrix, functionMap);
}

TModuleGrid TqxBarCodeQRCodeGenerator::ReserveVersionAreas(const TModuleGrid& functionMap) {
    // The version areas are reserved according to FVersion.
    return QRCode::ReserveVersionAreas(functionMap, FVersion);
}

TModuleGrid TqxBarCodeQRCodeGenerator::ReserveFormatAreas(const TModuleGrid& maskMap) {
    return QRCode::ReserveFormatAreas(maskMap);
}

void TqxBarCodeQRCodeGenerator::PlaceDataBits(const TqxBitArray& bits,
                                              const TModuleGrid& placementMap,
                                              TModuleGrid& matrix) {
    QRCode::PlaceDataBits(bits, placementMap, matrix);
}

void TqxBarCodeQRCodeGenerator::AddVersionInformation(TModuleGrid& matrix) {
    QRCode::AddVersionInformation(matrix, FVersion);
}

int TqxBarCodeQRCodeGenerator::ChooseMask(const TModuleGrid& unmasked, const TModuleGrid& maskMap) {
    // The level goes in because the format information of each candidate mask depends on it.
    return QRCode::ChooseMask(unmasked, maskMap, LevelOf(GetSymbology()));
}

void TqxBarCodeQRCodeGenerator::ApplyMask(TModuleGrid& matrix, const TModuleGrid& maskMap,
                                          int mask) {
    // The level goes in here too, so the mask and the format bits written with it agree.
    QRCode::ApplyMask(matrix, maskMap, mask, LevelOf(GetSymbology()));
}

bool TqxBarCodeQRCodeGenerator::CheckMaskCondition(int mask, int x, int y) {
    // Depends only on the mask number and the coordinates, so it needs no settings from the
    // symbology.
    return QRCode::CheckMaskCondition(mask, x, y);
}

void TqxBarCodeQRCodeGenerator::AddFormatInformation(TModuleGrid& matrix, std::string_view entry) {
    QRCode::AddFormatInformation(matrix, entry);
}
