#pragma once
// The tokens of the form-layout text format: identifiers, integers (decimal or $hex, with an
// optional minus), floats, strings ('quoted' with '' for a quote, and #nnn code units, joined
// without blanks: 'a'#13#10'b') and one-character symbols ( = : . [ ] , + ). The text is UTF-8.

#include "platform/rtl/String.h"

#include <cstdint>
#include <string_view>

// Raises EReadError "<message> (line <n>)".
[[noreturn]] void LayoutError(std::u16string_view message, int line);

enum class TLayoutTokenKind : std::uint8_t { End, Identifier, Integer, Float, String, Symbol };

struct TLayoutToken {
    TLayoutTokenKind Kind = TLayoutTokenKind::End;
    String Text; // identifier, string value or symbol
    std::int64_t Integer = 0;
    double Float = 0;
    int Line = 1;
};

class TLayoutParser {
public:
    // Reads the first token; a malformed token raises EReadError.
    explicit TLayoutParser(std::string_view text);

    const TLayoutToken& Token() const { return FToken; }
    void Next();

    bool IsSymbol(char16_t symbol) const;
    // Keywords (object, end) compare without regard to letter case.
    bool IsKeyword(std::u16string_view keyword) const;
    void ExpectSymbol(char16_t symbol);
    String ExpectIdentifier();

    // Raises LayoutError at the current token's line.
    [[noreturn]] void Error(std::u16string_view message) const;

private:
    void SkipBlanks();
    void ReadIdentifier();
    void ReadNumber();
    void ReadString();
    void ReadQuoted();
    void ReadCharCode();

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    TLayoutToken FToken;
};
