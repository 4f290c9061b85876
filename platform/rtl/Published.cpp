/*
 * Holds the published-member tables in a registry keyed by type and answers lookups by walking
 * from an object's dynamic type up through its single bases. RegisterClassInfo adds one table per
 * class. ClassInfoChain turns an object into the tables found on that walk, most-derived first,
 * and the Find functions take the first name match along it, so a derived declaration hides a base
 * one. PublishedProperties walks the chain the other way so that base properties come first.
 */
#include "platform/rtl/Published.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>

namespace {

// Tables live behind unique_ptr so that the method infos that bound events point to never move.
std::map<std::type_index, std::unique_ptr<const TClassInfo>>& Registry() {
    // Built on first use, so registrations made from other files' static initialisers find it
    // whatever their order.
    static std::map<std::type_index, std::unique_ptr<const TClassInfo>> registry;
    return registry;
}

// The direct base of a class with one base, from the run-time type information that g++ and
// clang emit (Itanium C++ ABI); nullptr for a root class or one with several bases.
const std::type_info* BaseOf(const std::type_info& type) {
    const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type);
    return single != nullptr ? single->__base_type : nullptr;
}

template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::u16string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& i) { return SameText(i.Name, name); });
    return found != items.end() ? &*found : nullptr;
}

template <class Item, class Member>
const Item* FindInChain(const TObject& object, Member member, std::u16string_view name) {
    for (const TClassInfo* info : ClassInfoChain(object))
        if (const Item* item = FindByName(info->*member, name))
            return item;
    return nullptr;
}

} // namespace

void RegisterClassInfo(TClassInfo info) {
    const std::type_index key(*info.Type);
    auto& registry = Registry();
    // Throwing before emplace leaves the class's first table in place.
    if (registry.contains(key))
        throw std::logic_error("published members of " + Utf8Encode(ClassNameOf(*info.Type)) +
                               " declared twice");
    registry.emplace(key, std::make_unique<const TClassInfo>(std::move(info)));
}

std::vector<const TClassInfo*> ClassInfoChain(const TObject& object) {
    std::vector<const TClassInfo*> chain;
    const auto& registry = Registry();
    // A class without a table is passed over rather than ending the walk; a class with several
    // bases does end it, so tables above it never join the chain.
    for (const std::type_info* type = &typeid(object); type != nullptr; type = BaseOf(*type))
        if (const auto found = registry.find(*type); found != registry.end())
            chain.push_back(found->second.get());
    return chain;
}

const TPropInfo* FindPublishedProperty(const TObject& object, std::u16string_view name) {
    return FindInChain<TPropInfo>(object, &TClassInfo::Properties, name);
}

const TMethodInfo* FindPublishedMethod(const TObject& object, std::u16string_view name) {
    return FindInChain<TMethodInfo>(object, &TClassInfo::Methods, name);
}

const TFieldInfo* FindPublishedField(const TObject& object, std::u16string_view name) {
    return FindInChain<TFieldInfo>(object, &TClassInfo::Fields, name);
}

TComponentClass FindFieldClass(const TObject& object, std::u16string_view className) {
    // Matches on the field's class name, not the field's own name, and returns the first match
    // starting from the most-derived table.
    for (const TClassInfo* info : ClassInfoChain(object))
        for (const TFieldInfo& field : info->Fields)
            if (SameText(field.Class->Name, className))
                return field.Class;
    return nullptr;
}

std::vector<const TPropInfo*> PublishedProperties(const TObject& object) {
    std::vector<const TPropInfo*> properties;
    const auto chain = ClassInfoChain(object);
    // Going base first fixes each property's position. A redeclaration, matched regardless of
    // ASCII case, overwrites the pointer where it stands, so base A, B and derived B, C give A,
    // then the derived B, then C.
    for (auto info = chain.rbegin(); info != chain.rend(); ++info) {
        for (const TPropInfo& property : (*info)->Properties) {
            const auto redeclared =
                std::find_if(properties.begin(), properties.end(),
                             [&](const TPropInfo* p) { return SameText(p->Name, property.Name); });
            if (redeclared != properties.end())
                *redeclared = &property;
            else
                properties.push_back(&property);
        }
    }
    return properties;
}
