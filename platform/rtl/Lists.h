#pragma once
// Lists of pointers that items leave mostly in the reverse order of their coming.

#include <algorithm>
#include <iterator>
#include <vector>

// Removes item from list, searching from the end: items that leave last first, as owners and
// parents free them, each take constant time. Returns whether item was in the list.
template <class T> bool EraseFromEnd(std::vector<T*>& list, const void* item) {
    const auto found = std::find(list.rbegin(), list.rend(), item);
    if (found == list.rend())
        return false;
    list.erase(std::next(found).base());
    return true;
}
