#pragma once
// Variant values as editors hold them: Null, or a value that converts to text. Text is the only
// kind of value that this platform's editors store.

#include "platform/rtl/String.h"

#include <optional>
#include <utility>

class Variant {
public:
    // Null.
    Variant() = default;
    Variant(String text)
        : FText(std::move(text)) {}
    Variant(const char16_t* text)
        : FText(String(text)) {}

    static Variant Null() { return {}; }
    bool IsNull() const { return !FText.has_value(); }

    bool operator==(const Variant&) const = default;

private:
    friend String VarToStr(const Variant& value);
    std::optional<String> FText;
};

// The value as text; Null gives the empty text.
inline String VarToStr(const Variant& value) {
    return value.FText.value_or(String());
}
