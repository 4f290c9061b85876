#include "platform/rtl/LayoutWriter.h"

#include "platform/rtl/Published.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace {

// Printable ASCII goes between quotes, every other code unit as #nnn, so that the text survives
// any editor and reads back unchanged.
std::string QuoteString(std::u16string_view text) {
    std::string out;
    bool quoted = false;
    for (const char16_t c : text) {
        const bool printable = c >= 0x20 && c < 0x7F;
        if (printable != quoted) {
            out += '\'';
            quoted = printable;
        }
        if (!printable)
            out += '#' + std::to_string(unsigned(c));
        else
            out += c == u'\'' ? std::string("''") : std::string(1, char(c));
    }
    if (quoted || out.empty())
        out += out.empty() ? "''" : "'";
    return out;
}

// The shortest text that gives the value back (2.5, 0.1, 3, 1e+300). The reader takes a text
// without a point or an exponent as a 64-bit integer, though: where that integer would not give
// the value back (a whole number beyond the 64-bit integers, such as 2^64, or minus zero) the
// value is written with an exponent, which the reader takes as a float.
std::string FloatText(double value) {
    char buffer[32];
    const auto shortest = std::to_chars(std::begin(buffer), std::end(buffer), value);
    std::int64_t whole = 0;
    const auto integer = std::from_chars(std::begin(buffer), shortest.ptr, whole);
    const bool readAsInteger = integer.ptr == shortest.ptr; // out of range or not
    const bool integerGivesValue =
        integer.ec == std::errc{} && std::bit_cast<std::uint64_t>(static_cast<double>(whole)) ==
                                         std::bit_cast<std::uint64_t>(value);
    if (!readAsInteger || integerGivesValue)
        return std::string(buffer, shortest.ptr);
    const auto exponent =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific);
    return std::string(buffer, exponent.ptr);
}

std::string OrdinalText(TTypeKind kind, const TOrdinalAccess& access, std::int64_t value) {
    if (kind == tkEnumeration)
        return Utf8Encode(access.Names[static_cast<std::size_t>(value)]);
    if (kind == tkSet) {
        std::string out = "[";
        for (std::size_t i = 0; i < access.Names.size(); ++i)
            if ((value >> i) & 1)
                out += (out.size() > 1 ? ", " : "") + Utf8Encode(access.Names[i]);
        return out + "]";
    }
    const auto ident = std::find_if(access.Idents.begin(), access.Idents.end(),
                                    [&](const TIdentMapEntry& e) { return e.Value == value; });
    return ident != access.Idents.end() ? Utf8Encode(ident->Name) : std::to_string(value);
}

// The value's text, or nothing when the property is not to be written.
template <class Value>
std::optional<std::string> Unless(const std::optional<Value>& defaultValue, const Value& value,
                                  std::string text) {
    if (defaultValue.has_value() && *defaultValue == value)
        return std::nullopt;
    return text;
}

// The reader finds a referenced component among those that the root owns, by its name.
std::optional<std::string> ReferenceText(const TComponent* component, const TComponent* root) {
    if (component == nullptr || root == nullptr || component->Owner() != root ||
        component->Name().empty())
        return std::nullopt;
    return Utf8Encode(component->Name());
}

std::optional<std::string> ValueText(const TObject& object, const TPropInfo& property,
                                     const TComponent* root) {
    if (const auto* ordinal = std::get_if<TOrdinalAccess>(&property.Access)) {
        const std::int64_t value = ordinal->Get(object);
        return Unless(ordinal->Default, value, OrdinalText(property.Kind, *ordinal, value));
    }
    if (const auto* real = std::get_if<TFloatAccess>(&property.Access)) {
        const double value = real->Get(object);
        return Unless(real->Default, value, FloatText(value));
    }
    if (const auto* text = std::get_if<TStringAccess>(&property.Access)) {
        const String value = text->Get(object);
        return Unless(text->Default, value, QuoteString(value));
    }
    if (const auto* reference = std::get_if<TComponentAccess>(&property.Access))
        return ReferenceText(reference->Get(object), root);
    if (const auto* event = std::get_if<TMethodAccess>(&property.Access)) {
        if (const TMethodInfo* method = event->Method(object))
            return Utf8Encode(method->Name);
    }
    return std::nullopt;
}

void WritePropertyLines(std::string& out, const TObject& object, const TComponent* root,
                        const std::string& indent, const std::string& prefix) {
    for (const TPropInfo* property : PublishedProperties(object)) {
        if (property->Stored && !property->Stored(object))
            continue;
        const std::string path = prefix + Utf8Encode(property->Name);
        if (const auto* settings = std::get_if<TClassAccess>(&property->Access)) {
            if (const TPersistent* inner = settings->Get(object))
                WritePropertyLines(out, *inner, root, indent, path + ".");
        } else if (const auto value = ValueText(object, *property, root)) {
            out += indent + path + " = " + *value + "\n";
        }
    }
}

void WriteObject(std::string& out, const TComponent& root, const TComponent& component,
                 const std::string& indent) {
    out += indent + "object " + Utf8Encode(component.Name()) + ": " +
           Utf8Encode(component.ClassName()) + "\n";
    const std::string inner = indent + "  ";
    WritePropertyLines(out, component, &root, inner, "");
    for (int i = 0; i < root.ComponentCount(); ++i) {
        const TComponent* child = root.Components(i);
        const TComponent* parent = child->GetParentComponent();
        if (parent == &component || (parent == nullptr && &component == &root))
            WriteObject(out, root, *child, inner);
    }
    out += indent + "end\n";
}

} // namespace

std::string WriteLayout(const TComponent& root) {
    std::string out;
    WriteObject(out, root, root, "");
    return out;
}

std::string WriteProperties(const TPersistent& object) {
    const auto* component = dynamic_cast<const TComponent*>(&object);
    std::string out;
    WritePropertyLines(out, object, component != nullptr ? component->Owner() : nullptr, "", "");
    return out;
}
