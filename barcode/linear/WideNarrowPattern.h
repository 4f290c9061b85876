#pragma once
// Compile-time checks of the pattern tables of the wide/narrow symbologies (Interleaved 2 of 5,
// Code 39, Code 11): a pattern holds one character per element, '0' narrow and '1' wide.

#include <algorithm>
#include <cstddef>
#include <string_view>

// Whether the pattern has length elements, each '0' or '1'.
constexpr bool IsWideNarrowPattern(std::u16string_view pattern, std::size_t length) {
    return pattern.size() == length &&
           pattern.find_first_not_of(u"01") == std::u16string_view::npos;
}

constexpr std::size_t WideElementCount(std::u16string_view pattern) {
    return static_cast<std::size_t>(std::ranges::count(pattern, u'1'));
}
