#pragma once
// Rectangle routines.

#include "platform/graphics/Types.h"

#include <cmath>

// A rectangle of the given size centred in bounds: each edge at floor((near + far - size) / 2),
// so an odd remainder leaves the extra pixel after the rectangle.
inline TRect CenterRect(const TRect& bounds, int width, int height) {
    const auto start = [](int nearEdge, int farEdge, int size) {
        return static_cast<int>(std::floor((nearEdge + farEdge - size) / 2.0));
    };
    const int left = start(bounds.Left, bounds.Right, width);
    const int top = start(bounds.Top, bounds.Bottom, height);
    return {left, top, left + width, top + height};
}
