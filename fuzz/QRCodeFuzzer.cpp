// libFuzzer target for the QR Code engine. The input chooses the settings and the text:
//   byte 0: mode (mod 3); byte 1: level (mod 4); byte 2: version (mod 41, 0 = automatic);
//   byte 3: bit 0 set = the text is UTF-16 code units in byte pairs (any units, lone surrogates
//   included), clear = one code unit per byte; bits 1 to 7: mask (mod 9, minus 1; -1 = choose);
//   the rest: the text.
// Every text that CheckText accepts must give a symbol that zxing-cpp reads back to its UTF-8
// bytes at the right level; any other text must still encode without touching foreign memory.

#include "barcode/qrcode/QRCodeDataEncoding.h"
#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "fuzz/FuzzText.h"
#include "tests/support/QRCodeReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "QR Code fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const auto mode = static_cast<TqxQRCodeCompactionMode>(data[0] % 3);
    const auto level = static_cast<TqxQRCodeErrorCorrectionLevel>(data[1] % 4);
    const int fixedVersion = data[2] % 41;
    const bool pairs = (data[3] & 1) != 0;
    const int mask = (data[3] >> 1) % 9 - 1;
    const String text = FuzzText(data + 4, size - 4, pairs);

    const int version =
        fixedVersion != 0 ? fixedVersion : QRCode::CalculateVersion(text, mode, level);
    const TqxBarCodeErrorType check = QRCode::CheckText(text, mode, level, version);
    if (version == 0) {
        if (check != bceInvalidTextFormat)
            Fail("version 0 accepted");
        return 0;
    }
    if (fixedVersion == 0 && check == bceInvalidTextFormat)
        Fail("the automatic version does not hold the text");
    if (check != bceNone) {
        const auto bits = QRCode::EncodeData(text, mode, level, version);
        const int codewords =
            QRCode::GetDataCodewordCount(version, level) +
            QRCode::GetBlockCount(version, level) * QRCode::GetECCodewordsPerBlock(version, level);
        if (bits.size() != 8u * static_cast<std::size_t>(codewords))
            Fail("wrong sequence length for a rejected text");
        return 0;
    }

    const Tqx2DBitArray matrix = QRCode::BuildMatrix(text, mode, level, version, mask, true);
    if (matrix.size() != static_cast<std::size_t>(QRCode::GetSymbolSize(version)))
        Fail("wrong symbol size");
    const auto decoded = ReadQRCode(matrix);
    if (!decoded)
        Fail("symbol not readable");
    if (decoded->Bytes != Utf8Encode(text))
        Fail("symbol reads back a different text");
    if (decoded->Level != "LMQH"[level] + std::string())
        Fail("symbol reads back a different level");
    return 0;
}
