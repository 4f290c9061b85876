/*
 * Registers the QR Code symbology's three settings (mode, error-correction level and version) with
 * the published-property registry under their names and defaults, and implements copying and the
 * checked writers. Assign copies the base display settings first and then the three fields.
 * GetGeneratorClass names TqxBarCodeQRCodeGenerator as the generator class.
 */
#include "barcode/qrcode/QRCodeSymbology.h"

#include "barcode/qrcode/QRCodeGenerator.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "platform/rtl/Published.h"

#include <string_view>

namespace {

// Listed in the order of the enumeration's values, and so is the next array; reordering only one
// of an array and its enum would pair names with the wrong values.
constexpr std::u16string_view kCompactionModeNames[] = {u"qrmNumeric", u"qrmAlphaNumeric",
                                                        u"qrmByte"};
constexpr std::u16string_view kErrorCorrectionLevelNames[] = {u"eclL", u"eclM", u"eclQ", u"eclH"};

using TSymbology = TqxBarCodeQRCodeSymbology;

// Initialised during static initialisation, so the chain runs and Register is called once when
// this unit is loaded; nothing reads the bool itself.
const bool kPublished =
    TPublished<TSymbology>()
        .Enumeration(u"CompactionMode", &TSymbology::CompactionMode, &TSymbology::SetCompactionMode,
                     kCompactionModeNames)
        .Default(TSymbology::DefaultCompactionMode)
        .Enumeration(u"ErrorCorrectionLevel", &TSymbology::ErrorCorrectionLevel,
                     &TSymbology::SetErrorCorrectionLevel, kErrorCorrectionLevelNames)
        .Default(TSymbology::DefaultErrorCorrectionLevel)
        .Integer(u"Version", &TSymbology::Version, &TSymbology::SetVersion)
        .Default(TSymbology::DefaultVersion)
        .Register();

} // namespace

void TqxBarCodeQRCodeSymbology::Assign(const TPersistent* source) {
    TqxCustomBarCodeSymbology::Assign(source);
    // For a source of another symbology the cast yields null, so only the base settings are
    // copied.
    if (const auto* qrCode = dynamic_cast<const TqxBarCodeQRCodeSymbology*>(source)) {
        FCompactionMode = qrCode->FCompactionMode;
        FErrorCorrectionLevel = qrCode->FErrorCorrectionLevel;
        FVersion = qrCode->FVersion;
    }
}

TqxCustomBarCodeGeneratorClass TqxBarCodeQRCodeSymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeQRCodeGenerator, TqxCustomBarCodeGenerator>();
}

void TqxBarCodeQRCodeSymbology::SetCompactionMode(TqxQRCodeCompactionMode value) {
    Store(FCompactionMode, value);
}

void TqxBarCodeQRCodeSymbology::SetErrorCorrectionLevel(TqxQRCodeErrorCorrectionLevel value) {
    Store(FErrorCorrectionLevel, value);
}

// SetVersion(41) or SetVersion(-1) returns without storing and leaves the old version, while 0 is
// kept as the automatic choice.
void TqxBarCodeQRCodeSymbology::SetVersion(int value) {
    if (value < 0 || value > QRCode::kMaxVersion)
        return;
    Store(FVersion, value);
}
