#include "platform/rtl/ClassRegistry.h"

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TComponentClass>& Registered() {
    static std::vector<TComponentClass> classes;
    return classes;
}

} // namespace

void RegisterClass(TComponentClass componentClass) {
    if (GetClass(componentClass->Name) == nullptr)
        Registered().push_back(componentClass);
}

TComponentClass GetClass(std::u16string_view name) {
    const auto& classes = Registered();
    const auto found = std::find_if(classes.begin(), classes.end(),
                                    [&](TComponentClass c) { return SameText(c->Name, name); });
    return found != classes.end() ? *found : nullptr;
}

TComponentClass FindClass(std::u16string_view name) {
    if (TComponentClass found = GetClass(name))
        return found;
    throw EClassNotFound(Format(u"Class %s not found", {name}));
}
