#pragma once
// The settings of a QR Code symbol: the mode of its one segment, its error-correction level and
// its version (0 for the smallest that holds the text).

#include "barcode/core/BarCodeSymbology.h"
#include "barcode/qrcode/QRCodeTypes.h"

class TqxBarCodeQRCodeSymbology : public TqxCustomBarCodeSymbology {
public:
    static constexpr TqxQRCodeCompactionMode DefaultCompactionMode = qrmByte;
    static constexpr TqxQRCodeErrorCorrectionLevel DefaultErrorCorrectionLevel = eclM;
    static constexpr int DefaultVersion = 0;

    // qrmByte, eclM, version 0, and a TqxBarCodeQRCodeGenerator once constructed.
    TqxBarCodeQRCodeSymbology() = default;

    // The display settings from any symbology; from a QR Code symbology also its mode, level and
    // version, as they are. No change notification.
    void Assign(const TPersistent* source) override;
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;

    // Writers store a different value and call Changed; an equal value does nothing.
    TqxQRCodeCompactionMode CompactionMode() const { return FCompactionMode; }
    void SetCompactionMode(TqxQRCodeCompactionMode value);
    TqxQRCodeErrorCorrectionLevel ErrorCorrectionLevel() const { return FErrorCorrectionLevel; }
    void SetErrorCorrectionLevel(TqxQRCodeErrorCorrectionLevel value);
    // 0 chooses the smallest version that holds the text, 1 to 40 fixes it. A value outside 0 to
    // 40 is ignored.
    int Version() const { return FVersion; }
    void SetVersion(int value);

private:
    TqxQRCodeCompactionMode FCompactionMode = DefaultCompactionMode;
    TqxQRCodeErrorCorrectionLevel FErrorCorrectionLevel = DefaultErrorCorrectionLevel;
    int FVersion = DefaultVersion;
};
