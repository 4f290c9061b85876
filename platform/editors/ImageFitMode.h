#pragma once
// How a picture is fitted into the rectangle it is drawn in.

#include <cstdint>

enum TqcImageFitMode : std::uint8_t {
    ifmNormal,              // natural size
    ifmStretch,             // both directions scaled to the rectangle, each on its own
    ifmProportionalStretch, // scaled to the rectangle with the aspect kept
    ifmFit,                 // shrunk with the aspect kept, never enlarged
    ifmFill,                // scaled with the aspect kept until it covers the rectangle
};
