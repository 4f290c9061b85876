#pragma once
// Small types that editors, their properties and their containers share.

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A set of values of a small enumeration: bit i stands for the value of ordinal i.
template <class E> class TqcSet {
public:
    constexpr TqcSet() = default;
    constexpr TqcSet(std::initializer_list<E> values) {
        for (const E value : values)
            FBits |= Bit(value);
    }

    constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
    constexpr void Include(E value) { FBits |= Bit(value); }
    constexpr TqcSet operator+(TqcSet other) const {
        TqcSet both;
        both.FBits = FBits | other.FBits;
        return both;
    }
    // The bits, for streaming and for comparing with known masks.
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool operator==(const TqcSet&) const = default;

private:
    static constexpr std::uint32_t Bit(E value) { return std::uint32_t{1} << value; }
    std::uint32_t FBits = 0;
};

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
