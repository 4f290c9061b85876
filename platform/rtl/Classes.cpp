#include "platform/rtl/Classes.h"

#include "platform/rtl/Exception.h"

#include <cstdlib>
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
        FOwner->FComponents.Add(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (FOwner != nullptr)
        FOwner->FComponents.Remove(this);
}

void TComponent::DestroyComponents() {
    while (TComponent* last = FComponents.Last())
        delete last; // each destructor removes itself from the list
}

void TComponent::SetName(const String& name) {
    if (FOwner != nullptr)
        FOwner->FComponents.Rename(this, name);
    FName = name;
}
