#pragma once
// The components that an owner owns, in creation order, reached by position and found by name.
// Adding, removing, renaming and finding take logarithmic time at most (amortised), whatever the
// number of components and whichever of them leaves, so that an owner of many components, such as
// the root of a large layout, gets and frees them without quadratic time.

#include "platform/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

class TComponent;

class TComponentList {
public:
    int Count() const { return static_cast<int>(FCount); }
    // The component at index in creation order; an index outside 0..Count-1 raises
    // std::out_of_range.
    TComponent* At(int index) const;
    // The last created, or nullptr when the list is empty.
    TComponent* Last() const { return FSlots.empty() ? nullptr : FSlots.back(); }
    // The first created of the components named name (letter case counts), or nullptr.
    TComponent* Find(std::u16string_view name) const;

    // Appends component under its current name.
    void Add(TComponent* component);
    void Remove(TComponent* component);
    // Files component under name; called before the component takes the name.
    void Rename(TComponent* component, const String& name);

private:
    struct TPlace {
        std::size_t Slot;       // in FSlots; changes when the slots are compacted
        std::uint64_t Sequence; // creation order; never changes
    };

    void Compact();
    // The live-slot counts as a Fenwick tree over the slots: Prefix(n) is the number of live
    // components among the first n slots.
    void TreeAppend();
    void TreeRemove(std::size_t slot);
    std::size_t Prefix(std::size_t count) const;
    std::size_t NthLiveSlot(std::size_t index) const;

    // Components in creation order; a removed one leaves a nullptr until the next compaction.
    // The last slot always holds a component.
    std::vector<TComponent*> FSlots;
    std::vector<std::size_t> FTree; // 1-based: FTree[0] is unused
    std::size_t FCount = 0;
    std::uint64_t FNextSequence = 0;
    std::unordered_map<const TComponent*, TPlace> FPlaces;
    std::unordered_map<String, std::map<std::uint64_t, TComponent*>> FByName;
};
