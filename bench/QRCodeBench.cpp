// Text -> finished masked QR Code matrix, side by side with libqrencode and qrcodegen: byte mode,
// level M, automatic version and mask, on texts of 46, 300 and 2300 bytes.

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeMatrix.h"
#include "bench/SampleText.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <qrcodegen/qrcodegen.hpp>
#include <qrencode.h>
#include <string>
#include <vector>

namespace {

// Each iteration chooses the version, checks the text and builds the matrix. The text is decoded
// once, outside the loop, so UTF-8 decoding is not timed.
void Ours(benchmark::State& state) {
    const String text = Utf8Decode(SampleText(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        const int version = QRCode::CalculateVersion(text, qrmByte, eclM);
        if (QRCode::CheckText(text, qrmByte, eclM, version) != bceNone)
            state.SkipWithError("text rejected");
        // A mask of -1 lets the builder choose the mask, matching the automatic mask of the other
        // two libraries.
        const Tqx2DBitArray matrix = QRCode::BuildMatrix(text, qrmByte, eclM, version, -1, true);
        benchmark::DoNotOptimize(matrix.data());
    }
}

void Libqrencode(benchmark::State& state) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        QRcode* code =
            QRcode_encodeData(static_cast<int>(text.size()),
                              reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M);
        if (code == nullptr)
            state.SkipWithError("libqrencode failed");
        else
            benchmark::DoNotOptimize(code->data);
        // Runs on every iteration, so each QRcode is released before the next encoding.
        QRcode_free(code);
    }
}

void Qrcodegen(benchmark::State& state) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    // The bytes are copied once, outside the loop, so only segment building and encoding are
    // timed.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    for (auto _ : state) {
        // A single byte segment at MEDIUM level, matching byte mode and level M; encodeSegments
        // picks the version and mask itself.
        const std::vector<qrcodegen::QrSegment> segments{qrcodegen::QrSegment::makeBytes(bytes)};
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeSegments(segments, qrcodegen::QrCode::Ecc::MEDIUM);
        benchmark::DoNotOptimize(code.getSize());
    }
}

} // namespace

// Every library gets the same three lengths, and SampleText's fixed seed gives each of them the
// identical text.
BENCHMARK(Ours)->Arg(46)->Arg(300)->Arg(2300);
BENCHMARK(Libqrencode)->Arg(46)->Arg(300)->Arg(2300);
BENCHMARK(Qrcodegen)->Arg(46)->Arg(300)->Arg(2300);

BENCHMARK_MAIN();
