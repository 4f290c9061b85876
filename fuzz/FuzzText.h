#pragma once
// The text part of a fuzzer's input: one UTF-16 unit per byte, or, with pairs, one per two bytes
// (low byte first), so that texts beyond Latin-1 and lone surrogates are reached too.

#include "platform/rtl/String.h"

#include <cstddef>
#include <cstdint>

inline String FuzzText(const std::uint8_t* data, std::size_t size, bool pairs) {
    String text;
    if (pairs) {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    } else {
        for (std::size_t i = 0; i < size; ++i)
            text += static_cast<char16_t>(data[i]);
    }
    return text;
}
