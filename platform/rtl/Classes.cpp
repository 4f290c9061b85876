#include "platform/rtl/Classes.h"

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <cxxabi.h>

String ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // Classes have no namespace on the platform: keep the last name only.
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    const auto colons = full.rfind("::");
    return Str(colons == std::string_view::npos ? full : full.substr(colons + 2));
}

void TPersistent::Assign(const TPersistent* source) {
    if (source != nullptr)
        source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const {
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
    const String sourceName = source != nullptr ? source->ClassName() : u"nil";
    throw EConvertError(Format(u"Cannot assign a %s to a %s", {sourceName, ClassName()}));
}

TComponent::TComponent(TComponent* owner)
    : FOwner(owner) {
    if (FOwner != nullptr)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    while (!FComponents.empty())
        delete FComponents.back(); // each destructor removes itself from the list
    if (FOwner != nullptr)
        std::erase(FOwner->FComponents, this);
}

TComponent* TComponent::FindComponent(std::u16string_view name) const {
    const auto found = std::find_if(FComponents.begin(), FComponents.end(),
                                    [&](const TComponent* c) { return c->Name() == name; });
    return found != FComponents.end() ? *found : nullptr;
}
