#pragma once
// What the QR Code generator and symbology tests share: a symbology made through its class
// reference, the generator with its protected operations opened up, and a symbol painted through
// the symbology into a bitmap and read back with zxing-cpp.

#include "barcode/qrcode/QRCodeGenerator.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "tests/support/LinearTestSupport.h"
#include "tests/support/QRCodeReader.h"

#include <memory>
#include <optional>

// A QR Code symbology as the barcode properties create one, with these settings; text hidden.
std::unique_ptr<TqxBarCodeQRCodeSymbology>
NewQRCodeSymbology(int moduleWidth, TqxQRCodeCompactionMode mode = qrmByte,
                   TqxQRCodeErrorCorrectionLevel level = eclM, int version = 0);

class TOpenQRCodeGenerator : public TqxBarCodeQRCodeGenerator {
public:
    using TqxBarCodeQRCodeGenerator::AddAlignmentPatterns;
    using TqxBarCodeQRCodeGenerator::AddFinderPatterns;
    using TqxBarCodeQRCodeGenerator::AddFormatInformation;
    using TqxBarCodeQRCodeGenerator::AddPadCodewords;
    using TqxBarCodeQRCodeGenerator::AddTimingPatterns;
    using TqxBarCodeQRCodeGenerator::AddVersionInformation;
    using TqxBarCodeQRCodeGenerator::ApplyMask;
    using TqxBarCodeQRCodeGenerator::BuildMatrix;
    using TqxBarCodeQRCodeGenerator::CalculateErrorCorrection;
    using TqxBarCodeQRCodeGenerator::CalculateVersion;
    using TqxBarCodeQRCodeGenerator::CheckMaskCondition;
    using TqxBarCodeQRCodeGenerator::ChooseMask;
    using TqxBarCodeQRCodeGenerator::DrawBarCode;
    using TqxBarCodeQRCodeGenerator::EncodeAlphaNumeric;
    using TqxBarCodeQRCodeGenerator::EncodeByte;
    using TqxBarCodeQRCodeGenerator::EncodeData;
    using TqxBarCodeQRCodeGenerator::EncodeDataBits;
    using TqxBarCodeQRCodeGenerator::EncodeNumeric;
    using TqxBarCodeQRCodeGenerator::FVersion;
    using TqxBarCodeQRCodeGenerator::GetBarCodeWidth;
    using TqxBarCodeQRCodeGenerator::GetBlockCount;
    using TqxBarCodeQRCodeGenerator::GetCharCountBits;
    using TqxBarCodeQRCodeGenerator::GetDataCodewordCount;
    using TqxBarCodeQRCodeGenerator::GetECCodewordsPerBlock;
    using TqxBarCodeQRCodeGenerator::GetSymbology;
    using TqxBarCodeQRCodeGenerator::GetSymbolSize;
    using TqxBarCodeQRCodeGenerator::InterleaveBlocks;
    using TqxBarCodeQRCodeGenerator::PlaceDataBits;
    using TqxBarCodeQRCodeGenerator::ReserveFormatAreas;
    using TqxBarCodeQRCodeGenerator::ReserveVersionAreas;
    using TqxBarCodeQRCodeGenerator::SplitIntoBlocks;
    using TqxBarCodeQRCodeGenerator::WriteBits;
    using TqxBarCodeQRCodeGenerator::WriteCharCount;
    using TqxBarCodeQRCodeGenerator::WriteModeIndicator;

    // Runs step with the symbology and the painter lent, as during a call, and the version in use
    // set to version.
    template <class Step>
    auto With(TqxBarCodeQRCodeSymbology* symbology, TqxBarCodeCustomPainter* painter, int version,
              Step step) {
        const TCallScope scope(*this, symbology, painter);
        FVersion = version;
        return step();
    }
};

struct TPaintedQRCode {
    TqxBarCodeErrorType Painted = bceNone;
    std::optional<TDecodedQRCode> Decoded;
};

// Paints the text into bounds on a white bitmap that leaves margin pixels beyond the bounds'
// right and bottom edges, through the symbology's canvas painter, and reads the bitmap back.
TPaintedQRCode PaintAndReadQRCode(TqxBarCodeQRCodeSymbology& symbology, const String& text,
                                  const TRect& bounds, int margin = 8);
