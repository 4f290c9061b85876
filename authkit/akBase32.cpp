#include "authkit/akBase32.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int BitsPerSymbol = 5;
constexpr std::size_t SymbolsPerGroup = 8;
constexpr std::size_t BytesPerGroup = 5;

// Bytes that a final group of n symbols (index n) carries; 1, 3 and 6 symbols end no byte.
constexpr std::array<std::size_t, SymbolsPerGroup> FinalGroupBytes = {0, 0, 1, 0, 2, 3, 0, 4};

std::optional<std::uint8_t> SymbolValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<std::uint8_t>(c - 'a');
    if (c >= '2' && c <= '7')
        return static_cast<std::uint8_t>(c - '2' + 26);
    return std::nullopt;
}

// Appends the first byteCount bytes of a group whose symbols were shifted into bits, the first
// symbol highest; a group of fewer than eight symbols is padded with zero bits on the right.
void AppendGroup(std::string& out, std::uint64_t bits, std::size_t symbols, std::size_t byteCount) {
    bits <<= BitsPerSymbol * (SymbolsPerGroup - symbols);
    for (std::size_t i = 0; i < byteCount; ++i)
        out.push_back(static_cast<char>((bits >> (8 * (BytesPerGroup - 1 - i))) & 0xFF));
}

} // namespace

std::string akBase32Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / SymbolsPerGroup * BytesPerGroup + BytesPerGroup);
    std::uint64_t bits = 0;
    std::size_t symbols = 0;
    for (const char c : text) {
        const auto value = SymbolValue(c);
        if (!value)
            continue;
        bits = (bits << BitsPerSymbol) | *value;
        if (++symbols == SymbolsPerGroup) {
            AppendGroup(bytes, bits, symbols, BytesPerGroup);
            bits = 0;
            symbols = 0;
        }
    }
    AppendGroup(bytes, bits, symbols, FinalGroupBytes[symbols]);
    return bytes;
}

std::string akBase32Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + BytesPerGroup - 1) / BytesPerGroup * SymbolsPerGroup);
    std::uint32_t bits = 0;
    int pending = 0; // bits waiting in the low end of bits
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        pending += 8;
        while (pending >= BitsPerSymbol) {
            pending -= BitsPerSymbol;
            text.push_back(Alphabet[(bits >> pending) & 0x1F]);
        }
    }
    if (pending > 0)
        text.push_back(Alphabet[(bits << (BitsPerSymbol - pending)) & 0x1F]);
    while (text.size() % SymbolsPerGroup != 0)
        text.push_back('=');
    return text;
}
