/*
 * Keeps named resources in a map from String to byte views; a registration overwrites by name, and
 * a lookup throws when the name is absent.
 */
#include "platform/rtl/Resources.h"

#include "platform/rtl/Exception.h"

#include <map>

namespace {

std::map<String, std::string_view>& Registered() {
    static std::map<String, std::string_view> resources;
    return resources;
}

} // namespace

void RegisterResource(std::u16string_view name, std::string_view data) {
    Registered()[String(name)] = data;
}

std::string_view FindResource(std::u16string_view name) {
    // Names compare exactly, letter case included.
    const auto found = Registered().find(String(name));
    if (found == Registered().end())
        throw EResNotFound(Format(u"Resource %s not found", {name}));
    return found->second;
}
