#pragma once
// Text as the platform holds it: UTF-16 code units.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

using String = std::u16string;

// UTF-16 -> UTF-8. A lone surrogate becomes U+FFFD, as the platform's converter does.
std::string Utf8Encode(std::u16string_view text);
// UTF-8 -> UTF-16. Malformed sequences become U+FFFD; decoding never fails.
String Utf8Decode(std::string_view bytes);

// Plain ASCII or UTF-8 literals into String, for messages and identifiers.
inline String Str(std::string_view utf8) {
    return Utf8Decode(utf8);
}

String IntToStr(std::int64_t value);

// The ASCII digits '0' to '9' only: barcodes and passwords take no other digits of Unicode.
inline bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Fills each "%s" or "%d" of the pattern with the next argument, in order; "%%" is a percent sign.
// The arguments are already text: the placeholders only mark where they go.
String Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);

// Equal when the texts differ at most in the case of ASCII letters, as identifiers compare.
bool SameText(std::u16string_view a, std::u16string_view b);
