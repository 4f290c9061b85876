#pragma once
// A set of values of a small enumeration: bit i stands for the value of ordinal i, as the layout
// reader and writer stream sets.

#include <cstdint>
#include <initializer_list>

template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (const E value : values)
            FBits |= Bit(value);
    }
    static constexpr TSet FromBits(std::uint32_t bits) {
        TSet set;
        set.FBits = bits;
        return set;
    }

    constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
    constexpr void Include(E value) { FBits |= Bit(value); }
    constexpr void Exclude(E value) { FBits &= ~Bit(value); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
    constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~other.FBits); }
    // The bits, for streaming and for comparing with known masks.
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint32_t Bit(E value) { return std::uint32_t{1} << value; }
    std::uint32_t FBits = 0;
};
