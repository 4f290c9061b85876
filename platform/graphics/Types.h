#pragma once
// Points, sizes and rectangles in whole pixels, as Windows defines them: a rectangle's right and
// bottom edges lie outside it, so (0, 0, 10, 5) covers 10 x 5 pixels.

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// True for a rectangle without area: no width or no height (or a negative one).
inline bool IsRectEmpty(const TRect& rect) {
    return rect.Right <= rect.Left || rect.Bottom <= rect.Top;
}
