#pragma once
// The editor framework's list of registered classes: pairs of a class reference and a
// description, found by the class's exact name. Once sorted, the list stays in ascending order of
// description; a description may carry a hint after a '|', which the order does not look at.

#include "platform/rtl/String.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Orders two descriptions without regard to case, by the user's locale, comparing only the part
// before a '|' of each. Negative, zero or positive, as the first sorts before, with or after the
// second.
int CompareRegisteredClassDescriptions(std::u16string_view a, std::u16string_view b);

// ClassReference is a class reference of the platform: a pointer to a class descriptor whose
// Name is the class name. The classes are not registered with the layout reader's class registry.
template <class ClassReference> class TqcRegisteredClasses {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    ClassReference Items(int index) const { return FItems.at(index).Class; }
    const String& Descriptions(int index) const { return FItems.at(index).Description; }

    bool Sorted() const { return FSorted; }
    // Sorting is switched on (the list is sorted at once) or off (the order stays as it is).
    void SetSorted(bool value) {
        if (value == FSorted)
            return;
        FSorted = value;
        if (FSorted)
            Sort();
    }

    // Adds the pair, unless the class is in the list already; a sorted list stays sorted.
    void Register(ClassReference aClass, const String& description) {
        const auto present = std::find_if(FItems.begin(), FItems.end(),
                                          [&](const TEntry& e) { return e.Class == aClass; });
        if (present != FItems.end())
            return;
        FItems.push_back({aClass, description});
        if (FSorted)
            Sort();
    }

    // The first class, from the start of the list, whose name equals className character for
    // character, letter case included; nullptr when none does.
    ClassReference FindByClassName(std::u16string_view className) const {
        const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const TEntry& e) {
            return e.Class->Name == className;
        });
        return found != FItems.end() ? found->Class : nullptr;
    }

private:
    struct TEntry {
        ClassReference Class;
        String Description;
    };

    // Stable, so that equal descriptions keep their order of registration.
    void Sort() {
        std::stable_sort(FItems.begin(), FItems.end(), [](const TEntry& a, const TEntry& b) {
            return CompareRegisteredClassDescriptions(a.Description, b.Description) < 0;
        });
    }

    std::vector<TEntry> FItems;
    bool FSorted = false;
};
