#pragma once
// The components that an owner owns, in creation order, reached by position and found by name.
// Adding, finding and renaming take constant time (amortised), and so does removing the last
// created, which is the order in which an owner frees what it owns: an owner of many components,
// such as the root of a large layout, gets and frees them in linear time. Removing another one
// moves the later ones up.

#include "platform/rtl/String.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

class TComponent;

class TComponentList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // The component at index in creation order; an index outside 0..Count-1 raises
    // std::out_of_range.
    TComponent* At(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    // The last created, or nullptr when the list is empty.
    TComponent* Last() const { return FItems.empty() ? nullptr : FItems.back(); }
    // The first created of the components named name (letter case counts), or nullptr.
    TComponent* Find(std::u16string_view name) const;

    // Appends component under its current name.
    void Add(TComponent* component);
    void Remove(TComponent* component);
    // Files component under name; called before the component takes the name.
    void Rename(TComponent* component, const String& name);

private:
    void Unfile(const String& name, std::uint64_t sequence);

    std::vector<TComponent*> FItems;
    // Creation numbers, which order the components of one name.
    std::uint64_t FNextSequence = 0;
    std::unordered_map<const TComponent*, std::uint64_t> FSequences;
    std::unordered_map<String, std::map<std::uint64_t, TComponent*>> FByName;
};
