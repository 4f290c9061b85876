#pragma once
// Small types that editors, their properties and their containers share.

#include "platform/rtl/Set.h"

#include <cstdint>
#include <string_view>

template <class E> using TqcSet = TSet<E>;

// How an editor turns its content about its centre.
enum TqcRotationAngle : std::uint8_t {
    ra0,       // upright
    raPlus90,  // a quarter turn clockwise on the screen
    raMinus90, // a quarter turn counter-clockwise
    ra180,     // a half turn
};
inline constexpr std::u16string_view TqcRotationAngleNames[] = {u"ra0", u"raPlus90", u"raMinus90",
                                                                u"ra180"};

// What a container must know of an editor kind to host it. Ordinals 0 to 3 belong to features
// of editor kinds that this platform does not have.
enum TqcEditSpecialFeature : std::uint8_t {
    esfMultiRow = 4, // the editor's content may need more than one row of the container
};
using TqcEditSpecialFeatures = TqcSet<TqcEditSpecialFeature>;

// Operations that a container may apply to an editor kind. Ordinal 0 belongs to an operation
// that this platform does not have.
enum TqcEditSupportedOperation : std::uint8_t {
    esoAutoHeight = 1, // the container may size a row to the editor's content height
};
using TqcEditSupportedOperations = TqcSet<TqcEditSupportedOperation>;
