/*
 * Turns a QR Code module matrix into a grayscale bitmap and decodes it with zxing-cpp, giving back
 * the raw content bytes and the error correction level. The matrix overload paints each dark
 * module as a square of black pixels on a white field with a margin, then passes the buffer to the
 * pixel overload, which does the decoding.
 */
#define ZX_USE_UTF8 // text() and ecLevel() as UTF-8 strings
#include "tests/support/QRCodeReader.h"

#include <ZXing/ReadBarcode.h>
#include <vector>

std::optional<TDecodedQRCode> ReadQRCode(const Tqx2DBitArray& matrix) {
    constexpr int kQuietZone = 4;
    constexpr int kPixelsPerModule = 4;
    const int n = static_cast<int>(matrix.size());
    // Pixels per side, margin included: a 21-module matrix gives (21 + 8) * 4 = 116.
    const int side = (n + 2 * kQuietZone) * kPixelsPerModule;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side, 0xFF);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            // The matrix is indexed [x][y], so x picks the pixel column; light modules keep the
            // 0xFF white that the buffer starts with.
            if (matrix[x][y] != bit1)
                continue;
            for (int dy = 0; dy < kPixelsPerModule; ++dy) {
                const int row = (y + kQuietZone) * kPixelsPerModule + dy;
                const int column = (x + kQuietZone) * kPixelsPerModule;
                // Blackens one pixel row of the module's square; the dy loop repeats it for each
                // of the square's rows.
                std::fill_n(pixels.begin() + row * side + column, kPixelsPerModule, 0);
            }
        }
    }
    return ReadQRCode(pixels.data(), side, side);
}

std::optional<TDecodedQRCode> ReadQRCode(const std::uint8_t* pixels, int width, int height) {
    const ZXing::ImageView image(pixels, width, height, ZXing::ImageFormat::Lum);
    const auto hints =
        ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(false);
    const ZXing::Result result = ZXing::ReadBarcode(image, hints);
    if (!result.isValid())
        return std::nullopt;
    const auto& bytes = result.bytes();
    return TDecodedQRCode{std::string(bytes.begin(), bytes.end()), result.ecLevel()};
}
