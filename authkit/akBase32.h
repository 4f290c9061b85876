#pragma once
// Base32 of RFC 4648 (alphabet A-Z for 0-25, 2-7 for 26-31; eight symbols carry five bytes,
// most significant bit first), as the TOTP component reads and writes secrets.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Decodes a secret leniently; it never fails. Letters count in either case. Every byte that is
// not a symbol of the alphabet is passed over wherever it stands: blanks, tabs, "=" padding,
// other ASCII characters and the bytes of characters beyond ASCII. The symbols left form groups
// of eight; a final group of 2, 4, 5 or 7 symbols gives 1, 2, 3 or 4 bytes, one of 1, 3 or 6
// symbols, which no encoder produces, gives none.
std::string akBase32Decode(std::string_view text);

// Encodes bytes with "=" padding to a multiple of eight symbols.
std::string akBase32Encode(std::span<const std::uint8_t> bytes);
