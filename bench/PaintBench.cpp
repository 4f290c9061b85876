// Text -> symbol painted into a bitmap, the path that every user of the library takes, side by
// side with libzint's ZBarcode_Encode_and_Buffer at the same module size (encoding included on
// both sides):
//   QR Code at 5 px per module, level M, byte mode, on texts of 46 (a key URI), 400 and 2200 bytes;
//   Code 128 (12 and 55 characters) and EAN-13 at module width 2, 100 px high, without text.
// Ours is the symbology's CalculateSize, a bitmap of that size and Paint through a canvas wrapper.
// Before timing, each painted symbol is read back with zxing-cpp, so a fast wrong picture fails.

#define ZX_USE_UTF8 // Result::text() as UTF-8
#include "barcode/linear/BarCode128.h"
#include "barcode/linear/BarCodeEANUPC.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "bench/SampleText.h"
#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/BitmapLuminance.h"
#include "tests/support/LinearTestSupport.h"
#include "tests/support/QRCodeReader.h"

#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <zint.h>

namespace {

constexpr int QRModulePixels = 5;
constexpr int LinearModuleWidth = 2;
constexpr int LinearHeight = 100;

// The QR Code texts; 46 bytes is the program's key URI with a 16-character secret.
std::string QRCodeText(std::size_t length) {
    return length == 46 ? "otpauth://totp/quorlix?secret=JBSWY3DPEHPK3PXP" : SampleText(length);
}

// Code 128 texts: letters and digits, as on a shipping label.
std::string Code128Text(std::size_t length) {
    const std::string pattern = "SHIP-0042-ABCDEFGH-7731-XYZ-";
    std::string text;
    while (text.size() < length)
        text += pattern;
    return text.substr(0, length);
}

const std::string EAN13Text = "590123412345"; // the check digit, 7, is computed

struct TOurSymbol {
    std::unique_ptr<TqxCustomBarCodeSymbology> Symbology;
    String Text;
    bool Stretched = false; // linear symbols: the bars stretched to LinearHeight
};

TOurSymbol OurQRCode(const std::string& text) {
    TOurSymbol symbol{NewSymbology<TqxBarCodeQRCodeSymbology>(QRModulePixels), Utf8Decode(text)};
    symbol.Symbology->SetShowText(false);
    return symbol;
}

template <class T> TOurSymbol OurLinear(const std::string& text) {
    TOurSymbol symbol{NewSymbology<T>(LinearModuleWidth), Utf8Decode(text), true};
    symbol.Symbology->SetShowText(false);
    symbol.Symbology->SetFitMode(ifmStretch);
    return symbol;
}

// Sizes the symbol, makes a white bitmap of its size (LinearHeight high for a linear symbol) and
// paints it there.
bool PaintOurs(TOurSymbol& symbol, const TFont& font, TBitmap& bitmap) {
    int width = 0;
    int height = 0;
    if (symbol.Symbology->CalculateSize(symbol.Text, font, width, height) != bceNone)
        return false;
    if (symbol.Stretched)
        height = LinearHeight;
    bitmap.SetSize(width, height);
    TqcCanvas canvas(&bitmap.Canvas());
    return symbol.Symbology->Paint(&canvas, {0, 0, width, height}, symbol.Text, font) == bceNone;
}

// What zxing-cpp reads in the bitmap, empty when it finds nothing.
std::string ReadBack(TBitmap& bitmap, ZXing::BarcodeFormat format) {
    const std::vector<std::uint8_t> luminance = BitmapLuminance(bitmap);
    if (format == ZXing::BarcodeFormat::QRCode) {
        const auto read = ReadQRCode(luminance.data(), bitmap.Width(), bitmap.Height());
        return read ? read->Bytes : std::string();
    }
    const ZXing::ImageView image(luminance.data(), bitmap.Width(), bitmap.Height(),
                                 ZXing::ImageFormat::Lum);
    const ZXing::Result result = ZXing::ReadBarcode(image, ZXing::DecodeHints().setFormats(format));
    return result.isValid() ? result.text() : std::string();
}

void RunOurs(benchmark::State& state, TOurSymbol symbol, ZXing::BarcodeFormat format,
             const std::string& expected) {
    const TFont font;
    {
        TBitmap check;
        if (!PaintOurs(symbol, font, check) || ReadBack(check, format) != expected) {
            state.SkipWithError("the painted symbol does not read back");
            return;
        }
    }
    for (auto _ : state) {
        TBitmap bitmap;
        if (!PaintOurs(symbol, font, bitmap))
            state.SkipWithError("paint failed");
        benchmark::DoNotOptimize(bitmap);
    }
}

void RunZint(benchmark::State& state, int barcode, const std::string& text) {
    zint_symbol* symbol = ZBarcode_Create();
    for (auto _ : state) {
        ZBarcode_Clear(symbol);
        symbol->symbology = barcode;
        symbol->show_hrt = 0;
        symbol->output_options = BARCODE_QUIET_ZONES;
        if (barcode == BARCODE_QRCODE) {
            symbol->option_1 = 2; // level M
            symbol->scale = QRModulePixels / 2.0f;
        } else {
            symbol->scale = LinearModuleWidth / 2.0f;
            symbol->height = LinearHeight / static_cast<float>(LinearModuleWidth);
        }
        if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()), 0) >= ZINT_ERROR)
            state.SkipWithError(symbol->errtxt);
        benchmark::DoNotOptimize(symbol->bitmap);
    }
    ZBarcode_Delete(symbol);
}

void QRCodeOurs(benchmark::State& state) {
    const std::string text = QRCodeText(static_cast<std::size_t>(state.range(0)));
    RunOurs(state, OurQRCode(text), ZXing::BarcodeFormat::QRCode, text);
}

void QRCodeZint(benchmark::State& state) {
    RunZint(state, BARCODE_QRCODE, QRCodeText(static_cast<std::size_t>(state.range(0))));
}

void Code128Ours(benchmark::State& state) {
    const std::string text = Code128Text(static_cast<std::size_t>(state.range(0)));
    RunOurs(state, OurLinear<TqxBarCode128Symbology>(text), ZXing::BarcodeFormat::Code128, text);
}

void Code128Zint(benchmark::State& state) {
    RunZint(state, BARCODE_CODE128, Code128Text(static_cast<std::size_t>(state.range(0))));
}

void EAN13Ours(benchmark::State& state) {
    RunOurs(state, OurLinear<TqxBarCodeEAN13Symbology>(EAN13Text), ZXing::BarcodeFormat::EAN13,
            EAN13Text + "7");
}

void EAN13Zint(benchmark::State& state) {
    RunZint(state, BARCODE_EANX, EAN13Text);
}

} // namespace

BENCHMARK(QRCodeOurs)->Arg(46)->Arg(400)->Arg(2200)->Unit(benchmark::kMicrosecond);
BENCHMARK(QRCodeZint)->Arg(46)->Arg(400)->Arg(2200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Code128Ours)->Arg(12)->Arg(55)->Unit(benchmark::kMicrosecond);
BENCHMARK(Code128Zint)->Arg(12)->Arg(55)->Unit(benchmark::kMicrosecond);
BENCHMARK(EAN13Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(EAN13Zint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
