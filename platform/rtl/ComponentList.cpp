#include "platform/rtl/ComponentList.h"

#include "platform/rtl/Classes.h"

#include <bit>
#include <stdexcept>

namespace {

std::size_t LowestBit(std::size_t n) {
    return n & (~n + 1);
}

} // namespace

TComponent* TComponentList::At(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= FCount)
        throw std::out_of_range("component index out of range");
    const auto position = static_cast<std::size_t>(index);
    return FSlots[FCount == FSlots.size() ? position : NthLiveSlot(position)];
}

TComponent* TComponentList::Find(std::u16string_view name) const {
    const auto found = FByName.find(String(name));
    return found != FByName.end() ? found->second.begin()->second : nullptr;
}

void TComponentList::Add(TComponent* component) {
    const TPlace place{FSlots.size(), FNextSequence++};
    FSlots.push_back(component);
    TreeAppend();
    ++FCount;
    FPlaces.emplace(component, place);
    FByName[component->Name()].emplace(place.Sequence, component);
}

void TComponentList::Remove(TComponent* component) {
    const auto found = FPlaces.find(component);
    if (found == FPlaces.end())
        return;
    const TPlace place = found->second;
    FPlaces.erase(found);
    const auto named = FByName.find(component->Name());
    named->second.erase(place.Sequence);
    if (named->second.empty())
        FByName.erase(named);

    FSlots[place.Slot] = nullptr;
    TreeRemove(place.Slot);
    --FCount;
    while (!FSlots.empty() && FSlots.back() == nullptr) {
        FSlots.pop_back();
        FTree.pop_back(); // no entry covers a later slot
    }
    // Compacting once the holes outnumber the components costs at most twice the removals
    // since the last compaction.
    if (FSlots.size() - FCount > FCount)
        Compact();
}

void TComponentList::Rename(TComponent* component, const String& name) {
    const auto found = FPlaces.find(component);
    if (found == FPlaces.end() || component->Name() == name)
        return;
    const std::uint64_t sequence = found->second.Sequence;
    const auto named = FByName.find(component->Name());
    named->second.erase(sequence);
    if (named->second.empty())
        FByName.erase(named);
    FByName[name].emplace(sequence, component);
}

void TComponentList::Compact() {
    std::erase(FSlots, nullptr);
    FTree.assign(1, 0);
    for (std::size_t slot = 0; slot < FSlots.size(); ++slot) {
        TreeAppend();
        FPlaces.at(FSlots[slot]).Slot = slot;
    }
}

// Appends a live slot: its entry covers the LowestBit(n) slots up to it.
void TComponentList::TreeAppend() {
    if (FTree.empty())
        FTree.push_back(0);
    const std::size_t n = FTree.size();
    FTree.push_back(1 + Prefix(n - 1) - Prefix(n - LowestBit(n)));
}

void TComponentList::TreeRemove(std::size_t slot) {
    for (std::size_t i = slot + 1; i < FTree.size(); i += LowestBit(i))
        --FTree[i];
}

std::size_t TComponentList::Prefix(std::size_t count) const {
    std::size_t sum = 0;
    for (std::size_t i = count; i > 0; i -= LowestBit(i))
        sum += FTree[i];
    return sum;
}

// Descends the tree from its largest power of two: the slot before which exactly index live
// slots lie, and which is live itself.
std::size_t TComponentList::NthLiveSlot(std::size_t index) const {
    const std::size_t size = FTree.size() - 1;
    std::size_t position = 0;
    std::size_t remaining = index + 1;
    for (std::size_t step = std::bit_floor(size); step > 0; step >>= 1)
        if (position + step <= size && FTree[position + step] < remaining) {
            position += step;
            remaining -= FTree[position];
        }
    return position; // the 1-based position + 1, as a 0-based slot
}
