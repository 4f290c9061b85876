#include "platform/rtl/LayoutParser.h"

#include "platform/rtl/Exception.h"

#include <charconv>

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

TLayoutParser::TLayoutParser(std::string_view text)
    : FText(text) {
    Next();
}

void TLayoutParser::Next() {
    SkipBlanks();
    FToken = TLayoutToken{};
    FToken.Line = FLine;
    if (FPos >= FText.size())
        return;
    const char c = FText[FPos];
    if (IsLetter(c))
        ReadIdentifier();
    else if (IsDigit(c) || c == '$' ||
             (c == '-' && FPos + 1 < FText.size() &&
              (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
        ReadNumber();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (std::u16string_view(u"=:.[],+").find(char16_t(c)) != std::u16string_view::npos) {
        FToken.Kind = TLayoutTokenKind::Symbol;
        FToken.Text = String(1, char16_t(c));
        ++FPos;
    } else {
        Error(Format(u"Invalid character '%s'", {Utf8Decode(FText.substr(FPos, 1))}));
    }
}

void TLayoutParser::SkipBlanks() {
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (c == '\n')
            ++FLine;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++FPos;
    }
}

void TLayoutParser::ReadIdentifier() {
    const std::size_t start = FPos;
    while (FPos < FText.size() && (IsLetter(FText[FPos]) || IsDigit(FText[FPos])))
        ++FPos;
    FToken.Kind = TLayoutTokenKind::Identifier;
    FToken.Text = Utf8Decode(FText.substr(start, FPos - start));
}

void TLayoutParser::ReadNumber() {
    const bool negative = FText[FPos] == '-';
    if (negative)
        ++FPos;
    const bool hex = FText[FPos] == '$';
    if (hex)
        ++FPos;
    const std::size_t start = FPos;
    bool fraction = false;
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (hex ? IsHexDigit(c) : IsDigit(c)) {
            ++FPos;
        } else if (!hex && (c == '.' || c == 'e' || c == 'E')) {
            fraction = true;
            ++FPos;
            if ((c == 'e' || c == 'E') && FPos < FText.size() &&
                (FText[FPos] == '+' || FText[FPos] == '-'))
                ++FPos;
        } else {
            break;
        }
    }
    const char* first = FText.data() + start;
    const char* last = FText.data() + FPos;
    if (IsLetter(FPos < FText.size() ? FText[FPos] : ' ') || first == last)
        Error(u"Invalid number");
    std::from_chars_result parsed{};
    if (fraction) {
        FToken.Kind = TLayoutTokenKind::Float;
        parsed = std::from_chars(first, last, FToken.Float);
        FToken.Float = negative ? -FToken.Float : FToken.Float;
    } else {
        // Parsed without the sign into an unsigned value so that the most negative 64-bit value
        // reads back as well.
        std::uint64_t magnitude = 0;
        parsed = std::from_chars(first, last, magnitude, hex ? 16 : 10);
        const std::uint64_t limit = std::uint64_t{1} << 63;
        if (parsed.ec == std::errc{} && magnitude > (negative ? limit : limit - 1))
            parsed.ec = std::errc::result_out_of_range;
        FToken.Kind = TLayoutTokenKind::Integer;
        FToken.Integer = negative ? static_cast<std::int64_t>(0 - magnitude)
                                  : static_cast<std::int64_t>(magnitude);
    }
    if (parsed.ec != std::errc{} || parsed.ptr != last)
        Error(u"Invalid number");
}

void TLayoutParser::ReadString() {
    FToken.Kind = TLayoutTokenKind::String;
    while (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) {
        if (FText[FPos] == '\'')
            ReadQuoted();
        else
            ReadCharCode();
    }
}

void TLayoutParser::ReadQuoted() {
    std::string bytes;
    ++FPos; // opening quote
    for (;;) {
        if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
            Error(u"Unterminated string");
        if (FText[FPos] == '\'') {
            if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                bytes += '\'';
                FPos += 2;
                continue;
            }
            ++FPos;
            break;
        }
        bytes += FText[FPos++];
    }
    FToken.Text += Utf8Decode(bytes);
}

void TLayoutParser::ReadCharCode() {
    ++FPos; // '#'
    const bool hex = FPos < FText.size() && FText[FPos] == '$';
    if (hex)
        ++FPos;
    const std::size_t start = FPos;
    while (FPos < FText.size() && (hex ? IsHexDigit(FText[FPos]) : IsDigit(FText[FPos])))
        ++FPos;
    unsigned code = 0;
    const auto parsed =
        std::from_chars(FText.data() + start, FText.data() + FPos, code, hex ? 16 : 10);
    if (parsed.ec != std::errc{} || start == FPos || code > 0xFFFF)
        Error(u"Invalid character code in string");
    FToken.Text += char16_t(code);
}

bool TLayoutParser::IsSymbol(char16_t symbol) const {
    return FToken.Kind == TLayoutTokenKind::Symbol && FToken.Text[0] == symbol;
}

bool TLayoutParser::IsKeyword(std::u16string_view keyword) const {
    return FToken.Kind == TLayoutTokenKind::Identifier && SameText(FToken.Text, keyword);
}

void TLayoutParser::ExpectSymbol(char16_t symbol) {
    if (!IsSymbol(symbol))
        Error(Format(u"'%s' expected", {std::u16string_view(&symbol, 1)}));
    Next();
}

String TLayoutParser::ExpectIdentifier() {
    if (FToken.Kind != TLayoutTokenKind::Identifier)
        Error(u"Identifier expected");
    String identifier = FToken.Text;
    Next();
    return identifier;
}

void LayoutError(std::u16string_view message, int line) {
    throw EReadError(Format(u"%s (line %d)", {message, IntToStr(line)}));
}

void TLayoutParser::Error(std::u16string_view message) const {
    LayoutError(message, FToken.Line);
}
