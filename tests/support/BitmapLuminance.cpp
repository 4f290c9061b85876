#include "tests/support/BitmapLuminance.h"

#include <ZXing/ImageView.h>

std::vector<std::uint8_t> BitmapLuminance(TBitmap& bitmap) {
    std::vector<std::uint8_t> luminance;
    luminance.reserve(static_cast<std::size_t>(bitmap.Width() * bitmap.Height()));
    const HDC dc = bitmap.Canvas().Handle();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor pixel = GetPixel(dc, x, y); // 0x00BBGGRR
            luminance.push_back(
                ZXing::RGBToLum(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF));
        }
    return luminance;
}
