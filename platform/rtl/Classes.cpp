#include "platform/rtl/Classes.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Lists.h"

#include <algorithm>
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
    if (FOwner != nullptr) {
        FOwner->FComponents.Add(this);
        FOwner->Notification(this, opInsert);
    }
}

// Each linked component forgets this one before it hears of it, so that a Notification that
// frees or links components finds the lists consistent.
TComponent::~TComponent() {
    while (!FFreeNotifies.empty()) {
        TComponent* linked = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        EraseFromEnd(linked->FFreeNotifies, this);
        linked->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner != nullptr) {
        FOwner->FComponents.Remove(this);
        FOwner->Notification(this, opRemove);
    }
}

// The links are symmetric, so the shorter of the two lists tells whether they are linked: a
// component that many others link to (a pop-up menu shared by many controls) is not searched.
void TComponent::FreeNotification(TComponent* component) {
    if (component == nullptr || component == this)
        return;
    const bool shorter = FFreeNotifies.size() <= component->FFreeNotifies.size();
    const auto& list = shorter ? FFreeNotifies : component->FFreeNotifies;
    if (std::find(list.begin(), list.end(), shorter ? component : this) != list.end())
        return;
    FFreeNotifies.push_back(component);
    component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (component == nullptr)
        return;
    EraseFromEnd(FFreeNotifies, component);
    EraseFromEnd(component->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* /*component*/, TOperation /*operation*/) {}

void TComponent::DestroyComponents() {
    while (TComponent* last = FComponents.Last())
        delete last; // each destructor removes itself from the list
}

void TComponent::SetName(const String& name) {
    if (FOwner != nullptr)
        FOwner->FComponents.Rename(this, name);
    FName = name;
}
