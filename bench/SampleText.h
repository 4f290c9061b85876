#pragma once
// Benchmark texts: printable ASCII from a fixed seed, the same for every library at a given length.

#include <cstddef>
#include <random>
#include <string>

inline std::string SampleText(std::size_t length) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    std::string text(length, ' ');
    for (char& c : text)
        c = static_cast<char>(printable(random));
    return text;
}
