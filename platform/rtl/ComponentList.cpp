#include "platform/rtl/ComponentList.h"

#include "platform/rtl/Classes.h"
#include "platform/rtl/Lists.h"

TComponent* TComponentList::Find(std::u16string_view name) const {
    const auto found = FByName.find(String(name));
    return found != FByName.end() ? found->second.begin()->second : nullptr;
}

void TComponentList::Add(TComponent* component) {
    const std::uint64_t sequence = FNextSequence++;
    FItems.push_back(component);
    FSequences.emplace(component, sequence);
    FByName[component->Name()].emplace(sequence, component);
}

void TComponentList::Remove(TComponent* component) {
    const auto found = FSequences.find(component);
    if (found == FSequences.end())
        return;
    Unfile(component->Name(), found->second);
    FSequences.erase(found);
    EraseFromEnd(FItems, component);
}

void TComponentList::Rename(TComponent* component, const String& name) {
    const auto found = FSequences.find(component);
    if (found == FSequences.end() || component->Name() == name)
        return;
    Unfile(component->Name(), found->second);
    FByName[name].emplace(found->second, component);
}

void TComponentList::Unfile(const String& name, std::uint64_t sequence) {
    const auto named = FByName.find(name);
    named->second.erase(sequence);
    if (named->second.empty())
        FByName.erase(named);
}
