// libFuzzer target over all thirteen symbologies, reached as a layout file reaches them: the
// class found by its name in the symbology registry, the settings, a text, a caller's font and
// bounds. The input:
//   byte 0: symbology (mod 13, the class names below); byte 1: bit 0 ShowText, bits 1-2 fit mode,
//   bits 3-4 Code 128 character set or QR Code level, bit 5 Checksum, bit 6 the text is UTF-16
//   code units in byte pairs (clear: one code unit per byte), bit 7 a font turned by 90 degrees;
//   bytes 2-5: module width (any int); bytes 6-8: font height (-2^23 to 2^23 - 1);
//   bytes 9-12: bounds left, top, width, height (one byte each, in units of 16 pixels, the
//   width and height from 0); byte 13: QR Code version (mod 41) and mode (div 41, mod 3), or the
//   wide/narrow ratio;
//   the rest: the text.
// Each input must end in a size or an error of the library, never a hang or undefined
// behaviour. For a module width of 1 or more, a size given as bceNone is positive and within
// MaxBarCodeExtent, and bounds of exactly that size hold the symbol at its natural size.

#include "barcode/BarCodeSymbologyRegistry.h"
#include "barcode/core/BarCodeExtent.h"
#include "barcode/linear/BarCode128.h"
#include "barcode/linear/BarCodeITFTypeSymbology.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "fuzz/FuzzText.h"
#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::array<const char16_t*, 13> ClassNames{
    u"TqxBarCodeEAN13Symbology",  u"TqxBarCodeEAN8Symbology",
    u"TqxBarCodeUPCASymbology",   u"TqxBarCodeUPCESymbology",
    u"TqxBarCode128Symbology",    u"TqxBarCodeInterleaved2Of5Symbology",
    u"TqxBarCode39Symbology",     u"TqxBarCode39ExtendedSymbology",
    u"TqxBarCode93Symbology",     u"TqxBarCode93ExtendedSymbology",
    u"TqxBarCodeMSISymbology",    u"TqxBarCode11Symbology",
    u"TqxBarCodeQRCodeSymbology",
};

constexpr std::size_t HeaderSize = 14;
// Pixels per unit of the bounds bytes: bounds reach 4,080 pixels, enough for every fit mode to
// scale up and down, and a bitmap of 64 x 64 pixels clips what is painted outside it.
constexpr int BoundsUnit = 16;
constexpr int BitmapSize = 64;

void Fail(const char* what) {
    std::fprintf(stderr, "symbology fuzzer: %s\n", what);
    std::abort();
}

std::int32_t Int32At(const std::uint8_t* data) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(data[0]) | data[1] << 8 |
                                     data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24);
}

// A 24-bit signed value.
int Int24At(const std::uint8_t* data) {
    const int value = data[0] | data[1] << 8 | data[2] << 16;
    return value >= 1 << 23 ? value - (1 << 24) : value;
}

void ApplyOwnSettings(TqxCustomBarCodeSymbology& symbology, std::uint8_t flags,
                      std::uint8_t extra) {
    const int choice = (flags >> 3) & 3;
    if (auto* code128 = dynamic_cast<TqxBarCode128Symbology*>(&symbology))
        code128->SetCharacterSet(static_cast<TqxBarCode128CharacterSet>(choice));
    if (auto* wideNarrow = dynamic_cast<TqxBarCodeITFTypeSymbology*>(&symbology)) {
        wideNarrow->SetChecksum((flags & 0x20) != 0);
        wideNarrow->SetWideNarrowRatio(1.5f + static_cast<float>(extra) / 128);
    }
    if (auto* qrCode = dynamic_cast<TqxBarCodeQRCodeSymbology*>(&symbology)) {
        qrCode->SetErrorCorrectionLevel(static_cast<TqxQRCodeErrorCorrectionLevel>(choice));
        qrCode->SetCompactionMode(static_cast<TqxQRCodeCompactionMode>(extra / 41 % 3));
        qrCode->SetVersion(extra % 41);
    }
}

bool IsErrorType(TqxBarCodeErrorType error) {
    return error <= bceBoundsTooSmall;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize)
        return 0;
    const TqxCustomBarCodeSymbologyClass symbologyClass =
        GetRegisteredBarCodeSymbologies().FindByClassName(ClassNames[data[0] % ClassNames.size()]);
    if (symbologyClass == nullptr)
        Fail("a symbology class is not registered");
    const std::unique_ptr<TqxCustomBarCodeSymbology> symbology = symbologyClass->Create();

    const std::uint8_t flags = data[1];
    symbology->SetShowText((flags & 1) != 0);
    symbology->SetFitMode(static_cast<TqxBarCodeFitMode>((flags >> 1) & 3));
    symbology->SetModuleWidth(Int32At(data + 2));
    ApplyOwnSettings(*symbology, flags, data[13]);

    TFont font;
    font.SetHeight(Int24At(data + 6));
    font.SetOrientation((flags & 0x80) != 0 ? 900 : 0);
    const int left = (data[9] - 128) * BoundsUnit;
    const int top = (data[10] - 128) * BoundsUnit;
    const TRect bounds{left, top, left + data[11] * BoundsUnit, top + data[12] * BoundsUnit};
    const String text = FuzzText(data + HeaderSize, size - HeaderSize, (flags & 0x40) != 0);

    int width = 0;
    int height = 0;
    const TqxBarCodeErrorType sized = symbology->CalculateSize(text, font, width, height);
    if (!IsErrorType(sized))
        Fail("CalculateSize gives no error type");
    // Module widths below 1, which the barcode properties never hold, lie outside the
    // framework's range: their sizes mean nothing, but must come without undefined behaviour.
    const bool inRange = symbology->ModuleWidth() >= 1;
    if (inRange && sized == bceNone &&
        (width <= 0 || height <= 0 || width > MaxBarCodeExtent || height > MaxBarCodeExtent))
        Fail("CalculateSize gives a size outside the coordinate range");

    TBitmap bitmap;
    bitmap.SetSize(BitmapSize, BitmapSize);
    TqcCanvas canvas(&bitmap.Canvas());
    if (!IsErrorType(symbology->Paint(&canvas, bounds, text, font)))
        Fail("Paint gives no error type");

    // At its natural size, unscaled, the symbol always fits. Kept to sizes whose text rectangles
    // stay far from the ends of the int range.
    constexpr int LargestNaturalSize = 1 << 24;
    if (inRange && sized == bceNone && width <= LargestNaturalSize &&
        height <= LargestNaturalSize) {
        symbology->SetFitMode(ifmNormal);
        const TRect natural{0, 0, width, height};
        if (symbology->Paint(&canvas, natural, text, font) != bceNone)
            Fail("the symbol does not fit into bounds of its own natural size");
    }
    return 0;
}
