#pragma once
// Where something was drawn on a white image: the tests judge drawn text by its ink, which holds
// for any font.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Types.h"

#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

// The picture of a platform bitmap, with everything drawn on it so far.
inline const QImage& BitmapImage(TBitmap& bitmap) {
    return bitmap.Image();
}

// Whether any pixel of the image has the colour (0x00BBGGRR).
inline bool HasColour(const QImage& image, TColor colour) {
    const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

inline bool IsInk(const QImage& image, int x, int y) {
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// The smallest rectangle holding every inked pixel of the area (the whole image by default).
inline std::optional<TRect> InkBounds(const QImage& image, std::optional<TRect> area = {}) {
    const TRect a = area.value_or(TRect{0, 0, image.width(), image.height()});
    std::optional<TRect> bounds;
    for (int y = a.Top; y < a.Bottom; ++y)
        for (int x = a.Left; x < a.Right; ++x) {
            if (!IsInk(image, x, y))
                continue;
            if (!bounds)
                bounds = TRect{x, y, x + 1, y + 1};
            bounds->Left = std::min(bounds->Left, x);
            bounds->Top = std::min(bounds->Top, y);
            bounds->Right = std::max(bounds->Right, x + 1);
            bounds->Bottom = std::max(bounds->Bottom, y + 1);
        }
    return bounds;
}

// Runs [first, last) of consecutive rows (or columns) that hold ink.
inline std::vector<std::pair<int, int>> InkRuns(const QImage& image, bool rows) {
    std::vector<std::pair<int, int>> runs;
    const int count = rows ? image.height() : image.width();
    const int across = rows ? image.width() : image.height();
    bool inRun = false;
    for (int i = 0; i < count; ++i) {
        bool ink = false;
        for (int j = 0; j < across && !ink; ++j)
            ink = rows ? IsInk(image, j, i) : IsInk(image, i, j);
        if (ink && !inRun)
            runs.push_back({i, i + 1});
        else if (ink)
            runs.back().second = i + 1;
        inRun = ink;
    }
    return runs;
}

// Whether two pictures have the same size and pixels; otherwise where the first difference is.
inline ::testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.width() << " x " << actual.height() << ", expected "
               << expected.width() << " x " << expected.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is "
                       << QString::number(actual.pixel(x, y), 16).toStdString() << ", expected "
                       << QString::number(expected.pixel(x, y), 16).toStdString();
    return ::testing::AssertionSuccess();
}

inline QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
